// Every material. The macros are the features of gl/surface.hpp.
uniform vec4 u_values[10];
#define u_color u_values[0]
#define u_glossiness u_values[2].x
#define u_metallic u_values[2].y
#define u_sheen u_values[2].z
#define u_reflection_scroll u_values[2].w
#define u_covers u_values[3].y  // 0 when it only adds light
#define u_still u_values[3].z   // 0 keeps it out of the motion blur
#define u_brightness u_values[3].w
#define u_emission u_values[4]
#define u_detail_tiling u_values[5]
#define u_reflect_color u_values[6]
#define u_layer_tiling u_values[7]  // The scales of the layer and of its weights, and 1 / its reach.
#define u_magenta_as u_values[8]
#define u_green_as u_values[9]

uniform sampler2D u_main, u_livery, u_bump, u_detail, u_cube, u_layer, u_weights, u_clouds, u_light_map, u_last_picture;
uniform sampler2DShadow u_shadow;

in vec4 v_uv_fog;
in vec4 v_color;
in vec3 v_position;
in vec3 v_normal;
in vec4 v_light;
in vec3 v_shadow;
out vec4 o_color;

#define v_uv v_uv_fog.xy

// Low, so that thin leaves and wires outlast their mipmaps.
const float kCutoff = 0.4;

vec4 MainTexel() {
#if MAIN_MAP
  vec4 texel = texture(u_main, v_uv);
#if CUTOUT || BLENDED
  texel.rgb /= max(texel.a, 0.004);
#endif
  return texel;
#else
  return vec4(1.0);
#endif
}

// Swaps pure magenta and pure green, also where they are mixed with greys.
vec3 Recolored(vec3 color) {
  float magenta = max(min(color.r, color.b) - color.g, 0.0), green = max(color.g - max(color.r, color.b), 0.0);
  return color + magenta * (u_magenta_as.rgb - vec3(1.0, 0.0, 1.0)) + green * (u_green_as.rgb - vec3(0.0, 1.0, 0.0));
}

vec3 Albedo(vec3 texel) {
#if PAINT && MAIN_MAP
  texel = Recolored(texel);
#endif
#if LAYER_MAP
  float weight = texture(u_weights, v_uv * u_layer_tiling.y).r * Saturate(1.0 - v_uv_fog.w * u_layer_tiling.z);
  texel = mix(texel, texture(u_layer, v_uv * u_layer_tiling.x).rgb, weight);
#endif
  vec3 albedo = u_color.rgb * texel * u_brightness;
#if LIVERY_MAP
  vec4 livery = texture(u_livery, v_uv, -1.0);  // Bodywork is mostly seen aslant, which would blur it.
  albedo = albedo * (1.0 - livery.a) + Recolored(livery.rgb);
#endif
#if DETAIL_MAP
  albedo *= 2.0 * texture(u_detail, v_uv * u_detail_tiling.xy + u_detail_tiling.zw).rgb;
#endif
  return albedo * v_color.rgb;
}

#if SHADOWED && SOFT_SHADOWS && FINE_DERIVATIVES
// How much of the sun's light the shadow map lets through, softened. The four pixels of a 2 x 2 block take one filtered
// tap each, a texel out from the block's centre towards their own corners, turned a little so that no two line up, and
// share them through the derivatives. Each pixel takes their mean and the slope across them towards its own place.
// Where the block spans more than a few texels, what lies by its centre is no guide to its corners, and each pixel
// keeps to its own tap, taken about its own place.
float SharedOpenness() {
  vec2 corner = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
  vec3 from_centre = (corner.x * dFdx(v_shadow) + corner.y * dFdy(v_shadow)) * 0.5;
  float spread = 0.75 * u_shadow_settings.y;
  float shared = Saturate(3.0 - length(from_centre.xy) / u_shadow_settings.y);
  from_centre *= shared;
  const mat2 kTurn = mat2(0.92, 0.38, -0.38, 0.92);
  float open = textureLod(u_shadow, v_shadow - from_centre + vec3(kTurn * corner * spread, 0.0), 0.0);
  // The taps of the neighbours beside, above or below, and across.
  float beside = open - corner.x * dFdx(open), above = open - corner.y * dFdy(open);
  float across = beside - corner.y * dFdy(beside);
  vec2 slope = corner * vec2(open - beside + above - across, open + beside - above - across);
  vec2 place = clamp(transpose(kTurn) * from_centre.xy / spread, -1.0, 1.0);
  return mix(open, Saturate((open + beside + above + across + dot(place, slope)) * 0.25), shared);
}
#endif

