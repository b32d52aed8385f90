#include "art/circuit/pit_tower.hpp"

#include <gtest/gtest.h>

#include "art/circuit/buildings.hpp"
#include "art/circuit/circuit_textures.hpp"

namespace pelvanto {
namespace {

// A tower's panes show the windows of the town's facades at the town's size, a storey of the texture to a storey of
// the tower, each pane within one style, and they face out: a pane turned inwards is culled and leaves a hole.
TEST(PitTower, PanesFaceOutAndShowWholeStoreysOfOneStyle) {
  constexpr float kTextureStoreys = 8;
  for (const Roof roof : {Roof::kFlat, Roof::kGables}) {
    CircuitFile file;
    file.roof = roof;
    for (int variant = 0; variant < kPitTowers; ++variant) {
      for (const Scenery scenery : {Scenery::kFull, Scenery::kPlain}) {
        SCOPED_TRACE(testing::Message() << "variant " << variant << (scenery == Scenery::kFull ? "" : ", plain"));
        const MeshData glazing = PitTowerMesh(variant, LookOf(file), scenery).glazing;
        ASSERT_FALSE(glazing.vertices.empty());
        // Each pane is a quad from its bottom left corner, up, across and down.
        for (std::size_t i = 0; i + 3 < glazing.vertices.size(); i += 4) {
          const Vertex &foot = glazing.vertices[i], &top = glazing.vertices[i + 1], &far = glazing.vertices[i + 2];
          const Vec3 middle = (foot.position + far.position) / 2.0f;
          EXPECT_GT(glm::dot(foot.normal, Vec3(middle.x, 0, middle.z)), 0) << "pane " << i / 4;
          const float column = std::floor(foot.uv.x * kFacadeStyles + 1e-4f);
          EXPECT_LE(far.uv.x, (column + 1) / kFacadeStyles + 1e-4f) << "pane " << i / 4;
          EXPECT_NEAR((foot.uv.y - top.uv.y) / (top.position.y - foot.position.y),
                      1 / (kTextureStoreys * kStoreyHeight), 1e-4f)
              << "pane " << i / 4;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pelvanto
