/*
 * Shapes a grid of heights around the track, answers questions about it and cuts it into meshes, a
 * fine and a coarse one for each patch. The constructor works in order: the road's bounds give the
 * water level and the grid lines, Shape gives each crossing its height, and SinkBelowRoad presses
 * the land down under the road. From then on Height and the meshes read the same heights, so what
 * stands at Height stands on the fine mesh. BuildPatches colours the grid as a whole, cuts it up,
 * and drops what faces away from the eyes or lies under the track.
 */
#include "art/circuit/landscape.hpp"

#include <map>
#include <optional>

#include "platform/core/random.hpp"

namespace pelvanto {
namespace {

constexpr float kFineCell = 28, kCoarseCell = 190, kCellGrowth = 1.22f;
constexpr float kFineMargin = 140, kHorizon = 3000;
// The gap that Shape leaves, and SinkBelowRoad enforces, between the road and the land under it.
constexpr float kBelowRoad = 0.35f;
constexpr float kTextureSize = 22;  // Metres to a repeat.
constexpr float kSnowLine = 430, kSnowyMountains = 450;

// Fine lines reach 140 m before `from` and at most 140 m past `to`; then both sides grow by the
// same cells until the far one is 3000 m out, which takes the near one at least as far. The lines
// ascend, as the search in CellAlong needs.
std::vector<float> GridLines(float from, float to) {
  std::vector<float> lines;
  for (float line = from - kFineMargin; line < to + kFineMargin; line += kFineCell) lines.push_back(line);
  for (float cell = kFineCell; lines.back() < to + kHorizon; cell = std::min(cell * kCellGrowth, kCoarseCell)) {
    lines.insert(lines.begin(), lines.front() - cell);
    lines.push_back(lines.back() + cell);
  }
  return lines;
}

/// The cell of a grid's `lines` that holds `value`, and how far across it that lies.
std::pair<int, float> CellAlong(const std::vector<float>& lines, float value) {
  // With both end lines left out of the search, the index stays that of a real cell even for a
  // value off the grid. A value on a line belongs to the cell that starts there: in 0, 28, 56, the
  // value 28 gives cell 1.
  const int index = int(std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin()) - 1;
  return {index, InverseLerp(lines[index], lines[index + 1], value)};
}

Vertex Halfway(const Vertex& a, const Vertex& b) {
  const auto mean = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((x + y + 1) / 2); };
  return {
      (a.position + b.position) * 0.5f,
      (a.normal + b.normal) * 0.5f,
      (a.uv + b.uv) * 0.5f,
      {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)}};
}

/// The vertex halfway along an edge, made once for both cells that share it.
class Midpoints {
 public:
  explicit Midpoints(MeshData& mesh) : mesh_(mesh) {}

  std::uint32_t Between(std::uint32_t a, std::uint32_t b) {
    // Ordering the pair makes a to b and b to a one key. The size before Add is the index that the
    // new vertex will get.
    const auto [at, added] = made_.try_emplace(std::minmax(a, b), std::uint32_t(mesh_.vertices.size()));
    if (added) mesh_.Add(Halfway(mesh_.vertices[a], mesh_.vertices[b]));
    return at->second;
  }

 private:
  MeshData& mesh_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> made_;
};

/// A triangle of which each edge, from one corner to the next, may have a vertex `halfway` along it, where it meets
/// a cell cut in four: fanned from the first of them, it leaves no crack.
void AddSplitTriangle(MeshData& mesh, const std::array<std::uint32_t, 3>& corners,
                      const std::array<std::optional<std::uint32_t>, 3>& halfway) {
  std::vector<std::uint32_t> outline;
  std::size_t fan = 0;
  for (int i = 0; i < 3; ++i) {
    outline.push_back(corners[i]);
    if (!halfway[i]) continue;
    if (fan == 0) fan = outline.size();
    outline.push_back(*halfway[i]);
  }
  const std::size_t count = outline.size();
  // With only the first edge split, the outline is a, ab, b, c and the fan starts at 1, which
  // gives ab-b-c and ab-c-a. Starting from a would waste a flat triangle on a, ab, b.
  for (std::size_t i = 1; i + 1 < count; ++i)
    mesh.AddTriangle(outline[fan % count], outline[(fan + i) % count], outline[(fan + i + 1) % count]);
}

/// Which of a cell and its four neighbours (to the left, ahead, right and behind) the walls cross.
struct Crossed {
  bool cell, left, ahead, right, behind;
};