// How much of the sun's light arrives here.
float Sunlight() {
  float light = 1.0;
#if LIGHT_MAP
  light = 2.0 * textureLod(u_light_map, v_position.xz * u_light_map_area.xy + u_light_map_area.zw, 0.0).r;
#endif
#if SHADOWED
  vec2 off_centre = abs(v_shadow.xy - 0.5);
  float inside = Saturate((0.495 - max(off_centre.x, off_centre.y)) * 14.0);
#if SOFT_SHADOWS && FINE_DERIVATIVES
  light *= 1.0 - (1.0 - SharedOpenness()) * inside * u_shadow_settings.x;
#else
  if (inside > 0.0) {
#if SOFT_SHADOWS
    // Three filtered taps a third of a turn apart, a texel out.
    vec2 texel = vec2(u_shadow_settings.y);
    float open = (textureLod(u_shadow, v_shadow + vec3(vec2(0.9, 0.35) * texel, 0.0), 0.0) +
                  textureLod(u_shadow, v_shadow + vec3(vec2(-0.751, 0.608) * texel, 0.0), 0.0) +
                  textureLod(u_shadow, v_shadow + vec3(vec2(-0.151, -0.954) * texel, 0.0), 0.0)) / 3.0;
#else
    float open = textureLod(u_shadow, v_shadow, 0.0);
#endif
    light *= 1.0 - (1.0 - open) * inside * u_shadow_settings.x;
  }
#endif
#endif
  return light;
}

vec3 Normal() {
  vec3 normal = normalize(v_normal);
#if TWO_SIDED
  if (!gl_FrontFacing) normal = -normal;
#endif
#if BUMP_MAP
  // The directions in which u and v grow, from how they change across the screen. Green points up the picture.
  vec3 across = cross(dFdy(v_position), normal), up = cross(normal, dFdx(v_position));
  float handedness = sign(dot(dFdx(v_position), across));
  vec3 along_u = across * dFdx(v_uv.x) + up * dFdy(v_uv.x), along_v = across * dFdx(v_uv.y) + up * dFdy(v_uv.y);
  vec3 bump = texture(u_bump, v_uv).xyz * 2.0 - 1.0;
  vec3 tilt = along_u * bump.x * inversesqrt(dot(along_u, along_u) + 1e-30) -
              along_v * bump.y * inversesqrt(dot(along_v, along_v) + 1e-30);
  normal = normalize(normal * bump.z + tilt * handedness);
#endif
  return normal;
}

// The sky over a dark skyline, blurred by roughness.
vec3 Surroundings(vec3 direction, float roughness) {
  float height = max(direction.y, 0.0);
  vec3 sky = SkyGradient(height + roughness * 0.1);
  sky = mix(sky, vec3(dot(sky, vec3(0.33))), 0.25 + roughness * 0.5);
  sky *= sky * 1.5;
#if CLOUDS
  vec2 cloud = texture(u_clouds, CloudUv(direction) + vec2(0.0, u_reflection_scroll)).rg;
  vec3 cloud_color = mix(u_cloud_shade.rgb, u_cloud_lit.rgb, cloud.g);
  sky = mix(sky, cloud_color * cloud_color * u_cloud_lit.a, CloudCover(cloud.r) * Saturate(height * 5.0));
#endif
  return mix(u_ground.rgb * u_ground.rgb, sky, Saturate(0.5 + (direction.y - 0.06) / (0.05 + roughness * 1.5)));
}

float Highlight(float facing, float roughness) {
  float width = roughness * roughness + 0.002;
  float spread = facing * facing * (width - 1.0) + 1.0;
  return min(width / (spread * spread * (4.0 * roughness + 2.0)), 150.0);
}

// Water stands in long uneven sheets, and the coarsest grains stand out of it.
float Wetness(float grain) {
  vec2 place = v_position.xz + u_eye.xz;
  vec2 waves = abs(fract(vec2(dot(place, vec2(0.071, 0.043)), dot(place, vec2(-0.052, 0.117)))) - 0.5);
  float sheet = abs(fract(waves.x * 1.3 + waves.y + place.x * 0.013) - 0.5);
  return u_reflect_color.a * Saturate(1.9 - sheet * 0.9 - grain * 3.2);
}

