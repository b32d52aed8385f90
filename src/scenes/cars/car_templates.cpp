/*
 * Assembles whole cars and registers a template for each model and kind of driver. A build
 * function adds the hub and information components, then the chassis, the driving logic and
 * contacts, and last the looks, effects and sounds. That order matters, because later steps look
 * up components and children that earlier ones made.
 */
#include "scenes/cars/car_templates.hpp"

#include <fmt/core.h>

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/detectores_trigger.hpp"
#include "driving/computer/informacion_coche_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/contacts/choque_irreparable.hpp"
#include "driving/contacts/colisionador.hpp"
#include "driving/contacts/colisionador_ia.hpp"
#include "driving/etiquetas.hpp"
#include "driving/pits/gestor_paradas_ia.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/ers.hpp"
#include "driving/player/informacion_coche_player.hpp"
#include "driving/player/rebufo.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/player/rpm.hpp"
#include "multiplayer/cars/gestion_elementos_coche.hpp"
#include "multiplayer/cars/sincronizacion_coche.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/world.hpp"
#include "scenes/cars/car_dressing.hpp"
#include "scenes/cars/car_effects.hpp"
#include "scenes/cars/car_sounds.hpp"
#include "scenes/cars/chassis.hpp"
#include "scenes/kit/theme.hpp"
#include "state/constantes.hpp"

namespace pelvanto {
namespace {

/// Tall enough to see a car over a crest or in a dip.
constexpr float kSensorHeight = 6;

/// A trigger that reaches forwards from `from`.
Object& AddSensor(Object& car, std::string name, float from, float width, float length) {
  Object& sensor = car.AddChild(std::move(name)).SetLocalPosition(kForward * from);
  BoxCollider& volume = sensor.Add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {width, kSensorHeight, length};
  // Half the length ahead, so the near face stays at the object's own place even when the object
  // is scaled. The slipstream trigger starts at 2.6 and ends at 37.6.
  volume.center = kForward * length / 2.0f;
  return sensor;
}

// Finds its targets by name, so it must run after the dressing, effects and sounds have made them.
void AddNetworking(Object& car) {
  car.Add<NetworkObject>();
  car.Add<SincronizacionCoche>();
  auto& own_only = car.Add<GestionElementosCoche>();
  own_only.objetivos_camaras = car.FindChild("ObjetivosCamaras");
  own_only.efectos = car.FindChild("Efectos");
  own_only.sonidos_player = car.FindChild("SonidosPlayer");
  // Only a closed car has the round wheel; the others fall back to the single-seater's.
  Object* round_wheel = car.FindDescendant("VolanteNascarPlayer");
  own_only.volante = round_wheel ? round_wheel : car.FindDescendant("VolanteMonoplazaPlayer");
}

void BuildPlayerCar(Object& car, int model) {
  constexpr float kSlipstreamWidth = 2.5f, kSlipstreamLength = 35;
  car.SetName("Player").SetTag(kTagPlayer);
  car.Add<ReferenciasPlayer>();
  car.Add<InformacionCochePlayer>();
  AddChassis(car, model);

  auto& controller = car.Add<ControlCochePlayer>();
  controller.color_ERS_activado = kit::kAccent;
  controller.color_ERS_desactivado = kit::kPanel;
  car.Add<ERS>();
  car.Add<RPM>();
  car.Add<Rebufo>();
  AddSensor(car, "TriggerRebufo", kCarNose, kSlipstreamWidth, kSlipstreamLength);
  car.Add<Colisionador>();
  car.Add<ChoqueIrreparable>().SetEnabled(false);
  // The dressing is an argument, so the model is complete before the effects are hung on it.
  AddPlayerEffects(car, DressPlayerCar(car, model), model);
  AddPlayerSounds(car, model);
  AddNetworking(car);
}

void BuildComputerCar(Object& car, int model) {
  constexpr float kSideSensorWidth = 10, kSideSensorReach = 4;
  constexpr float kFrontSensorFrom = kCarNose + 1;  // So that a car alongside is not taken for one ahead.
  auto& hub = car.Add<ReferenciasIA>();
  car.Add<InformacionCocheIA>().referencias = hub;
  // A computer driver cannot slow down for a slippery track. With this much it still makes a hairpin on dry tyres in
  // the rain; its pace is set by the braking points, so it gains little otherwise.
  constexpr float kCornering = 1.7f;
  // Multiplies the sideways grip of all four wheels, on top of the rear's own 1.15, so the tail
  // keeps its advantage.
  AddChassis(car, model, kCornering);

  auto& driver = car.Add<ControlMonoplazaIA>();
  driver.referencias = hub;
  driver.indicador = car.AddChild("Indicador").SetActive(false);
  // One metre wide and long, so that the scale the driver sets reads directly as metres.
  driver.detector_frontal = AddSensor(car, "DetectorFrontal", kFrontSensorFrom, 1, 1);  // The driver scales it.
  driver.detector_frontal->Add<DetectorTriggerFrontal>();
  // Starts 4 m behind the origin and is 8 m long, so it covers 4 m fore and aft and 5 m to each
  // side.
  AddSensor(car, "DetectorLateral", -kSideSensorReach, kSideSensorWidth, 2 * kSideSensorReach)
      .Add<DetectorTriggerLateral>();

  car.Add<ColisionadorIA>().referencias = hub;
  car.Add<GestorParadasIA>().referencias = hub;
  AddComputerEffects(car, DressComputerCar(car, model));
  // Comes after the driver component, which the engine sound looks up on the car.
  AddComputerSounds(car, model);
}

// The lambdas hold copies of `build` and `model`, since they run after this call has returned. The
// template calls `build` on the object it is given.
void Register(std::string_view stem, int model, void (*build)(Object&, int)) {
  Resources::Register<Template>(fmt::format("{}{}", stem, model),
                                [=] { return std::make_shared<Template>([=](Object& car) { build(car, model); }); });
}

}  // namespace

void RegisterCarTemplates() {
  // The model number ends the path, as in "Coches_IA/Formula1_IA_3", and also picks the row of the
  // chassis's grip table, which has kNumeroModelos entries.
  for (int model = 0; model < kNumeroModelos; ++model) {
    Register("Coches_Player/Formula1_Player_", model, BuildPlayerCar);
    Register("Coches_IA/Formula1_IA_", model, BuildComputerCar);
  }
}

}  // namespace pelvanto