/// A cell of the grid from its `corners` (a, b, c, d: the quad's order), as two triangles across a to c, or four
/// quads where the walls cross it, so that what lies under the track can be left out more closely. The new vertices
/// lie on a to c and on the edges, so the land keeps its shape.
void AddCell(MeshData& mesh, Midpoints& midpoints, const std::array<std::uint32_t, 4>& corners,
             const Crossed& crossed) {
  const auto [a, b, c, d] = corners;
  const auto halfway = [&](bool split, std::uint32_t from, std::uint32_t to) {
    return split ? std::optional(midpoints.Between(from, to)) : std::nullopt;
  };
  // The cell stays whole, but an edge shared with a cut cell must take that cell's midpoint. The
  // diagonal is inside the cell, so it has none to meet.
  if (!crossed.cell) {
    AddSplitTriangle(mesh, {a, b, c}, {halfway(crossed.left, a, b), halfway(crossed.ahead, b, c), std::nullopt});
    AddSplitTriangle(mesh, {a, c, d}, {std::nullopt, halfway(crossed.right, c, d), halfway(crossed.behind, d, a)});
    return;
  }
  const std::uint32_t ab = midpoints.Between(a, b), bc = midpoints.Between(b, c), cd = midpoints.Between(c, d),
                      da = midpoints.Between(d, a), middle = midpoints.Between(a, c);
  mesh.AddQuad(a, ab, middle, da);
  mesh.AddQuad(ab, b, bc, middle);
  mesh.AddQuad(middle, bc, c, cd);
  mesh.AddQuad(da, middle, cd, d);
}

/// About -1..1.
float Noise(const Vec2& point, float wavelength) {
  return 2.8f * (PerlinNoise(point.x / wavelength, point.y / wavelength) - 0.5f);
}

}  // namespace

std::uint64_t ScenerySeed(const CircuitFile& file) { return Random::SeedOf(file.name); }

// Keeps references to the layout and the look, so both must outlive it. Shape reads the noise
// origin and the water level, and SinkBelowRoad needs every height in place, which fixes the order
// here.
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

// A mean of every twelfth sample's height, weighted by about the inverse fourth power of distance.
// The 900 softens it by 30 m: a sample 30 m away counts a quarter of one underfoot, one 90 m away
// a hundredth, and none runs to infinity.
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
  // The noise crosses zero along winding lines, where one minus its size peaks, and so draws
  // crests.
  const float ridge = 1 - std::abs(0.8f * Noise(p, 1300) + 0.3f * Noise(p, 470));
  // The bumps are held to an eighth of the hills, so that flat country stays flat: hills of 24
  // give them 3 m. The cap takes over at hills of 40 if mown and 72 if not.
  return look_.hills * rolling * SmoothStep(20, 900, from_road) +
         std::min(look_.mown ? 5.0f : 9.0f, look_.hills / 8) * (1 + Noise(p, 110)) * SmoothStep(45, 150, from_road) +
         look_.mountains * ridge * ridge * SmoothStep(700, 2300, from_road);
}

// Measured in each water's own half sizes, not in metres: in one of 200 by 100, a point 50 m from
// the middle gives 0.5 along the length and 1 across it. With no water it is infinite, which
// counts as dry land wherever it is used.
float Landscape::FromWater(const Vec2& point) const {
  float nearest = kInfinity;
  for (const Water& water : layout_.file.water)
    nearest = std::min(nearest, glm::length((point - water.at) / (water.size / 2.0f)));
  return nearest;
}

// Works outwards from the wall. Beside plain road the land follows the road's own level for 20 m,
// is halfway to the mean level round about at 60 m and wholly there at 100 m; relief and lake beds
// come on top.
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
  // The shift starts the relief where the level ground ends: in the paddock, 75 m out counts as
  // 20. It fades to nothing at the shore.
  height += Relief(point, place.beyond_wall - level + kLevelBeside) * SmoothStep(1, 1.8f, from_water);
  const float bank = paddock ? kLevelPaddock : 4;
  // Reversed edges make SmoothStep fall, so the lake bed is reached inside 0.9 of the water's
  // size. The second factor keeps a lake that overlaps the track from undermining it: beside plain
  // road the bed takes hold from 4 m beyond the wall and fully at 22 m.
  return Lerp(height, water_level_ - kLakeDepth,
              SmoothStep(1.04f, 0.9f, from_water) * SmoothStep(bank, bank + 18, place.beyond_wall));
}

