uniform sampler2D u_main;

in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
  o_color = v_color;
#if MAIN_MAP
  o_color *= texture(u_main, v_uv);
#endif
}
