#include "rig/lib/portrait.hpp"

#include <fmt/core.h>

#include "art/cars/car_art.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/environment.hpp"
#include "presentation/cars/libreas.hpp"
#include "rig/lib/session.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/cars/chassis.hpp"
#include "scenes/cars/cockpit_model.hpp"
#include "scenes/cars/driver_model.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto::rig {
namespace {

struct View {
  std::string_view name;
  Vec3 eye, target;
  float field_of_view;
  int race_view = 0;  ///< Above 0 it is that cockpit view instead.
};

const Vec3 kDriversPlace{40, 0, 0};
const Vec3 kFieldsPlace{-170, 0, 100};
const View kViews[] = {
    {"teams", kFieldsPlace + Vec3(0, 1.75f, -30), kFieldsPlace, 30},
    {"front", {4.6f, 1.9f, 6}, {0, 0.3f, 0.35f}, 22},
    {"rear", {-4.4f, 2, -6}, {0, 0.4f, -0.3f}, 22},
    {"chase", {0, 1.75f, -4.6f}, {0, 0.5f, -0.6f}, 36},
    {"side", {12, 0.9f, 0.2f}, {0, 0.5f, 0.2f}, 15},
    {"top", {2, 12, 0.2f}, {0, 0.3f, 0.2f}, 15},
    {"close", {1.5f, 1.5f, 1.7f}, {0, 0.6f, 0.1f}, 30},
    {"cockpit0", {}, {}, 60, 2},
    {"cockpit1", {}, {}, 60, 3},
    {"cockpit2", {}, {}, 60, 4},
    {"driver", kDriversPlace + Vec3(1.5f, 1.4f, 5), kDriversPlace + kUp * 1.02f, 24},
};

void AddStage(World& world, bool studio) {
  Environment& environment = world.Use<Environment>();
  if (studio) environment.lighting = Lighting::Studio();
  environment.quality.shadow_distance = 16;
  world.AddObject("Sun").SetRotation(FromEuler(48, -115, 0)).Add<Light>();
  MeshData ground;
  Sculptor(ground).Box(-kUp, {400, 1, 400}, Color::Hex(studio ? 0x303238 : 0x66686C));
  world.AddObject("Ground").Add<MeshRenderer>(MakeMesh(ground), MakeMaterial(Shading::kMatte)).casts_shadows = false;
}

void AddDrivers(World& world, int team) {
  for (const int i : {0, 1}) {
    Object& stand = world.AddObject("Driver").SetPosition(kDriversPlace + kRight * (0.6f - 1.2f * float(i)));
    const DriverModel driver = AddDriverModel(stand, Stance(i));
    PintarRopa(*driver.suit, VariablesGlobales::array_pilotos.at(2 * team + i));
    PintarCasco(*driver.helmet, VariablesGlobales::array_pilotos.at(2 * team + i));
  }
}

void Paint(const CarModel& car, int model, int team) {
  const Coche& livery =
      VariablesGlobalesCoches::array_coches_modelo.at(model).at(model == kModeloNascar ? 2 * team : team);
  PintarCarroceria(*car.body->material, livery);
  if (car.halo) PintarHalo(*car.halo->material, livery);
  PintarCasco(*car.helmet_shell->material, VariablesGlobales::array_pilotos.at(2 * team));
  if (car.cockpit.suit) PintarRopa(*car.cockpit.suit, VariablesGlobales::array_pilotos.at(2 * team));
}

/// A row of the far model, one for each team.
void AddField(World& world, int model) {
  constexpr int kMiddleTeam = kNumeroEquipos / 2;
  for (int team = 0; team < kNumeroEquipos; ++team) {
    const Vec3 place(2.6f * float(team - kMiddleTeam), kCarOriginHeight, 0);
    const CarModel car = AddComputerModel(world.AddObject("Rival").SetPosition(kFieldsPlace + place), model);
    Paint(car, model, team);
    for (Object* piece : car.near) piece->SetActive(false);
    for (Object* piece : car.far) piece->SetActive(true);
  }
}

}  // namespace

Report Portrait(const Options& options, const PortraitOptions& portrait) {
  Session session(options, Session::Picture::kOffscreen);
  std::filesystem::create_directories(portrait.out);
  Report pictures = Report::array();
  for (int model = options.car.value_or(0); model <= options.car.value_or(kNumeroModelos - 1); ++model) {
    CarModel car;
    Handle<Camera> camera;
    const std::string scene = fmt::format("Portrait {}", model);
    session.world().RegisterScene(scene, [&](World& world) {
      const int team = options.car ? portrait.team : (portrait.team + model) % kNumeroEquipos;
      AddStage(world, portrait.studio);
      AddDrivers(world, team);
      AddField(world, model);
      car = AddPlayerModel(world.AddObject("Car").SetPosition(kUp * kCarOriginHeight), model, SavedGrain());
      Paint(car, model, team);
      camera = world.AddObject("Eye").Add<Camera>();
    });
    session.Load(scene);

    for (const View& view : kViews) {
      if (!portrait.views.empty() && portrait.views.find(view.name) == std::string::npos) continue;
      camera->field_of_view = view.field_of_view;
      camera->near_plane = view.race_view == 4 ? 0.05f : 0.1f;
      if (view.race_view > 0) {
        camera->object().SetPose(car.cockpit.view_points.at(view.race_view)->pose());
      } else {
        camera->object().SetPosition(view.eye).LookAt(view.target);
      }
      session.Tick();
      pictures.push_back(fmt::format("{}/{:02}-{}.png", portrait.out, model, view.name));
      session.SavePicture(pictures.back().get<std::string>());
    }
  }
  return {{"pictures", pictures}, {"log_errors", session.log_errors()}};
}

}  // namespace pelvanto::rig
