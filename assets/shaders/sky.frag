uniform sampler2D u_clouds;

in vec4 v_color;
in vec3 v_direction;
in float v_glow;
out vec4 o_color;

float Star(vec3 direction) {
  vec2 place = direction.xz / (1.0 + abs(direction.y)) * 90.0;
  vec2 cell = floor(place);
  vec2 chance = fract(sin(vec2(dot(cell, vec2(17.13, 61.71)), dot(cell, vec2(43.37, 9.59)))) * 913.7);
  float twinkle = Saturate(fract(chance.x * 37.0 + chance.y * 11.0) * 5.0 - 4.0);
  return Saturate(1.0 - length(place - cell - 0.2 - 0.6 * chance) * 9.0) * twinkle;
}

void main() {
  vec3 direction = normalize(v_direction);
  vec3 from_sun = direction - u_sun_disc.xyz;
  float sun = u_sun_disc.w * 0.0004 / (dot(from_sun, from_sun) + 0.0001);
  vec3 color = v_color.rgb + u_glow.rgb * (min(sun, 1.5) * v_color.a);
#if STARS
  color += Star(direction) * u_zenith.a * Saturate(direction.y * 4.0);
#endif
#if CLOUDS
  vec2 cloud = texture(u_clouds, CloudUv(direction)).rg;
  vec3 cloud_color = mix(u_cloud_shade.rgb, u_cloud_lit.rgb, cloud.g) + u_glow.rgb * (v_glow * 0.3);
  color = mix(color, cloud_color, CloudCover(cloud.r) * v_color.a * Saturate(direction.y * 9.0));
#endif
  // A little noise hides the steps of a dark gradient.
  o_color = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
