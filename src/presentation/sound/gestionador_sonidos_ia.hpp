#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

class SonidoMotorIA;

inline constexpr char kTagSonidoMotorIA[] = "SonidoMotorIA";

/// Plays the engines of the computer cars that are within earshot. A faster car is heard from further away.
class GestionadorSonidosIA : public Component {
 public:
  float distancia_minima = 20;  ///< m, at rest
  float distancia_maxima = 50;  ///< m, from `velocidad_maxima` on
  float velocidad_maxima = 90;  ///< m/s
  float exponente_distancia = 2;

  float DistanciaAudible(float velocidad) const;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Handle<SonidoMotorIA>> array_scripts_sonidos_ia_;
};

}  // namespace pelvanto
