#pragma once

#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace pelvanto {

/// The heights that a mesh's triangles reach within each square of a grid laid across it, seen from above. It tells at
/// a glance that a small box meets no triangle, which is the usual answer under a car's body.
class HeightGrid {
 public:
  /// Each triangle counts as its bounds grown by `slack`.
  HeightGrid(std::span<const Vec3> vertices, std::span<const int> indices, const Vec3& slack);

  /// No grown triangle meets the box. False when the box is too wide to tell at a glance, or is not a box.
  bool Misses(const Vec3& min, const Vec3& max) const;

 private:
  struct Span {
    float low = kInfinity, high = -kInfinity;
  };

  /// Its column and row, not yet clamped to the grid.
  Vec2 CellOf(float x, float z) const;

  Vec2 origin_{};
  float cell_ = 1;
  IVec2 count_{0};
  std::vector<Span> spans_;
};

}  // namespace pelvanto
