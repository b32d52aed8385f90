#include "art/circuit/site.hpp"

#include <gtest/gtest.h>

#include "art/circuit/ground.hpp"
#include "art/circuit/pit_building.hpp"
#include "art/circuit/trackside.hpp"

namespace pelvanto {
namespace {

// A square of small things is drawn while the eye is within its reach of the middle of what it holds. Plain scenery
// draws them nearer, but still wherever one of them is near enough to be a few pixels across from the road.
TEST(Site, SmallThingsAreDrawnWhereverTheyAreNearTheEye) {
  const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath("CIRCUITO_AUSTRIA")));
  constexpr std::pair<Scenery, float> kNearWithin[] = {{Scenery::kFull, 400}, {Scenery::kPlain, 250}};
  for (const auto& [scenery, near] : kNearWithin) {
    Site site(layout, scenery);
    LayGround(site);
    BuildPits(site);
    BuildTrackside(site);
    int squares = 0;
    for (const auto& [key, mesh] : site.batches) {
      const Finish finish = std::get<Finish>(key);
      if (finish != Finish::kPlain && finish != Finish::kKerb && finish != Finish::kPaint) continue;
      ++squares;
      const Vec3 centre = mesh.CalculateBounds().centre();
      const float reach = BatchingOf(finish, scenery).seen_within;
      for (float distance = 0; distance < layout.track.length; distance += 20) {
        const Vec3 eye = layout.track.Point(distance, 0) + kUp * 1.2f;
        const bool seen = std::ranges::any_of(mesh.vertices, [&, near = near](const Vertex& vertex) {
          return glm::distance(vertex.position, eye) < near;
        });
        if (seen) {
          ASSERT_LT(glm::distance(centre, eye), reach) << int(scenery) << " " << int(finish) << " " << distance;
        }
      }
    }
    EXPECT_GT(squares, 10) << int(scenery);
  }
}

}  // namespace
}  // namespace pelvanto