// Shape sets only the corners, and the flat triangles between them may still cut through a dip or
// a banked bend. So this probes thirteen points across the road at every sample, to a metre past
// both walls.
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
      // Scaled so that the point itself drops by the whole excess: weights 0.5, 0.5, 0 become
      // shares 1, 1, 0, and an excess of 0.4 m lowers both corners, and so the point, by 0.4 m.
      // Inside the grid no share is negative, so a later point never raises what an earlier one
      // lowered, and one pass will do.
      const Vec3 shares = triangle.weights / glm::dot(triangle.weights, triangle.weights);
      for (int corner = 0; corner < 3; ++corner) heights_[triangle.corners[corner]] -= excess * shares[corner];
    }
  }
}

Landscape::Triangle Landscape::TriangleAt(const Vec2& point) const {
  const auto [column, u] = CellAlong(xs_, point.x);
  const auto [row, v] = CellAlong(zs_, point.y);
  const int first = row * columns() + column, opposite = first + columns() + 1;
  // The cut from the first corner to the opposite one must be the one AddCell makes, or Height
  // would leave the drawn surface. For u 0.25 and v 0.75 the weights are 0.25, 0.5, 0.25.
  if (v > u) return {{first, first + columns(), opposite}, {1 - v, v - u, u}};
  return {{first, first + 1, opposite}, {1 - u, u - v, v}};
}

float Landscape::LowestAbout(const Vec2& point) const {
  const IVec2 first(CellAlong(xs_, point.x).first / 2 * 2, CellAlong(zs_, point.y).first / 2 * 2);
  const IVec2 last = glm::min(first + 2, IVec2(columns(), int(zs_.size())) - 1);
  float lowest = kInfinity;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column)
      lowest = std::min(lowest, heights_[row * columns() + column]);
  }
  return lowest;
}

float Landscape::LowestAlong(const Vec2& from, const Vec2& to) const {
  constexpr float kSampleStep = 1;
  // At least one step, so that a line of no length doesn't divide by zero.
  const int steps = std::max(1, int(std::ceil(glm::distance(from, to) / kSampleStep)));
  float lowest = kInfinity;
  for (int step = 0; step <= steps; ++step)
    lowest = std::min(lowest, LowestAbout(Lerp(from, to, float(step) / float(steps))));
  return lowest;
}

float Landscape::Height(const Vec2& point) const {
  const auto [corners, weights] = TriangleAt(point);
  return glm::dot(weights, Vec3(heights_[corners[0]], heights_[corners[1]], heights_[corners[2]]));
}

bool Landscape::UnderWater(const Vec2& point) const {
  // Both tests are needed: a hollow below the water level but far from any water is dry, and land
  // beside the track may stand clear within a water's outline.
  return FromWater(point) < 1.1f && Height(point) < water_level_ + 0.3f;
}

float Landscape::Wooded(const Vec2& point) const {
  const Vec2 p = point + noise_origin_;
  const float noise = 0.5f + 0.4f * Noise(p, 330) + 0.16f * Noise(p, 90);
  // The look's woods value is where the noise is cut: at 0.4, noise up to 0.35 is full wood, 0.4
  // is half and 0.45 is open.
  return SmoothStep(look_.woods + 0.05f, look_.woods - 0.05f, noise);
}

// Paints in layers, so a later one hides those before it. Steepness comes from the vertex's
// normal, which must be worked out first.
Color Landscape::Colour(const Vertex& vertex) const {
  constexpr Color kBeach = Color::Hex(0xCDBE98), kCanopy = Color::Hex(0x2F4E2A), kSnow = Color::Hex(0xF4F6FA);
  const Vec2 point = OnMap(vertex.position), p = point + noise_origin_;
  const float above = vertex.position.y - bounds_.max.y;
  Color color = Lerp(look_.ground, look_.fields, SmoothStep(0.05f, 0.45f, Noise(p + 500.0f, 260)) * 0.8f);
  color = Lerp(color, kCanopy, Wooded(point) * std::min(0.85f, look_.woods * 1.6f));
  color = Lerp(color, look_.rock, std::max(SmoothStep(0.9f, 0.74f, vertex.normal.y), SmoothStep(220, 400, above)));
  // Without the noise, snow starts 430 m above the road's highest point and is full at 500; the
  // noise moves that edge by some 70 m either way.
  if (look_.mountains > kSnowyMountains)
    color = Lerp(color, kSnow, SmoothStep(0, 70, above - kSnowLine + 70 * Noise(p, 300)));
  if (FromWater(point) < 1.1f) color = Lerp(color, kBeach, SmoothStep(1, 0.2f, vertex.position.y - water_level_));
  return color.Scaled(1 + 0.05f * Noise(p, 60));
}

// CutPatch takes only the vertices; the triangles serve the normals. Working these and the colours
// out over the whole grid makes patches agree along their common edges.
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

