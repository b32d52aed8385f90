#include "platform/physics/height_grid.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace pelvanto {
namespace {

TEST(HeightGrid, MissesABoxOnlyWhenNoGrownTriangleCanMeetIt) {
  // A ramp that climbs from 0 to 2 m over its 10 m, and far off a flat square 50 m up.
  const std::vector<Vec3> vertices = {{0, 0, 0},      {10, 0, 0},     {0, 2, 10},    {100, 50, 100},
                                      {110, 50, 100}, {110, 50, 110}, {100, 50, 110}};
  const std::vector<int> indices = {0, 1, 2, 3, 4, 5, 3, 5, 6};
  const HeightGrid grid(vertices, indices, Vec3(0.1f));

  struct Case {
    Vec3 min, max;
    bool misses;
  };
  const Case cases[] = {
      {{2, 2.11f, 8}, {4, 3, 9.5f}, true},   // Over the top of the ramp, beyond its slack.
      {{2, 2.05f, 8}, {4, 3, 9.5f}, false},  // Within its slack.
      {{2, -3, 2}, {4, -0.11f, 4}, true},    // Beneath it.
      {{2, 49.5f, 2}, {4, 50.5f, 4}, true},  // At the square's height, but over the ramp.
      {{104, 49.5f, 104}, {106, 50, 106}, false},
      {{300, 0, 300}, {302, 1, 302}, true},  // Beyond the grid.
      {{-1, 0.5f, 30}, {12, 1, 32}, true},   // Between the two, where no triangle lies.
      {{0, 60, 0}, {110, 61, 110}, false},   // Too wide to tell.
      {{2, std::numeric_limits<float>::quiet_NaN(), 2}, {4, 1, 4}, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(grid.Misses(each.min, each.max), each.misses) << each.min.x << " " << each.min.y << " " << each.min.z;
  }
}

}  // namespace
}  // namespace pelvanto
