#include "art/circuit/buildings.hpp"

#include <gtest/gtest.h>

namespace pelvanto {
namespace {

// A wall of the town reaches below the land all along its foot, or a hillside would show a gap under it, but no deeper
// than it must: what lies under the land is shaded before the land, drawn last, hides it. Its windows stay the same
// size however far down it starts.
TEST(Buildings, WallsReachJustBelowTheLand) {
  const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath("CIRCUITO_MONACO")));
  Site site(layout);
  BuildTown(site);
  int panels = 0;
  double depth = 0;
  std::optional<float> texture_rate;
  for (const auto& [key, mesh] : site.batches) {
    if (std::get<Finish>(key) != Finish::kFacade) continue;
    // Each panel is a quad from its bottom left corner, up, across and down.
    for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
      const Vertex &foot = mesh.vertices[i], &top = mesh.vertices[i + 1], &other_foot = mesh.vertices[i + 3];
      const float rate = (foot.uv.y - top.uv.y) / (top.position.y - foot.position.y);
      if (!texture_rate) texture_rate = rate;
      EXPECT_NEAR(rate, *texture_rate, 1e-4f);

      float lowest = kInfinity, highest = -kInfinity;
      for (float along = 0; along <= 1; along += 0.02f) {
        const float land = site.landscape.Height(OnMap(Lerp(foot.position, other_foot.position, along)));
        lowest = std::min(lowest, land);
        highest = std::max(highest, land);
      }
      if (foot.position.y > highest) continue;  // It stands on a lower block.
      ++panels;
      EXPECT_LT(foot.position.y, lowest) << "at " << foot.position.x << ", " << foot.position.z;
      depth += lowest - foot.position.y;
    }
  }
  ASSERT_GT(panels, 1000);
  EXPECT_LT(depth / panels, 5);  // 13.5 m when every wall had the same footing.
}

}  // namespace
}  // namespace pelvanto