std::vector<bool> Landscape::CellsAcrossWalls() const {
  // A cell cut in four costs six triangles more, and some of its neighbours' too, so it must spare as many.
  constexpr int kLeastLeftOut = 3;
  const IVec2 cells(columns() - 1, int(zs_.size()) - 1);
  std::vector<bool> across(std::size_t(cells.x) * cells.y);
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      const Vec2 low(xs_[x], zs_[y]), high(xs_[x + 1], zs_[y + 1]);
      // Far from the walls, one look tells.
      if (layout_.track.Locate((low + high) / 2.0f).beyond_wall > glm::distance(low, high)) continue;
      const auto at = [&](float u, float v) { return Vec3(Lerp(low.x, high.x, u), 0, Lerp(low.y, high.y, v)); };
      int left_out = 0;
      // These quarters and their diagonals must be those of AddCell, or the count would be of
      // other triangles.
      for (const Vec2& quarter : {Vec2(0, 0), Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, 0)}) {
        const Vec3 a = at(quarter.x, quarter.y), b = at(quarter.x, quarter.y + 0.5f),
                   c = at(quarter.x + 0.5f, quarter.y + 0.5f), d = at(quarter.x + 0.5f, quarter.y);
        left_out += UnderTrack({a, b, c}) + UnderTrack({a, c, d});
      }
      const bool whole = UnderTrack({at(0, 0), at(0, 1), at(1, 1)}) && UnderTrack({at(0, 0), at(1, 1), at(1, 0)});
      across[std::size_t(y) * cells.x + x] = !whole && left_out >= kLeastLeftOut;
    }
  }
  return across;
}

Landscape::Patch Landscape::CutPatch(const MeshData& grid, IVec2 first, IVec2 cells,
                                     const std::vector<bool>& across_walls) const {
  // Cells go in blocks, so that the sections that the mesh is cut into are squat and cull well.
  constexpr IVec2 kBlock(4, 3);
  Patch patch;
  for (int y = 0; y <= cells.y; ++y) {
    for (int x = 0; x <= cells.x; ++x) patch.fine.Add(grid.vertices[(first.y + y) * columns() + first.x + x]);
  }
  const auto index = [&](IVec2 at) { return std::uint32_t(at.y * (cells.x + 1) + at.x); };
  // The coarse mesh moves odd vertices onto even ones, except on the border, where it must meet its neighbours.
  const auto merged = [&](IVec2 at) { return index(at.x % cells.x == 0 || at.y % cells.y == 0 ? at : at / 2 * 2); };
  const int grid_cells = columns() - 1;
  // Reads the answer for the whole grid, even beyond this patch, so that the patches on both sides
  // of an edge split it alike.
  const auto across = [&](IVec2 cell) {
    cell += first;
    return cell.x >= 0 && cell.y >= 0 && cell.x < grid_cells && cell.y < int(zs_.size()) - 1 &&
           across_walls[std::size_t(cell.y) * grid_cells + cell.x];
  };
  Midpoints midpoints(patch.fine);
  const auto add_cell = [&](IVec2 c) {
    const IVec2 a = c - 1, b(c.x - 1, c.y), d(c.x, c.y - 1);
    AddCell(patch.fine, midpoints, {index(a), index(b), index(c), index(d)},
            {across(a), across(a - IVec2(1, 0)), across(a + IVec2(0, 1)), across(a + IVec2(1, 0)),
             across(a - IVec2(0, 1))});
    // Away from the border, merging leaves two triangles of the eight in each block of two by two;
    // the others have two corners in one place and are dropped.
    for (const auto& [i, j, k] :
         {std::array{merged(a), merged(b), merged(c)}, std::array{merged(a), merged(c), merged(d)}}) {
      if (i != j && j != k && i != k) patch.coarse.AddTriangle(i, j, k);
    }
    if (merged(c) == index(c)) return;
    // Fetched after AddCell, which may grow the list and so move it. This vertex is missing from
    // the coarse mesh, so it is held against the mean of its even neighbours: (5, 4) against (4,
    // 4) and (6, 4), and (5, 5) against (4, 4) and (6, 6), along the diagonal.
    const Vertex* vertex = &patch.fine.vertices[index(c)];
    const int step = c.x % 2 + c.y % 2 * (cells.x + 1);
    patch.error =
        std::max(patch.error, std::abs(vertex->position.y - (vertex[-step].position.y + vertex[step].position.y) / 2));
  };
  for (IVec2 block{}; block.y < cells.y; block.y += kBlock.y) {
    for (block.x = 0; block.x < cells.x; block.x += kBlock.x) {
      const IVec2 end = glm::min(block + kBlock, cells);
      for (IVec2 cell(0, block.y); cell.y < end.y; ++cell.y) {
        for (cell.x = block.x; cell.x < end.x; ++cell.x) add_cell(cell + 1);
      }
    }
  }
  patch.coarse.vertices = patch.fine.vertices;
  return patch;
}

