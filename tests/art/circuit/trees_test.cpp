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

int CardsOf(const Site& site, Finish finish) {
  int cards = 0;
  for (const auto& [key, mesh] : site.batches) {
    if (std::get<Finish>(key) == finish) cards += int(mesh.indices.size() / 6);
  }
  return cards;
}

// Plain scenery plants the same trees, each one card that always faces the eye: there is nothing to cross it with.
TEST(Trees, PlainSceneryPlantsTheSameTreesOnOneCardEach) {
  const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath("CIRCUITO_AUSTRIA")));
  Site full(layout), plain(layout, Scenery::kPlain);
  PlantTrees(full);
  PlantTrees(plain);
  ASSERT_GT(CardsOf(full, Finish::kTreeCrosses), 1000);
  EXPECT_EQ(CardsOf(plain, Finish::kTrees), CardsOf(full, Finish::kTrees));
  EXPECT_EQ(CardsOf(plain, Finish::kBushes), CardsOf(full, Finish::kBushes) / 2);
  EXPECT_EQ(CardsOf(plain, Finish::kTreeCrosses), 0);
  for (const auto& [key, mesh] : plain.batches) {
    ASSERT_TRUE(std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) { return vertex.normal.y == 0; }));
  }
}

}  // namespace
}  // namespace pelvanto
