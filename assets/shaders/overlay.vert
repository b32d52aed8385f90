layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform vec4 u_values[1];  // The size of a pixel in clip space.

out vec2 v_uv;
out vec4 v_color;

void main() {
  gl_Position = vec4(a_position * u_values[0].xy - 1.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
