#include "scenes/cars/car_model.hpp"

#include <map>

#include "art/cars/car_art.hpp"
#include "driving/computer/control_monoplaza_ia.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

/// What of a computer car is drawn, by the meshes that its renderers draw.
class ComputerCarModel : public EngineFixture {
 protected:
  /// How many of the car's renderers draw each mesh, from `distance` to the player's eye.
  std::map<const Mesh*, int> Drawn(const CarModel& car, float distance, float detail_reach) {
    // As the computer driver's rule shows and hides its detail.
    const bool near = distance <= ControlMonoplazaIA::kDistanciaDetalle;
    for (Object* piece : car.near) piece->SetActive(near);
    for (Object* piece : car.far) piece->SetActive(!near);
    std::map<const Mesh*, int> drawn;
    for (const MeshRenderer* renderer : car.mesh->GetAllInChildren<MeshRenderer>()) {
      if (!renderer->enabled()) continue;
      if (const MeshPtr* mesh = renderer->MeshAt(renderer->model ? distance / detail_reach : distance)) {
        ++drawn[mesh->get()];
      }
    }
    return drawn;
  }
};

TEST_F(ComputerCarModel, ShowsOneModelAtEveryDistanceAndThePlainOneOnlyAtTheLowestLevel) {
  constexpr float kLowestReach = 0.5f;  // The lowest graphics level's Quality::detail_reach.
  for (const int model : {0, 10}) {
    const CarMeshes& meshes = *MeshesOfCar(model);
    const std::map<std::string_view, std::vector<const Mesh*>> kinds{
        {"paint", {meshes.paint.get(), meshes.middle_paint.get(), meshes.far_paint.get(), meshes.plain_paint.get()}},
        {"carbon",
         {meshes.carbon.get(), meshes.middle_carbon.get(), meshes.far_carbon.get(), meshes.plain_carbon.get()}},
        {"shadow", {meshes.contact_shadow.get(), meshes.far_contact_shadow.get(), meshes.plain_contact_shadow.get()}}};
    for (const auto& [afar, reach] : {std::pair(Afar::kFar, 1.0f), {Afar::kPlain, kLowestReach}}) {
      SCOPED_TRACE(testing::Message() << "model " << model << ", " << (afar == Afar::kPlain ? "plain" : "far"));
      const CarModel car = AddComputerModel(world.AddObject("Rival"), model, afar);
      std::map<const Mesh*, int> ever;
      for (float distance = 0.5f; distance <= ControlMonoplazaIA::kDistanciaVisible; distance += 0.5f) {
        const std::map<const Mesh*, int> drawn = Drawn(car, distance, reach);
        for (const auto& [name, kind] : kinds) {
          int count = 0;
          for (const Mesh* mesh : kind) count += drawn.contains(mesh) ? drawn.at(mesh) : 0;
          ASSERT_EQ(count, 1) << name << " at " << distance << " m";
        }
        for (const auto& [mesh, count] : drawn) ++ever[mesh];
      }
      EXPECT_EQ(ever.contains(meshes.plain_paint.get()), afar == Afar::kPlain);
      EXPECT_EQ(ever.contains(meshes.plain_carbon.get()), afar == Afar::kPlain);
      EXPECT_EQ(ever.contains(meshes.plain_contact_shadow.get()), afar == Afar::kPlain);
      // Both keep the far model for a while after the driver's rule shows it.
      EXPECT_EQ(Drawn(car, ControlMonoplazaIA::kDistanciaDetalle + 1, reach).count(meshes.far_paint.get()), 1);
      EXPECT_EQ(Drawn(car, ControlMonoplazaIA::kDistanciaVisible, reach).count(meshes.plain_paint.get()),
                afar == Afar::kPlain);
    }
  }
}

}  // namespace
}  // namespace pelvanto