std::vector<Vec3> Landscape::EyeReach() const {
  // The chase view and the cars' own cameras, the race's opening shot that circles the car, and the overview from
  // above the start line.
  constexpr float kBeyondWall = 20, kBelow = 2, kAbove = 100;
  const Track& track = layout_.track;
  std::vector<Vec3> eyes;
  for (int i = 0; i < track.count(); ++i) {
    for (const Side side : kSides) {
      const Vec3 ground = track.Point(float(i) * track.spacing(), Sign(side) * (track[i].wall[side] + kBeyondWall));
      for (const float height : {-kBelow, kAbove}) eyes.push_back(ground + kUp * height);
    }
  }
  return eyes;
}

bool Landscape::UnderTrack(const std::array<Vec3, 3>& corners) const {
  constexpr float kSampleStep = 4;
  const auto between_walls = [&](const Vec3& point) { return layout_.track.Locate(OnMap(point)).beyond_wall < 0; };
  if (!std::ranges::all_of(corners, between_walls)) return false;
  // A chord across a bend may leave the track between its corners.
  float longest = 0;
  for (int i = 0; i < 3; ++i) longest = std::max(longest, glm::distance(corners[i], corners[(i + 1) % 3]));
  // A half of a fine cell has a longest side of 39.6 m, which makes 10 steps and 66 points.
  const int steps = int(std::ceil(longest / kSampleStep));
  for (int i = 0; i <= steps; ++i) {
    for (int j = 0; i + j <= steps; ++j) {
      const Vec3 point = corners[0] + (corners[1] - corners[0]) * (float(i) / float(steps)) +
                         (corners[2] - corners[0]) * (float(j) / float(steps));
      if (!between_walls(point)) return false;
    }
  }
  return true;
}

void Landscape::LeaveOutUnseen(MeshData& mesh, const std::vector<Vec3>& eyes) const {
  std::size_t last_seer = 0;  // Neighbours are mostly seen from the same place.
  const auto seen_from = [&](std::size_t eye, const Vec3& corner, const Vec3& up) {
    // Positive if the eye is above the triangle's plane. If no eye is, then no point in their hull
    // is either, so testing these few is enough. The comma notes the seer and still yields true.
    return glm::dot(eyes[eye] - corner, up) > 0 && (last_seer = eye, true);
  };
  const auto faces_an_eye = [&](const std::array<Vec3, 3>& corners) {
    Vec3 up = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (up.y < 0) up = -up;
    // Reads an eye before the loop, so the list must not be empty.
    if (seen_from(last_seer, corners[0], up)) return true;
    for (std::size_t eye = 0; eye < eyes.size(); ++eye) {
      if (seen_from(eye, corners[0], up)) return true;
    }
    return false;
  };
  std::vector<std::uint32_t> kept;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::span<const std::uint32_t> triangle(&mesh.indices[i], 3);
    const std::array<Vec3, 3> corners = {mesh.vertices[triangle[0]].position, mesh.vertices[triangle[1]].position,
                                         mesh.vertices[triangle[2]].position};
    if (faces_an_eye(corners) && !UnderTrack(corners)) kept.insert(kept.end(), triangle.begin(), triangle.end());
  }
  mesh.indices = std::move(kept);
  mesh.DropUnusedVertices();
}

std::vector<Landscape::Patch> Landscape::BuildPatches() const {
  // Even, so that patches start on even lines and their merged blocks match those of LowestAbout.
  constexpr int kPatchCells = 24;
  const MeshData grid = BuildGrid();
  const std::vector<Vec3> eyes = EyeReach();
  const std::vector<bool> across_walls = CellsAcrossWalls();
  const IVec2 cells(columns() - 1, int(zs_.size()) - 1);
  std::vector<Patch> patches;
  for (IVec2 first{}; first.y < cells.y; first.y += kPatchCells) {
    for (first.x = 0; first.x < cells.x; first.x += kPatchCells) {
      Patch& patch = patches.emplace_back(CutPatch(grid, first, glm::min(cells - first, kPatchCells), across_walls));
      // Only now may vertices go, since CutPatch finds them by their place in the grid. A patch
      // left without triangles stays in the list.
      for (MeshData* mesh : {&patch.fine, &patch.coarse}) LeaveOutUnseen(*mesh, eyes);
    }
  }
  return patches;
}

}  // namespace pelvanto
