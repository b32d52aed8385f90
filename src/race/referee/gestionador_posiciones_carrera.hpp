#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

class Piloto;

/// The order of a race and its gaps, from the cars' checkpoint passes, and its final classification.
class GestionadorPosicionesCarrera : public Component {
 public:
  /// One pass of that driver's car.
  static void ActualizarPosicionesCoches(std::string_view tag_piloto);
  /// Once the player has finished: estimates the times of those still racing, adds the penalties and sorts the field.
  static Routine ReposicionadoPorPenalizacion();
  /// Computer drivers cannot learn to keep to the track, so a high count of theirs is drawn afresh, lower.
  static int EstablecerPenalizacionesIASegunVueltasCarrera(int limites);

 private:
  void OnStart() override;

  static void GestionarGAP(Piloto& piloto);
  static void ComprobarRadioCambioPosicion();
  static void ComprobarRadioGapDelante();
  static void ComprobarRadioGapDetras(const Piloto& piloto_ia, float tiempo_actual);

  static inline int posicion_player_anterior_ = -1;
  /// On the race clock; entry k is pass k + 1.
  static inline std::vector<float> tiempos_paso_player_;
};

}  // namespace pelvanto
