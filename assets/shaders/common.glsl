// Comes before every shader. Positions are relative to the eye, along the world's axes. Light is added up linearly,
// with squaring standing in for the sRGB curve; fog and blending work on the colours as they are shown.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
  mat4 u_view_projection;
  mat4 u_shadow_matrix;
  vec4 u_eye;            // In the world.
  vec4 u_sun_direction;  // Towards the light.
  vec4 u_sun_light;
  vec4 u_ambient_up;
  vec4 u_ambient_side;
  vec4 u_ambient_down;
  vec4 u_fog;     // a: halvings of contrast in a metre
  vec4 u_zenith;  // a: stars
  vec4 u_horizon;
  vec4 u_ground;
  vec4 u_glow;       // a: strength
  vec4 u_sun_disc;   // Its direction; w: brightness
  vec4 u_cloud_lit;  // a: glare in reflections
  vec4 u_cloud_shade;
  vec4 u_cloud_shape;  // Offset, least thickness, sharpness.
  vec4 u_shadow_settings;  // Strength, a texel in uv, the biases towards the light and along the normal in metres.
  vec4 u_light_map_area;   // Scale and offset.
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// A film-like curve with a slight toe and a long shoulder, then the screen's own.
vec3 ToneMap(vec3 light) { return sqrt(1.1 * light * (light + 0.16) / (light * (light + 0.42) + 0.17)); }

vec3 Ambient(vec3 normal) {
  return mix(u_ambient_side.rgb, normal.y > 0.0 ? u_ambient_up.rgb : u_ambient_down.rgb, abs(normal.y));
}

vec3 SkyGradient(float height) { return mix(u_horizon.rgb, u_zenith.rgb, 1.3 * height / (height + 0.3)); }

// The clouds lie on a shallow dome, so that they crowd together towards the horizon.
vec2 CloudUv(vec3 direction) { return direction.xz * (0.2 / (abs(direction.y) + 0.17)) + u_cloud_shape.xy; }

float CloudCover(float thickness) {
  float cover = Saturate((thickness - u_cloud_shape.z) * u_cloud_shape.w);
  return cover * cover * (3.0 - 2.0 * cover);
}
