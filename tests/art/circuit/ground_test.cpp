#include "art/circuit/ground.hpp"

#include <gtest/gtest.h>

#include "art/circuit/circuit_layout.hpp"

namespace pelvanto {
namespace {

// Each step of a band starts from the row of vertices that the last one ended with, so that the driver works out one
// vertex a triangle or fewer, not two; a step that does not meet the last, where a kerb begins, has rows of its own.
TEST(Ground, TheStepsOfABandShareTheirRows) {
  const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath("CIRCUITO_AUSTRIA")));
  Site site(layout);
  LayGround(site);
  for (const Finish finish : {Finish::kKerb, Finish::kLawn, Finish::kGravel}) {
    std::size_t vertices = 0, triangles = 0;
    for (const auto& [key, mesh] : site.batches) {
      if (std::get<Finish>(key) != finish) continue;
      vertices += mesh.vertices.size();
      triangles += mesh.indices.size() / 3;
    }
    ASSERT_GT(triangles, 100u) << int(finish);
    EXPECT_LE(double(vertices), 1.1 * double(triangles)) << int(finish);
  }
}

}  // namespace
}  // namespace pelvanto
