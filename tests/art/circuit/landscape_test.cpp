#include "art/circuit/landscape.hpp"

#include <gtest/gtest.h>

#include <map>

namespace pelvanto {
namespace {

using Triangle = std::array<Vec3, 3>;

bool HoldsOnMap(const Triangle& triangle, const Vec2& point) {
  const auto side = [&](int i) {
    const Vec2 a = OnMap(triangle[i]), edge = OnMap(triangle[(i + 1) % 3]) - a, to = point - a;
    return edge.x * to.y - edge.y * to.x;
  };
  const float first = side(0), second = side(1), third = side(2);
  return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

/// The fine triangles of the land as drawn, found by where they lie on the map.
class DrawnLand {
 public:
  explicit DrawnLand(const Landscape& landscape) {
    for (const Landscape::Patch& patch : landscape.BuildPatches()) {
      const MeshData& mesh = patch.fine;
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Triangle triangle = {mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                                   mesh.vertices[mesh.indices[i + 2]].position};
        Bounds bounds;
        for (const Vec3& corner : triangle) bounds.Include(corner);
        for (int z = Square(bounds.min.z); z <= Square(bounds.max.z); ++z) {
          for (int x = Square(bounds.min.x); x <= Square(bounds.max.x); ++x) squares_[{x, z}].push_back(triangle);
        }
      }
    }
  }

  /// Corners of one triangle that lie inside an edge of another in the same square of the map, where a crack could
  /// open between them.
  int Cracks(const Vec2& square_at) const {
    constexpr float kNear = 1e-3f;
    const auto square = squares_.find({Square(square_at.x), Square(square_at.y)});
    if (square == squares_.end()) return 0;
    int cracks = 0;
    for (const Triangle& triangle : square->second) {
      for (int i = 0; i < 3; ++i) {
        const Vec3& from = triangle[i];
        const Vec3 edge = triangle[(i + 1) % 3] - from;
        for (const Triangle& other : square->second) {
          cracks += int(std::ranges::count_if(other, [&](const Vec3& corner) {
            const float along = glm::dot(corner - from, edge) / glm::dot(edge, edge);
            return along > kNear && along < 1 - kNear &&
                   glm::length(glm::cross(edge, corner - from)) < kNear * glm::length(edge);
          }));
        }
      }
    }
    return cracks;
  }

  bool Covers(const Vec2& point) const {
    const auto square = squares_.find({Square(point.x), Square(point.y)});
    return square != squares_.end() &&
           std::ranges::any_of(square->second, [&](const Triangle& triangle) { return HoldsOnMap(triangle, point); });
  }

 private:
  static int Square(float at) { return int(std::floor(at / 100)); }

  std::map<std::pair<int, int>, std::vector<Triangle>> squares_;
};

// The land under the road, which the road and the run-off hide, is left out, and so is land that faces away from the
// whole lap; what faces any place the eye may be, beyond the walls, is all there, and where a cell is cut finer its
// neighbours meet it without a crack.
struct LandCase {
  const char* circuit;
  bool open_run_off;  ///< Wide enough between the walls for whole triangles of the land to lie there.
};

class LandscapeDrawn : public testing::TestWithParam<LandCase> {};

TEST_P(LandscapeDrawn, LeavesOutOnlyWhatCannotBeSeen) {
  const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath(GetParam().circuit)));
  const Track& track = layout.track;
  const Landscape landscape(layout, LookOf(layout.file));
  const DrawnLand drawn(landscape);

  if (GetParam().open_run_off) {
    int bare = 0, samples = 0;
    for (int i = 0; i < track.count(); i += 10, ++samples) bare += !drawn.Covers(OnMap(track[i].position));
    EXPECT_GT(bare, samples / 20) << "of " << samples << " places on the road";
  }

  int cracks = 0;
  for (int i = 0; i < track.count(); i += 20) cracks += drawn.Cracks(OnMap(track[i].position));
  EXPECT_EQ(cracks, 0);

  std::vector<Vec3> eyes;
  for (int i = 0; i < track.count(); i += 40) {
    eyes.push_back(track[i].position + kUp);
    for (const Side side : kSides)
      eyes.push_back(track.Point(float(i) * track.spacing(), Sign(side) * track[i].wall[side]) + 4.0f * kUp);
  }
  // By the slope on either side of the point, in case it lies where two triangles meet.
  const auto faces_an_eye = [&](const Vec2& point) {
    constexpr float kStep = 0.1f, kEdgeOn = 0.02f;
    const Vec3 here = landscape.Ground(point);
    return std::ranges::all_of(std::array{kStep, -kStep}, [&](float step) {
      const Vec3 up = Normalized(
          glm::cross(landscape.Ground(point + Vec2(0, step)) - here, landscape.Ground(point + Vec2(step, 0)) - here));
      return std::ranges::any_of(eyes, [&](const Vec3& eye) { return glm::dot(Normalized(eye - here), up) > kEdgeOn; });
    });
  };
  const Bounds& bounds = landscape.bounds();
  int missing = 0, checked = 0;
  for (float z = bounds.min.z - 1500; z < bounds.max.z + 1500; z += 61) {
    for (float x = bounds.min.x - 1500; x < bounds.max.x + 1500; x += 61) {
      const Vec2 point(x, z);
      if (track.Locate(point).beyond_wall < 0.5f || !faces_an_eye(point)) continue;
      ++checked;
      missing += !drawn.Covers(point);
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(missing, 0) << "of " << checked;
}

INSTANTIATE_TEST_SUITE_P(Circuits, LandscapeDrawn,
                         testing::Values(LandCase{"CIRCUITO_AUSTRIA", true}, LandCase{"CIRCUITO_BELGICA", true},
                                         LandCase{"CIRCUITO_MONACO", false}),
                         [](const auto& info) { return std::string(info.param.circuit); });

}  // namespace
}  // namespace pelvanto