// What the water mirrors, drawn out into streaks by the grain beneath it.
vec3 WaterFilm(vec3 mirrored, float grain) {
  float scatter = abs(fract(grain * 14.0) - 0.5);
  mirrored.y = abs(mirrored.y) * (0.62 + scatter * 0.8);
  vec3 seen = textureLod(u_cube, mirrored.xz / (1.0 + mirrored.y) * 0.5 + 0.5, 0.0).rgb;
#if LAST_PICTURE
  // The last picture holds the real thing, if it is taken to stand a little way beyond this point.
  vec4 clip = u_view_projection * vec4(v_position + mirrored * (6.0 + v_uv_fog.w), 1.0);
  vec2 uv = clip.xy / clip.w * 0.5 + 0.5;
  seen = mix(seen, textureLod(u_last_picture, uv, 0.0).rgb * 1.1, 0.88 * Saturate((0.5 - abs(uv.y - 0.5)) * 8.0));
#endif
  seen *= u_reflect_color.rgb;
  return seen * seen;
}

// `gloss` is the light that it mirrors, which glass adds however clear it is.
vec3 ShadeGlossy(vec3 albedo, float sunlight, out vec3 gloss) {
  vec3 normal = Normal();
  vec3 ray = normalize(v_position);
  vec3 mirrored = reflect(ray, normal);
  float grazing = 1.0 - abs(dot(normal, ray));
  float fresnel = grazing * grazing * grazing * grazing;
  float facing = max(dot(normal, normalize(u_sun_direction.xyz - ray)), 0.0);
  vec3 sun = u_sun_light.rgb * (max(dot(normal, u_sun_direction.xyz), 0.0) * sunlight);
  float roughness = (1.0 - u_glossiness) * (1.0 - u_glossiness);
  float occlusion = v_color.g * v_color.g;

#if PAINT
  // Metallic flake under a clear coat.
  vec3 body = albedo * (Ambient(normal) * 1.1 + sun * (1.0 + Highlight(facing, 0.25) * (0.12 + u_metallic * 0.5)));
  float coat = 0.035 + 0.38 * fresnel;
  gloss = (Surroundings(mirrored, roughness) * coat + sun * (0.05 * Highlight(facing, roughness))) * occlusion;
  return body * (1.0 - coat);
#else
  vec3 body = albedo * (1.0 - 0.8 * u_metallic) * (Ambient(normal) + sun);
  vec3 tint = mix(vec3(0.035 + 0.05 * u_sheen), albedo, u_metallic);
  float rim = fresnel * u_glossiness * u_glossiness * u_glossiness * 0.7;
  gloss = (Surroundings(mirrored, roughness) * (tint + rim) + sun * tint * Highlight(facing, roughness)) * occlusion;
#if WET
  gloss *= 0.5;
#if WATER
  float grain = sqrt(albedo.g);
  body *= 1.0 - 0.5 * u_reflect_color.a;
  gloss = mix(gloss, WaterFilm(mirrored, grain) * (0.03 + fresnel * grazing * 0.6), Wetness(grain));
#endif
#endif
  return body;
#endif
}

void main() {
  vec4 texel = MainTexel();
#if DEPTH_ONLY
#if CUTOUT
  if (texel.a < kCutoff) discard;
#endif
#else
  float alpha = texel.a * u_color.a * v_color.a;
#if CUTOUT
  if (alpha < kCutoff) discard;
#endif
  vec3 color = Albedo(texel.rgb);
  vec3 emitted = vec3(0.0);
#if EMISSIVE
  emitted = u_emission.rgb * texel.rgb;
#endif

#if UNLIT
  color += emitted;
#elif GLOSSY
  vec3 gloss;
  color = ShadeGlossy(color * color, Sunlight(), gloss);
#if BLENDED
  alpha = min(alpha * (1.0 + gloss.g * 2.0), 1.0);
#endif
  color = ToneMap(color + gloss + emitted * emitted);
#elif !SHADOWED && !LIGHT_MAP
  color = ToneMap(color * color + emitted * emitted);
#else
  color = ToneMap(color * color * (v_light.rgb + u_sun_light.rgb * (v_light.a * Sunlight())) + emitted * emitted);
#endif

  float clarity = exp2(-v_uv_fog.z);
#if BLENDED
  o_color = vec4(mix(u_fog.rgb * u_covers, color, clarity), u_covers) * alpha;
#else
  o_color = vec4(mix(u_fog.rgb, color, clarity), u_still);
#endif
#endif
}
