/*
 * Builds circuits from their files and probes them with physics rays and with the vertices that
 * are drawn. Load comes first in each test, as it fills `layout` and `parts`, which the checks
 * read. ExpectSolidAndWalledIn asks the colliders about ground and walls, while
 * ExpectNothingOnTheRoad goes through the meshes, so it also finds what has no collider.
 */
#include "scenes/circuit/circuit_world.hpp"

#include "art/circuit/ground.hpp"

#include "platform/physics/physics.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "state/variables_globales.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

class CircuitWorldTest : public EngineFixture {
 protected:
  void Load(const std::string& scene) {
    layout = LayOutCircuit(ReadCircuit(CircuitPath(scene)));
    // The builder runs when the scene is loaded and reads the member `layout`, which therefore has
    // to be filled before.
    world.RegisterScene(scene, [this](World&) { parts = BuildCircuitWorld(world, layout); });
    world.LoadScene(scene);
    Tick();
  }

  std::string TagUnder(const Vec3& point) {
    // The ray starts 1 m above the point and is 1.2 m long, so ground up to 0.2 m below the point
    // still counts.
    const auto hit = world.Use<Physics>().Raycast(point + kUp, -kUp, 1.2f, MaskOf(kRoadLayer) | MaskOf(kOffRoadLayer));
    return hit ? hit->collider->object().tag() : "nothing";
  }

  // A failed ASSERT leaves only this helper, at the first bad distance, and the test goes on to
  // its next check.
  void ExpectSolidAndWalledIn() {
    const Track& track = layout.track;
    for (float distance = 1; distance < track.length; distance += 7) {
      ASSERT_EQ(TagUnder(track.Point(distance, 0.3f)), "Carretera") << distance;
      for (Side side : kSides) {
        const float wall = track.At(distance).wall[side];
        // From 1.5 m inside the wall, the ray outwards should meet it after 1 to 2 m.
        const Vec3 inside = track.Point(distance, Sign(side) * (wall - 1.5f));
        ASSERT_NE(TagUnder(inside), "nothing") << distance;
        const auto hit =
            world.Use<Physics>().Raycast(inside + kUp, track.At(distance).right * Sign(side), 3, MaskOf(kWallLayer));
        ASSERT_TRUE(hit) << distance;
        ASSERT_NEAR(hit->distance, 1.5f, 0.5f) << distance;
      }
    }
    for (const PitBox& box : layout.pit.boxes) EXPECT_EQ(TagUnder(box.stop.position), "CarreteraPitlane");
  }

  void ExpectNothingOnTheRoad() {
    constexpr float kAboveGround = 0.2f, kHeadroom = 4.5f;
    for (const MeshRenderer* renderer : world.FindComponents<MeshRenderer>()) {
      if (!renderer->enabled()) continue;
      for (const Vertex& vertex : renderer->mesh->data().vertices) {
        const Vec3 point = renderer->object().ToWorldPoint(vertex.position);
        const Track::Place place = layout.track.Locate(OnMap(point));
        // Only what stands over the road or within 1 m of its edge matters.
        if (std::abs(place.lateral) > layout.track.half_width + 1) continue;
        // Measured from the road's surface at that place, so that slopes do not count as height.
        const float height = point.y - layout.track.Point(place.distance, place.lateral).y;
        ASSERT_TRUE(height < kAboveGround || height > kHeadroom)
            << renderer->object().name() << " at " << place.distance;
      }
    }
  }

  CircuitLayout layout;
  CircuitWorld parts;
};

using SlowCircuitWorldTest = CircuitWorldTest;

TEST_F(CircuitWorldTest, AustriaIsSolidWalledInAndClear) {
  Load("CIRCUITO_AUSTRIA");
  ExpectSolidAndWalledIn();
  ExpectNothingOnTheRoad();
  EXPECT_EQ(world.Find<MeshRenderer>("MeshCarretera")->material->shading, Shading::kMatte);
  EXPECT_TRUE(world.Find("TorrePitlane") && world.Find("LineasParrilla"));
  EXPECT_FALSE(parts.tunnel);
}

TEST_F(CircuitWorldTest, ThePlayersPitBoxIsFilledInRedAndTheNextIsNot) {
  Load("CIRCUITO_AUSTRIA");
  const auto red_within = [this](const Pose& box) {
    int count = 0;
    for (const MeshRenderer* renderer : world.FindComponents<MeshRenderer>()) {
      for (const Vertex& vertex : renderer->mesh->data().vertices) {
        // Undoing the box's position and then its rotation lets the limits below follow its own
        // axes, whichever way it faces.
        const Vec3 in_box =
            glm::inverse(box.rotation) * (renderer->object().ToWorldPoint(vertex.position) - box.position);
        const bool inside = std::abs(in_box.x) < 1.7f && std::abs(in_box.y) < 0.5f && std::abs(in_box.z) < 3.4f;
        count += inside && vertex.color == Rgba::From(kPlayerBoxPaint);
      }
    }
    return count;
  };
  // The four corners of one rectangle are enough.
  EXPECT_GE(red_within(layout.pit.boxes[0].stop), 4);
  EXPECT_EQ(red_within(layout.pit.boxes[1].stop), 0);
}

TEST_F(CircuitWorldTest, AnOvalInTheRainIsWetAndHasNoGridMarksOrTower) {
  // Set before Load, so that both are in force while the circuit is built.
  VariablesGlobales::es_circuito_nascar = true;
  VariablesGlobales::clima = Clima::lluvioso;
  Load("CIRCUITO_OVALO_1");
  ExpectSolidAndWalledIn();
  EXPECT_EQ(world.Find<MeshRenderer>("MeshCarretera")->material, parts.wet_road);
  EXPECT_FALSE(world.Find("TorrePitlane") || world.Find("LineasParrilla"));
}

TEST_F(SlowCircuitWorldTest, EveryCircuitIsSolidWalledInAndClear) {
  for (const auto& scene : VariablesGlobales::array_nombres_escenas_circuitos) {
    // The checks name only a distance or an object, so the trace tells which circuit failed.
    SCOPED_TRACE(scene);
    Load(std::string(scene));
    ExpectSolidAndWalledIn();
    ExpectNothingOnTheRoad();
  }
}

}  // namespace
}  // namespace pelvanto
