layout(location = 0) in vec3 a_direction;

out vec4 v_color;  // a: how much of the sky shows through the haze
out vec3 v_direction;
out float v_glow;

void main() {
  gl_Position = u_view_projection * vec4(a_direction, 0.0);
  gl_Position.z = gl_Position.w * 0.9999999;
  v_direction = a_direction;

  float height = max(a_direction.y, 0.0);
  float sunward = dot(a_direction, u_sun_disc.xyz) * 0.5 + 0.5;
  v_glow = u_glow.a * (0.55 * pow(sunward, 40.0) + 0.45 * pow(sunward, 4.0) * pow(1.0 - height, 3.0));
  float haze_height = 0.012 + u_fog.a * 26.0;
  float clarity = 1.0 - exp2(-height / haze_height);
  v_color = vec4(mix(u_fog.rgb, mix(SkyGradient(height), u_glow.rgb, min(v_glow, 1.0)), clarity), clarity);
}
