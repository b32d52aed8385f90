uniform vec4 u_values[5];
#define u_texel u_values[0].xy
#define u_exposure u_values[0].z  // The share of the last frame's movement that is smeared.
#define u_vignette u_values[0].w
#define u_to_last_frame mat4(u_values[1], u_values[2], u_values[3], u_values[4])

uniform sampler2D u_main, u_depth;

in vec2 v_uv;
out vec4 o_color;

const float kFaintestEdge = 0.035;
const float kEdgeReach = 1.1;  // Pixels.
const float kLongestSmear = 0.02;

vec4 At(vec2 uv) { return textureLod(u_main, uv, 0.0); }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

// Blurs along an edge and never across it. Each pixel of a 2 x 2 block reads the block's corner on its side, so the
// derivatives give the slope of the brightness over 4 x 4 pixels for the price of one lookup.
vec3 SmoothEdge(vec3 centre) {
  vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
  float corner = Luma(At(v_uv + outward * u_texel).rgb);
  vec2 along = vec2(-dFdy(corner), dFdx(corner));
  float contrast = length(along);
  along *= u_texel * (kEdgeReach / (contrast + 1e-4));
  vec3 blurred = (At(v_uv + along).rgb + At(v_uv - along).rgb) * 0.5;
  return mix(centre, blurred, 0.6 * Saturate(contrast / kFaintestEdge - 1.0));
}

vec3 Smear(vec3 centre, float still) {
  vec4 before = u_to_last_frame * vec4(vec3(v_uv, textureLod(u_depth, v_uv, 0.0).r) * 2.0 - 1.0, 1.0);
  vec2 path = (before.xy / before.w * 0.5 + 0.5 - v_uv) * u_exposure * still;
  path = clamp(path, -kLongestSmear, kLongestSmear);
  if (length(path / u_texel) < 1.0) return centre;
  vec4 sum = vec4(centre, 1.0);
  for (float along = -0.5; along < 0.6; along += 0.333) {
    vec4 tap = At(v_uv + path * along);
    sum += vec4(tap.rgb, 1.0) * tap.a;
  }
  return sum.rgb / sum.a;
}

void main() {
  vec4 centre = texelFetch(u_main, ivec2(v_uv / u_texel), 0);
  vec3 color = centre.rgb;
#if SMOOTH_EDGES
  color = SmoothEdge(color);
#endif
#if EFFECTS
  color = Smear(color, centre.a);
  float outward = dot(v_uv - 0.5, v_uv - 0.5) * 2.0;
  color *= 1.0 - u_vignette * outward * outward;
#endif
  o_color = vec4(color, 1.0);
}
