#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "platform/render/mesh.hpp"

namespace pelvanto {

/// A rectangle of a texture, by its top left and bottom right corners.
struct UvRect {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

/// Adds simple vertex-coloured solids to a mesh, in a frame of its own. Cheap to copy.
class Sculptor {
 public:
  explicit Sculptor(MeshData& mesh, const Mat4& frame = Mat4(1)) : mesh_(&mesh), frame_(frame) {}

  /// A sculptor of the same mesh, in a frame within this one.
  Sculptor At(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3(1)) const {
    return Sculptor(*mesh_, frame_ * Compose(position, rotation, scale));
  }

  /// Seen from the front: bottom left, top left, top right, bottom right.
  void Quad(const std::array<Vec3, 4>& corners, Color color, const UvRect& uv = {}) const;
  /// An upright rectangle that faces -z, standing on `base`.
  void Panel(const Vec3& base, const Vec2& size, Color color, const UvRect& uv = {}) const;
  /// Flat, convex and seen from both sides.
  void Sheet(std::initializer_list<Vec3> corners, Color color) const;

  /// Stands on `base`. Its top is `taper` times as wide and deep as its bottom.
  void Box(const Vec3& base, const Vec3& size, Color color, const Vec2& taper = Vec2(1)) const;
  /// A pitched roof whose ridge runs along z.
  void Gable(const Vec3& base, const Vec3& size, Color color) const { Box(base, size, color, {0, 1}); }
  void Beam(const Vec3& from, const Vec3& to, float thickness, Color color) const;

  /// Turns a profile of (radius, height) points, from the bottom up, about the upright through `base`. With six sides
  /// or fewer it is faceted.
  void Lathe(const Vec3& base, std::span<const Vec2> profile, int sides, Color color) const;
  void Lathe(const Vec3& base, std::initializer_list<Vec2> profile, int sides, Color color) const {
    Lathe(base, std::span(profile), sides, color);
  }
  void Ball(const Vec3& centre, float radius, int sides, Color color) const;

 private:
  Vec3 Place(const Vec3& point) const { return Vec3(frame_ * Vec4(point, 1)); }

  MeshData* mesh_;
  Mat4 frame_;
};

}  // namespace pelvanto
