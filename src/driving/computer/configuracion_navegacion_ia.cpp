/*
 * Works out how strongly a computer car is damped behind another, from the gap, the closing speed
 * and the chosen overtaking option.
 */
#include "driving/computer/configuracion_navegacion_ia.hpp"

#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

/// Nobody queues behind a car slower than this, m/s.
constexpr float kVelocidadMinimaDelante = 10;

}  // namespace

float ConfiguracionNavegacionIA::GetDistEmergenciaDragAproximacion() const {
  switch (VariablesGlobalesOpciones::GetAgresividadIASeleccionada()) {
    case 0: return distancia_emergencia_conservador;
    case 1: return distancia_emergencia_equilibrado;
    default: return distancia_emergencia_agresivo;
  }
}

// Inside the emergency gap the closing speed no longer counts. Beyond it two fractions multiply:
// with the default limits and a 7 m emergency gap, 18.5 m behind and closing at 2.5 m/s gives 2 *
// 0.5 * 0.5 = 0.5.
float ConfiguracionNavegacionIA::DragAproximacion(float distancia, float velocidad, float velocidad_delante) const {
  if (velocidad_delante < kVelocidadMinimaDelante || distancia <= 0 || distancia > distancia_max) return 0;
  const float distancia_emergencia = GetDistEmergenciaDragAproximacion();
  if (distancia <= distancia_emergencia) return drag_max;
  return drag_max * InverseLerp(distancia_max, distancia_emergencia, distancia) *
         InverseLerp(0, diferencia_vel_max, velocidad - velocidad_delante);
}

}  // namespace pelvanto
