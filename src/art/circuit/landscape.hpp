#pragma once

#include <vector>

#include "art/circuit/circuit_layout.hpp"
#include "art/circuit/circuit_look.hpp"
#include "platform/render/mesh.hpp"

namespace pelvanto {

/// The land around a circuit: a grid of heights, fine by the road and coarse towards the horizon. It meets the road at
/// every height and never rises through it.
class Landscape {
 public:
  Landscape(const CircuitLayout& layout, const CircuitLook& look);

  float Height(const Vec2& point) const;
  /// As low as the land lies anywhere along a line, close enough or lower, however finely it is drawn.
  float LowestAlong(const Vec2& from, const Vec2& to) const;
  Vec3 Ground(const Vec2& point) const { return {point.x, Height(point), point.y}; }
  float water_level() const { return water_level_; }
  bool UnderWater(const Vec2& point) const;
  /// 0 in the open, 1 in a wood.
  float Wooded(const Vec2& point) const;
  /// The road's own extent.
  const Bounds& bounds() const { return bounds_; }

  /// A square of the land, and the same with a quarter of its triangles.
  struct Patch {
    MeshData fine, coarse;
    float error = 0;  ///< The most that the two differ by, in metres.
  };
  std::vector<Patch> BuildPatches() const;

 private:
  struct Triangle {
    std::array<int, 3> corners;
    Vec3 weights;
  };

  int columns() const { return int(xs_.size()); }
  MeshData BuildGrid() const;
  /// Points about the road from which the land may be seen. Between them the eye is within their hull.
  std::vector<Vec3> EyeReach() const;
  /// Wholly between the walls, where the road, the kerbs and the run-off cover it.
  bool UnderTrack(const std::array<Vec3, 3>& corners) const;
  /// Leaves out the triangles that face away from every eye, which are never drawn, and those under the track, and then
  /// the vertices that none of the rest uses.
  void LeaveOutUnseen(MeshData& mesh, const std::vector<Vec3>& eyes) const;
  /// For each cell of the grid, row by row, whether the walls cross it so that cut in four it would leave out enough.
  std::vector<bool> CellsAcrossWalls() const;
  Patch CutPatch(const MeshData& grid, IVec2 first, IVec2 cells, const std::vector<bool>& across_walls) const;
  Triangle TriangleAt(const Vec2& point) const;
  /// The lowest corner of the cells, two by two, that the plainer mesh joins into one about the point.
  float LowestAbout(const Vec2& point) const;
  float Shape(const Vec2& point) const;
  float RoadLevelAround(const Vec2& point) const;
  float Relief(const Vec2& point, float from_road) const;
  /// 1 on the nearest shore, less in the water.
  float FromWater(const Vec2& point) const;
  void SinkBelowRoad();
  Color Colour(const Vertex& vertex) const;

  const CircuitLayout& layout_;
  const CircuitLook& look_;
  Bounds bounds_;
  Vec2 noise_origin_;
  float water_level_;
  std::vector<float> xs_, zs_, heights_;
};

/// A number that is the same for the same circuit, whatever the session.
std::uint64_t ScenerySeed(const CircuitFile& file);

}  // namespace pelvanto
