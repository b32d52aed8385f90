// Matte surfaces are lit here, at the vertices; glossy ones in surface.frag.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_row_x;
layout(location = 5) in vec4 a_row_y;
layout(location = 6) in vec4 a_row_z;

uniform vec4 u_values[10];
#define u_tiling u_values[1]
#define u_switches u_values[3]

out vec4 v_uv_fog;  // z: halvings of contrast; w: distance ahead
out vec4 v_color;
out vec3 v_position;
out vec3 v_normal;
out vec4 v_light;  // Ambient; a: the sun's share
out vec3 v_shadow;

// Haze lies low, so that hilltops and towers stand out of it.
const float kHazeHeight = 260.0;
// Metres from the eye beyond which crossed cards that face it become one (Material::faces_eye).
const float kCrossedWithin = CROSSED_WITHIN;

void main() {
  vec4 local = vec4(a_position, 1.0);
  vec3 position = vec3(dot(a_row_x, local), dot(a_row_y, local), dot(a_row_z, local));
#if FACES_EYE
  // Turned about its upright, which is relative to the eye like everything else, to lie square to the line of sight.
  bool crossed = a_normal.y != 0.0;
  vec3 laid_out = crossed ? vec3(a_normal.x, 0.0, a_normal.z) : vec3(a_normal.x, 0.0, a_normal.x);
  vec3 offset = vec3(dot(a_row_x.xyz, laid_out), dot(a_row_y.xyz, laid_out), dot(a_row_z.xyz, laid_out));
  vec3 upright = position - offset;
  float side = crossed ? sign(a_normal.y) : sign(a_normal.x);
  vec3 across = vec3(-upright.z, 0.0, upright.x) * inversesqrt(dot(upright.xz, upright.xz) + 1e-6);
  bool facing = !crossed || dot(upright.xz, upright.xz) > kCrossedWithin * kCrossedWithin;
  float reach = length(offset.xz) * (crossed ? 1.0 : 0.70710678);
  if (facing) position = abs(a_normal.y) > 1.5 ? upright : upright + across * (side * reach);
#endif
  vec2 uv = a_uv * u_tiling.xy + u_tiling.zw;
#if DEPTH_ONLY
  gl_Position = u_shadow_matrix * vec4(position, 1.0);
  v_uv_fog = vec4(uv, 0.0, 0.0);
#else
  gl_Position = u_view_projection * vec4(position, 1.0);
  float thinning = kHazeHeight / (kHazeHeight + max(position.y, 0.0));
  v_uv_fog = vec4(uv, gl_Position.w * u_fog.a * u_switches.x * thinning, gl_Position.w);
  v_color = a_color;
  v_position = position;

  vec3 unscaled = a_normal / (a_row_x.xyz * a_row_x.xyz + a_row_y.xyz * a_row_y.xyz + a_row_z.xyz * a_row_z.xyz);
  vec3 normal = vec3(dot(a_row_x.xyz, unscaled), dot(a_row_y.xyz, unscaled), dot(a_row_z.xyz, unscaled));
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
#if FACES_EYE
  normal = normalize(vec3(0.0, 1.0, 0.0) + 0.5 * (facing ? across * side : normalize(offset)));
#endif
  v_normal = normal;
  v_light = vec4(Ambient(normal), max(dot(normal, u_sun_direction.xyz), 0.0));
#if !UNLIT && !GLOSSY && !SHADOWED && !LIGHT_MAP
  v_color.rgb *= sqrt(v_light.rgb + u_sun_light.rgb * v_light.a);  // One value less to set up for each triangle.
#endif

  vec3 lifted = position + u_sun_direction.xyz * u_shadow_settings.z + normal * u_shadow_settings.w;
  v_shadow = (u_shadow_matrix * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
}
