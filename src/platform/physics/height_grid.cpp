/*
 * Rasterises the slack-grown bounds of triangles into a grid over x and z, keeping for each cell
 * the lowest and highest y reached there. The constructor fills the spans once and Misses only
 * reads them; both find cells through CellOf, so a box and a triangle that share a point share a
 * cell. True from Misses is a firm answer, while false leaves the question open.
 */
#include "platform/physics/height_grid.hpp"

namespace pelvanto {
namespace {

constexpr float kCellSize = 2;  // m, about a car's width
constexpr int kMostCellsAcross = 512;
constexpr int kMostCellsAsked = 64;

}  // namespace

HeightGrid::HeightGrid(std::span<const Vec3> vertices, std::span<const int> indices, const Vec3& slack) {
  std::vector<Bounds> triangles;
  Bounds whole;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Bounds& bounds = triangles.emplace_back();
    for (std::size_t corner = i; corner < i + 3; ++corner) bounds.Include(vertices[indices[corner]]);
    bounds = {bounds.min - slack, bounds.max + slack};
    whole.Include(bounds.min);
    whole.Include(bounds.max);
  }
  if (whole.empty() || !IsFinite(whole.min) || !IsFinite(whole.max)) return;  // It then never tells.

  origin_ = {whole.min.x, whole.min.z};
  // A large mesh gets larger cells instead of more: one 2048 m long gets 4 m cells, 513 across.
  cell_ = std::max(kCellSize, std::max(whole.size().x, whole.size().z) / kMostCellsAcross);
  count_ = IVec2(glm::floor(Vec2(whole.size().x, whole.size().z) / cell_)) + 1;
  spans_.resize(std::size_t(count_.x) * count_.y);
  for (const Bounds& bounds : triangles) {
    const IVec2 low(CellOf(bounds.min.x, bounds.min.z)),
        high(glm::min(CellOf(bounds.max.x, bounds.max.z), Vec2(count_ - 1)));
    for (int x = low.x; x <= high.x; ++x) {
      for (int z = low.y; z <= high.y; ++z) {
        Span& span = spans_[std::size_t(z) * count_.x + x];
        span = {std::min(span.low, bounds.min.y), std::max(span.high, bounds.max.y)};
      }
    }
  }
}

Vec2 HeightGrid::CellOf(float x, float z) const { return glm::floor((Vec2(x, z) - origin_) / cell_); }

bool HeightGrid::Misses(const Vec3& min, const Vec3& max) const {
  // Written so that a NaN fails the comparisons and gives false.
  if (spans_.empty() || !(min.x <= max.x && min.y <= max.y && min.z <= max.z)) return false;
  const Vec2 first = CellOf(min.x, min.z), last = CellOf(max.x, max.z);
  // Compared as floats, since a far-off box could overflow an int in the conversion below.
  if (last.x < 0 || last.y < 0 || first.x >= float(count_.x) || first.y >= float(count_.y)) return true;
  const IVec2 low(glm::max(first, Vec2(0))), high(glm::min(last, Vec2(count_ - 1)));
  if ((high.x - low.x + 1) * (high.y - low.y + 1) > kMostCellsAsked) return false;
  for (int z = low.y; z <= high.y; ++z) {
    const Span* row = &spans_[std::size_t(z) * count_.x];
    for (int x = low.x; x <= high.x; ++x) {
      if (row[x].low <= max.y && min.y <= row[x].high) return false;
    }
  }
  return true;
}

}  // namespace pelvanto
