#include "art/circuit/landscape.hpp"

#include "platform/core/random.hpp"

namespace pelvanto {
namespace {

constexpr float kFineCell = 28, kCoarseCell = 190, kCellGrowth = 1.22f;
constexpr float kFineMargin = 140, kHorizon = 3000;
constexpr float kBelowRoad = 0.35f;
constexpr float kTextureSize = 22;  // Metres to a repeat.
constexpr float kSnowLine = 430, kSnowyMountains = 450;

std::vector<float> GridLines(float from, float to) {
  std::vector<float> lines;
  for (float line = from - kFineMargin; line < to + kFineMargin; line += kFineCell) lines.push_back(line);
  for (float cell = kFineCell; lines.back() < to + kHorizon; cell = std::min(cell * kCellGrowth, kCoarseCell)) {
    lines.insert(lines.begin(), lines.front() - cell);
    lines.push_back(lines.back() + cell);
  }
  return lines;
}

/// About -1..1.
float Noise(const Vec2& point, float wavelength) {
  return 2.8f * (PerlinNoise(point.x / wavelength, point.y / wavelength) - 0.5f);
}

}  // namespace

std::uint64_t ScenerySeed(const CircuitFile& file) { return Random::SeedOf(file.name); }

Landscape::Landscape(const CircuitLayout& layout, const CircuitLook& look) : layout_(layout), look_(look) {
  constexpr float kQuayHeight = 1.6f;
  Random random(ScenerySeed(layout.file));
  noise_origin_ = {random.Range(0, 20000), random.Range(0, 20000)};
  for (const TrackSample& sample : layout.track.samples) {
    bounds_.Include(sample.position - kUp * std::abs(sample.bank) * layout.track.half_width);
  }
  water_level_ = bounds_.min.y - kQuayHeight;
  xs_ = GridLines(bounds_.min.x, bounds_.max.x);
  zs_ = GridLines(bounds_.min.z, bounds_.max.z);
  for (const float z : zs_) {
    for (const float x : xs_) heights_.push_back(Shape({x, z}));
  }
  SinkBelowRoad();
}

float Landscape::RoadLevelAround(const Vec2& point) const {
  constexpr int kStride = 12;
  double sum = 0, total = 0;
  for (int i = 0; i < layout_.track.count(); i += kStride) {
    const Vec3& position = layout_.track.samples[i].position;
    const Vec2 offset = point - OnMap(position);
    const double squared = glm::dot(offset, offset) + 900, weight = 1 / (squared * squared);
    sum += position.y * weight;
    total += weight;
  }
  return float(sum / total);
}

float Landscape::Relief(const Vec2& point, float from_road) const {
  const Vec2 p = point + noise_origin_;
  const float rolling = Clamp01(0.45f + 0.45f * Noise(p, 620) + 0.14f * Noise(p, 230));
  const float ridge = 1 - std::abs(0.8f * Noise(p, 1300) + 0.3f * Noise(p, 470));
  return look_.hills * rolling * SmoothStep(20, 900, from_road) +
         std::min(look_.mown ? 5.0f : 9.0f, look_.hills / 8) * (1 + Noise(p, 110)) * SmoothStep(45, 150, from_road) +
         look_.mountains * ridge * ridge * SmoothStep(700, 2300, from_road);
}

float Landscape::FromWater(const Vec2& point) const {
  float nearest = kInfinity;
  for (const Water& water : layout_.file.water)
    nearest = std::min(nearest, glm::length((point - water.at) / (water.size / 2.0f)));
  return nearest;
}

float Landscape::Shape(const Vec2& point) const {
  constexpr float kLevelBeside = 20, kLevelPaddock = 75, kBlend = 80, kLakeDepth = 3;
  const Track& track = layout_.track;
  const Track::Place place = track.Locate(point);
  const float along = track.FromStart(place.distance);
  const bool paddock = along > PitLane::kEntry && along < PitLane::kMerge && place.lateral * Sign(layout_.pit.side) > 0;
  const float level = paddock ? kLevelPaddock : kLevelBeside;

  const float road = track.Point(place.distance, place.lateral).y - kBelowRoad;
  float height = Lerp(road, RoadLevelAround(point), SmoothStep(level, level + kBlend, place.beyond_wall));
  const float from_water = FromWater(point);
  height += Relief(point, place.beyond_wall - level + kLevelBeside) * SmoothStep(1, 1.8f, from_water);
  const float bank = paddock ? kLevelPaddock : 4;
  return Lerp(height, water_level_ - kLakeDepth,
              SmoothStep(1.04f, 0.9f, from_water) * SmoothStep(bank, bank + 18, place.beyond_wall));
}

void Landscape::SinkBelowRoad() {
  constexpr int kAcross = 12;
  const Track& track = layout_.track;
  for (int i = 0; i < track.count(); ++i) {
    for (int step = 0; step <= kAcross; ++step) {
      const float lateral = Lerp(-track[i].wall[kLeftSide] - 1, track[i].wall[kRightSide] + 1, float(step) / kAcross);
      const Vec3 point = track.Point(float(i) * track.spacing(), lateral);
      const float excess = Height(OnMap(point)) - (point.y - kBelowRoad);
      if (excess <= 0) continue;
      const Triangle triangle = TriangleAt(OnMap(point));
      const Vec3 shares = triangle.weights / glm::dot(triangle.weights, triangle.weights);
      for (int corner = 0; corner < 3; ++corner) heights_[triangle.corners[corner]] -= excess * shares[corner];
    }
  }
}

Landscape::Triangle Landscape::TriangleAt(const Vec2& point) const {
  const auto cell = [](const std::vector<float>& lines, float value) {
    const int index = int(std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin()) - 1;
    return std::pair(index, InverseLerp(lines[index], lines[index + 1], value));
  };
  const auto [column, u] = cell(xs_, point.x);
  const auto [row, v] = cell(zs_, point.y);
  const int first = row * columns() + column, opposite = first + columns() + 1;
  if (v > u) return {{first, first + columns(), opposite}, {1 - v, v - u, u}};
  return {{first, first + 1, opposite}, {1 - u, u - v, v}};
}

float Landscape::Height(const Vec2& point) const {
  const auto [corners, weights] = TriangleAt(point);
  return glm::dot(weights, Vec3(heights_[corners[0]], heights_[corners[1]], heights_[corners[2]]));
}

bool Landscape::UnderWater(const Vec2& point) const {
  return FromWater(point) < 1.1f && Height(point) < water_level_ + 0.3f;
}

float Landscape::Wooded(const Vec2& point) const {
  const Vec2 p = point + noise_origin_;
  const float noise = 0.5f + 0.4f * Noise(p, 330) + 0.16f * Noise(p, 90);
  return SmoothStep(look_.woods + 0.05f, look_.woods - 0.05f, noise);
}

Color Landscape::Colour(const Vertex& vertex) const {
  constexpr Color kBeach = Color::Hex(0xCDBE98), kCanopy = Color::Hex(0x2F4E2A), kSnow = Color::Hex(0xF4F6FA);
  const Vec2 point = OnMap(vertex.position), p = point + noise_origin_;
  const float above = vertex.position.y - bounds_.max.y;
  Color color = Lerp(look_.ground, look_.fields, SmoothStep(0.05f, 0.45f, Noise(p + 500.0f, 260)) * 0.8f);
  color = Lerp(color, kCanopy, Wooded(point) * std::min(0.85f, look_.woods * 1.6f));
  color = Lerp(color, look_.rock, std::max(SmoothStep(0.9f, 0.74f, vertex.normal.y), SmoothStep(220, 400, above)));
  if (look_.mountains > kSnowyMountains)
    color = Lerp(color, kSnow, SmoothStep(0, 70, above - kSnowLine + 70 * Noise(p, 300)));
  if (FromWater(point) < 1.1f) color = Lerp(color, kBeach, SmoothStep(1, 0.2f, vertex.position.y - water_level_));
  return color.Scaled(1 + 0.05f * Noise(p, 60));
}

MeshData Landscape::BuildGrid() const {
  MeshData mesh;
  const auto width = std::uint32_t(columns());
  for (std::uint32_t row = 0; row < zs_.size(); ++row) {
    for (std::uint32_t column = 0; column < width; ++column) {
      const Vec2 point(xs_[column], zs_[row]);
      const std::uint32_t here =
          mesh.Add({{point.x, heights_[row * width + column], point.y}, kUp, point / kTextureSize});
      if (row > 0 && column > 0) mesh.AddQuad(here - width - 1, here - 1, here, here - width);
    }
  }
  mesh.RecalculateNormals();
  for (Vertex& vertex : mesh.vertices) vertex.color = Rgba::From(Colour(vertex));
  return mesh;
}

Landscape::Patch Landscape::CutPatch(const MeshData& grid, IVec2 first, IVec2 cells) const {
  Patch patch;
  const auto index = [&](IVec2 at) { return std::uint32_t(at.y * (cells.x + 1) + at.x); };
  // The coarse mesh moves odd vertices onto even ones, except on the border, where it must meet its neighbours.
  const auto merged = [&](IVec2 at) { return index(at.x % cells.x == 0 || at.y % cells.y == 0 ? at : at / 2 * 2); };
  for (int y = 0; y <= cells.y; ++y) {
    for (int x = 0; x <= cells.x; ++x) {
      const Vertex* vertex = &grid.vertices[(first.y + y) * columns() + first.x + x];
      patch.fine.Add(*vertex);
      if (x == 0 || y == 0) continue;
      const IVec2 a(x - 1, y - 1), b(x - 1, y), c(x, y), d(x, y - 1);
      patch.fine.AddQuad(index(a), index(b), index(c), index(d));
      for (const auto& [i, j, k] :
           {std::array{merged(a), merged(b), merged(c)}, std::array{merged(a), merged(c), merged(d)}}) {
        if (i != j && j != k && i != k) patch.coarse.AddTriangle(i, j, k);
      }
      if (merged(c) == index(c)) continue;
      const int step = x % 2 + y % 2 * columns();
      patch.error = std::max(patch.error,
                             std::abs(vertex->position.y - (vertex[-step].position.y + vertex[step].position.y) / 2));
    }
  }
  patch.coarse.vertices = patch.fine.vertices;
  return patch;
}

std::vector<Landscape::Patch> Landscape::BuildPatches() const {
  constexpr int kPatchCells = 24;
  const MeshData grid = BuildGrid();
  const IVec2 cells(columns() - 1, int(zs_.size()) - 1);
  std::vector<Patch> patches;
  for (IVec2 first{}; first.y < cells.y; first.y += kPatchCells) {
    for (first.x = 0; first.x < cells.x; first.x += kPatchCells) {
      patches.push_back(CutPatch(grid, first, glm::min(cells - first, kPatchCells)));
    }
  }
  return patches;
}

}  // namespace pelvanto
