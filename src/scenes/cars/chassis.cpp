#include "scenes/cars/chassis.hpp"

#include <fmt/core.h>

#include "driving/contacts/limitador_giro.hpp"
#include "driving/track/detector_limite_pista.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/adherencia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/physics/physics.hpp"
#include "scenes/circuit/circuit_world.hpp"
#include "state/constantes.hpp"
#include "state/setup/parametros_coche.hpp"

namespace pelvanto {
namespace {

/// Friction stiffnesses. The wheels spin at full throttle, so traction sets both the acceleration and, against the
/// drag, the top speed; a faster model needs more cornering grip, since all brake at the same waypoints.
struct Grip {
  float traction;
  float cornering;
};

constexpr std::array<Grip, kNumeroModelos> kGripByModel{{
    {1.137f, 5.3f},
    {1.156f, 5.4f},
    {1.111f, 5.2f},
    {1.170f, 5.45f},
    {1.176f, 5.5f},
    {1.177f, 5.5f},
    {1.04f, 4.8f},
    {1.182f, 5.5f},
    {1.143f, 5.35f},
    {1.195f, 5.6f},
    {1.61f, 6.0f},
    {1.04f, 4.8f},
}};

/// With equal grip all round, the tail comes out at full lock.
constexpr float kRearGrip = 1.15f;
/// N, a fifth over a wheel's share of the weight. Banking triples the load, and traction to match would mean 550 km/h.
constexpr float kMostTractionLoad = 1770;

CurvaDeFriccion StandardFriction(const Grip& grip) {
  return {{0.15f, 1.15f, 0.5f, 1, grip.traction}, {0.1f, 1, 0.5f, 0.9f, grip.cornering}};
}

/// Simulation driving's generated laps are five seconds slower, and with this much less traction its races are too.
constexpr float kSimulationTraction = 0.94f;

/// Tyres that let go later, and recover less readily.
CurvaDeFriccion SimulationFriction(const Grip& grip) {
  return {{0.15f, 1.15f, 0.5f, 1, grip.traction * kSimulationTraction}, {0.12f, 1, 0.5f, 0.85f, grip.cornering}};
}

void AddBody(Object& car) {
  Body& body = car.Add<Body>();
  body.mass = 600;
  body.inertia = {1100, 1200, 350};
  body.angular_damping = LimitadorGiro::angular_drag_normal;
  // A crash may spin the car, but neither rolls nor launches it.
  body.max_angular_speed = {1, 5, 1};
  body.max_lift_speed = 1;
}

/// A smooth prism that tapers beyond the axles, so that cars slide off walls and each other.
void AddHull(Object& car) {
  constexpr float kFloor = 0.2f - kCarOriginHeight, kRoof = 0.3f;
  constexpr std::pair<float, float> kHalfWidthAndPlace[] = {
      {0.5f, kCarNose}, {kCarHalfWidth, kWheelbase / 2}, {kCarHalfWidth, -kWheelbase / 2}, {0.6f, kCarTail}};
  ConvexCollider& hull = car.Add<ConvexCollider>();
  hull.material.friction = 0.2f;
  for (const auto& [x, z] : kHalfWidthAndPlace) {
    hull.points.insert(hull.points.end(), {{x, kFloor, z}, {-x, kFloor, z}, {x, kRoof, z}, {-x, kRoof, z}});
  }
}

WheelCollider& AddWheel(Object& car, int index, float cornering) {
  auto& wheel =
      car.AddChild(fmt::format("WheelCollider_{}", index)).SetLocalPosition(WheelCentre(index)).Add<WheelCollider>();
  wheel.radius = kWheelRadius;
  wheel.sideways_grip = cornering * (EsDelantera(index) ? 1 : kRearGrip);
  wheel.most_traction_load = kMostTractionLoad;
  wheel.ground_layers = MaskOf(kRoadLayer) | MaskOf(kOffRoadLayer);
  return wheel;
}

}  // namespace

void AddChassis(Object& car, int model, float cornering) {
  AddBody(car);
  AddHull(car);

  auto& parameters = car.Add<ParametrosCoche>();
  parameters.angulo_giro = 14;
  parameters.velocidad_comienzo_reduccion_giro = 10;
  parameters.divisor_enderezar_direccion = 6;
  parameters.centro_de_masa = {0, -0.55f, 0};  // Any higher and this much grip would tip the car.

  auto& friction = car.Add<Adherencia>();
  for (int i = 0; i < kNumeroRuedas; ++i) friction.array_wheel_colliders[i] = AddWheel(car, i, cornering);
  friction.configuracion_conduccion_arcade = StandardFriction(kGripByModel.at(model));
  friction.configuracion_conduccion_simulacion = SimulationFriction(kGripByModel.at(model));
  friction.sideways_slip_minimo_derrape = 0.045f;  // The tyres protest before they let go.

  car.Add<Neumaticos>();
  car.Add<DetectorSuperficie>();
  car.Add<DetectorLimitePista>();
}

}  // namespace pelvanto
