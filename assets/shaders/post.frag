uniform vec4 u_values[5];
#define u_texel u_values[0].xy
#define u_exposure u_values[0].z  // The share of the last frame's movement that is smeared.
#define u_vignette u_values[0].w
#define u_to_last_frame mat4(u_values[1], u_values[2], u_values[3], u_values[4])

uniform sampler2D u_main, u_depth;

in vec2 v_uv;
out vec4 o_color;

const float kFaintestEdge = 0.045;
const float kLongestSmear = 0.02;

vec4 At(vec2 uv) { return textureLod(u_main, uv, 0.0); }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

// Where the brightness has a slope, blurs along the edge and never across it.
vec3 SmoothEdge(vec3 centre) {
  float here = Luma(centre);
  float a = Luma(At(v_uv + u_texel * 0.5).rgb), b = Luma(At(v_uv - u_texel * 0.5).rgb);
  if (max(abs(a - here), abs(b - here)) < kFaintestEdge * 0.5) return centre;
  float c = Luma(At(v_uv + u_texel * vec2(0.5, -0.5)).rgb), d = Luma(At(v_uv + u_texel * vec2(-0.5, 0.5)).rgb);
  vec2 along = vec2((a + d) - (b + c), (b + d) - (a + c));
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.0, 3.0) * u_texel * 0.4;
  return (At(v_uv + along).rgb + At(v_uv - along).rgb) * 0.4 + centre * 0.2;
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
