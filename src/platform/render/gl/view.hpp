#pragma once

#include <array>

#include "platform/render/camera.hpp"
#include "platform/render/environment.hpp"
#include "platform/render/post_processing.hpp"

namespace pelvanto::gl {

/// The `Frame` block of common.glsl, which says what each field holds.
struct FrameUniforms {
  Mat4 view_projection, shadow_matrix;
  Vec4 eye, sun_direction, sun_light, ambient_up, ambient_side, ambient_down, fog;
  Vec4 zenith, horizon, ground, glow, sun_disc, cloud_lit, cloud_shade, cloud_shape;
  Vec4 shadow, light_map;
};

/// The inside of a projection.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& projection);
  /// Anywhere on the box's way along `sweep`.
  bool Touches(const Vec3& centre, const Vec3& half_size, const Vec3& sweep) const;
  /// Asked of every section of a sprawling mesh, so here, where it can be inlined.
  bool Touches(const Vec3& centre, const Vec3& half_size) const {
    for (int i = 0; i < plane_count_; ++i) {
      if (!(glm::dot(Vec3(planes_[i]), centre) + planes_[i].w + glm::dot(reaches_[i], half_size) >= 0)) return false;
    }
    return true;
  }
  bool Touches(const Bounds& bounds) const { return Touches(bounds.centre(), bounds.size() * 0.5f); }
  /// A bit for each plane that the box reaches across or beyond: none when it is wholly inside.
  unsigned Crossed(const Vec3& centre, const Vec3& half_size) const;
  /// Only the planes of `crossed`. What lies within a box that is inside the others need only be tested against these.
  Frustum Only(unsigned crossed) const;

 private:
  std::array<Vec4, 6> planes_;
  std::array<Vec3, 6> reaches_;  ///< The planes' normals made positive: how far a box's half size reaches across each.
  int plane_count_ = 0;
};

/// One camera's sight of the scene in one frame. Everything is drawn relative to the eye, which keeps a cockpit
/// steady kilometres from the origin.
struct View {
  View(World& world, const Camera& camera, bool software);

  /// It is drawn into a buffer of its own first, which also keeps its last picture.
  bool buffered() const { return (quality.anti_aliasing || effects) && !camera.see_through; }

  const Camera& camera;
  const Lighting& lighting;
  const Quality& quality;
  Pose eye;
  IVec2 corner, size;  ///< In pixels of the destination.
  float pixels_per_radian;
  /// A target is drawn top row first, like every other texture.
  bool upside_down;
  /// Null without post-processing.
  const PostProcessVolume* effects = nullptr;

  Frustum frustum;
  bool has_shadows = false;
  bool soft_shadows = false;
  int shadow_resolution;
  Frustum shadow_frustum;
  /// From a caster away from the sun, to the far side of the shadow map: all that its shadow may fall on lies that way.
  Vec3 shadow_fall{};
  /// How far beside where a shadow falls it may still be seen, through its soft edge and the offsets against acne.
  float shadow_blur = 0;
  FrameUniforms uniforms;

 private:
  void Project();
  void SetLighting(const Light& sun, const Vec3& to_sun);
  void SetSky(const Vec3& to_sun);
  void FitShadows(const Light& sun, const Vec3& to_sun);
};

inline Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }
/// Squaring stands in for the sRGB curve, here as in the shaders.
inline Vec3 Linear(const Color& color) { return Vec3(ToVec4(color) * ToVec4(color)); }

}  // namespace pelvanto::gl
