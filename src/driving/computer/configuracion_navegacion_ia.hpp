#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// The distances and limits by which a circuit's computer drivers go.
class ConfiguracionNavegacionIA : public Component {
 public:
  // Following a car: the drag begins at the first gap and is full at the emergency one. Metres.
  float distancia_max = 30;
  float distancia_emergencia_conservador = 8;
  float distancia_emergencia_equilibrado = 7;
  float distancia_emergencia_agresivo = 6;
  float drag_max = 2;
  float diferencia_vel_max = 5;  ///< m/s of closing speed at which the drag is full.

  float distancia_carriles = 4;         ///< m
  float velocidad_minima_frenada = 40;  ///< m/s
  float distancia_frenada = 50;         ///< m from a braking point.
  float distancia_minima_punto = 20;    ///< m from a waypoint at which it is reached.

  /// By the overtaking option.
  float GetDistEmergenciaDragAproximacion() const;
  float GetDistanciaEntreCarriles() const { return distancia_carriles; }
  float GetVelocidadMinimaFrenada() const { return velocidad_minima_frenada; }
  float GetDistanciaFrenada() const { return distancia_frenada; }
  float GetDistanciaMinimaPunto() const { return distancia_minima_punto; }

  /// The damping that keeps a car off the one `distancia` metres ahead. Speeds are m/s.
  float DragAproximacion(float distancia, float velocidad, float velocidad_delante) const;
};

}  // namespace pelvanto
