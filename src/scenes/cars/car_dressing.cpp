/*
 * Hangs a model on a car and hands its meshes, materials and mirrors to the components that paint
 * or switch them. The model comes first, because the CarModel it yields supplies nearly all that
 * is wired up afterwards. Components fetched with Get, such as DetectorSuperficie, must already be
 * on the car. The CarModel is returned so that the effects can be attached to the same parts.
 */
#include "scenes/cars/car_dressing.hpp"

#include "art/cars/wheel.hpp"
#include "art/hud/tyre_icons.hpp"
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/track/detector_superficie.hpp"
#include "presentation/cameras/gestion_retrovisores.hpp"
#include "presentation/cars/material_coche_escena_juego.hpp"
#include "presentation/cars/material_neumaticos_ia.hpp"
#include "presentation/cars/material_neumaticos_player.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "scenes/cars/cockpit_model.hpp"

namespace pelvanto {
namespace {

// Slot i gets the texture of compound i, so the length of the array decides how many compounds are
// fetched.
void FillByCompound(std::span<TexturePtr> textures, TexturePtr (*texture)(int compound)) {
  for (int i = 0; TexturePtr & slot : textures) slot = texture(i++);
}

}  // namespace

CarModel DressPlayerCar(Object& car, int model) {
  CarModel looks = AddPlayerModel(car, model, SavedGrain());
  car.Get<DetectorSuperficie>()->sombra = looks.shadow;

  auto& livery = car.Add<MaterialCocheEscenaJuego>();
  livery.material_carroceria = looks.body->material;
  livery.material_halo = looks.halo ? looks.halo->material : nullptr;
  livery.material_casco = looks.helmet_shell->material;
  livery.material_ropa = looks.cockpit.suit;

  auto& tyres = car.Add<MaterialNeumaticosPlayer>();
  // One wheel is enough: AddWheels gives all four tyres the same material, so a change to it shows
  // on each of them.
  tyres.material_neumatico = looks.wheels[0].tyre->material;
  FillByCompound(tyres.array_texturas_originales, TyreTexture);
  tyres.array_texturas_normal_map = {TreadNormalMap(Tread::kSlick), TreadNormalMap(Tread::kIntermediate),
                                     TreadNormalMap(Tread::kWet)};

  auto& mirrors = car.Add<GestionRetrovisores>();
  mirrors.retrovisores_HIGH = looks.cockpit.live_mirrors;
  mirrors.retrovisores_LOW = looks.cockpit.plain_mirrors;
  mirrors.camara_retrovisores = looks.cockpit.mirror_camera;
  return looks;
}

CarModel DressComputerCar(Object& car, int model) {
  CarModel looks = AddComputerModel(car, model, SavedLevelIsLowest() ? Afar::kPlain : Afar::kFar);
  car.Get<DetectorSuperficie>()->sombra = looks.shadow;

  auto& driver = *car.Get<ControlMonoplazaIA>();
  driver.grupo_mesh = looks.mesh;
  // The far pieces start inactive, so the near ones are what shows until the driver's rules switch
  // them.
  driver.array_elementos_coche_cerca = looks.near;
  driver.array_elementos_coche_lejos = looks.far;

  auto& tyres = car.Add<MaterialNeumaticosIA>();
  tyres.material_neumatico_ia = looks.wheels[0].tyre->material;
  FillByCompound(tyres.array_texturas_originales_ia, TyreTexture);
  FillByCompound(tyres.array_sprites_neumaticos_hud_ia, TyreIcon);

  // Sits on the mesh object and not on the car, so it is handed the car's references.
  auto& fitter = looks.mesh->Add<AsignadorMaterialNeumaticosIA>();
  fitter.referencias = car.Get<ReferenciasIA>();
  for (const WheelModel& wheel : looks.wheels) fitter.array_renderer_neumaticos.push_back(wheel.tyre);
  return looks;
}

}  // namespace pelvanto
