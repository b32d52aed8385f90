#include "art/circuit/trees.hpp"

#include <gtest/gtest.h>

#include "art/circuit/circuit_layout.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

void ExpectSecondCardsWhereCrossed(const CircuitLayout& layout) {
  Site site(layout);
  PlantTrees(site);
  const float reach = BatchingOf(Finish::kTreeCrosses).seen_within;
  int squares = 0;
  for (const auto& [key, mesh] : site.batches) {
    if (std::get<Finish>(key) != Finish::kTreeCrosses) continue;
    ++squares;
    const Vec3 centre = mesh.CalculateBounds().centre();
    for (float distance = 0; distance < layout.track.length; distance += 20) {
      const Vec3 eye = layout.track.Point(distance, 0) + kUp * 1.2f;
      const bool crossed = std::ranges::any_of(mesh.vertices, [&](const Vertex& vertex) {
        const Vec3 upright = vertex.position - Vec3(vertex.normal.x, 0, vertex.normal.z);
        return glm::distance(OnMap(upright), OnMap(eye)) < Material::kCrossedWithin;
      });
      if (crossed) {
        ASSERT_LT(glm::distance(centre, eye), reach) << distance;
      }
    }
  }
  EXPECT_GT(squares, 10);
}

// The second cards of crossed trees are left out where they have shrunk to nothing, and only there: from anywhere on
// the road, a square that holds one still crossed is within the distance that it is drawn to. Belgium is hilly, and in
// China they come nearest to it.
TEST(Trees, TheSecondCardsAreDrawnWhereverTheyMayBeCrossed) {
  for (const char* scene : {"CIRCUITO_BELGICA", "CIRCUITO_CHINA"}) {
    SCOPED_TRACE(scene);
    ExpectSecondCardsWhereCrossed(LayOutCircuit(ReadCircuit(CircuitPath(scene))));
  }
}

}  // namespace
}  // namespace pelvanto
