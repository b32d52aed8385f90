/*
 * Measures the car's motion, turns its speed into gear and damping, and times laps and sectors
 * from the driver's checkpoint count. The gear and the speed-based drag both use the last measured
 * speed, so the measurement has to come before them. A checkpoint leads to the sector and lap
 * hooks, which read the clocks before these are reset.
 */
#include "driving/control_coche.hpp"

#include "driving/tyres/adherencia.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "race/checkpoints/creador_posicionadores.hpp"
#include "state/records/piloto.hpp"

namespace pelvanto {
namespace {

constexpr float kDragMinimo = 0.01f;
constexpr float kDragDestrozado = 2;

/// The pass of a lap that ends each sector. The first pass is the start line, so the last is the next lap's first.
constexpr std::array kFinDeSector{4, 7, kNumeroPosicionadores + 1};

}  // namespace

void ControlCoche::MedirMovimiento(const Body& rigidbody) {
  velocidad_rigidbody_vectorial = rigidbody.object().ToLocalDirection(rigidbody.velocity());
  velocidad_rigidbody = glm::length(velocidad_rigidbody_vectorial);
  distancia_recorrida += velocidad_rigidbody * Time::delta();
}

int ControlCoche::ElegirMarcha(std::span<const int> reglajes) {
  velocidad_rigidbody_km_h = velocidad_rigidbody * kMsAKmH;
  // Counts the thresholds reached: with 80, 120 and 160, a speed of 130 km/h gives gear 2.
  return int(std::ranges::count_if(reglajes, [&](int umbral) { return velocidad_rigidbody_km_h >= float(umbral); }));
}

void ControlCoche::AplicarDrag(Body& rigidbody, float drag, bool destrozado) {
  // Speed-based drag is zero at a standstill, where the floor takes over; a wrecked car ignores
  // the drag passed in.
  rigidbody.linear_damping = destrozado ? kDragDestrozado : std::max(drag, kDragMinimo);
}

void ControlCoche::AplicarEmpuje(const Adherencia& adherencia) const {
  for (WheelCollider* rueda : adherencia.array_wheel_colliders) rueda->motor_torque = empuje;
}

bool ControlCoche::Cronometrar() {
  tiempo_crono += Time::delta();
  tiempo_sector += Time::delta();
  if (piloto->contador_posicionadores != contador_vuelta) return false;

  // With 10 checkpoints, for example, lap 1 ends on count 11, and count 12 is then pass 2 of lap
  // 2.
  const int paso = contador_vuelta++ - (lap - 1) * kNumeroPosicionadores;
  if (const auto fin = std::ranges::find(kFinDeSector, paso); fin != kFinDeSector.end()) {
    // The sector hook runs before the lap number goes up, so the last sector is still reported
    // under the lap it belongs to.
    ActualizarDatosSector(int(fin - kFinDeSector.begin()));
    tiempo_sector = 0;
  }
  if (paso == kFinDeSector.back()) {
    piloto->lap_actual = ++lap;
    piloto->tiempo_ultima_vuelta_carrera = tiempo_crono;
    piloto->tiempo_total_carrera += tiempo_crono;
    VueltaCompletada();
    tiempo_crono = 0;
  }
  return true;
}

bool ControlCoche::MejorarTiempoSector(int sector) {
  if (tiempo_sector >= piloto->GetMejorTiempoSector(sector)) return false;
  piloto->SetMejorTiempoSector(sector, tiempo_sector);
  return true;
}

}  // namespace pelvanto
