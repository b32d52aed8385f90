#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

class SonidoMotor;

/// On the player's car: lowers its engine while the radio speaks. The fades run in real time.
class GestionadorSonidosPlayer : public Component {
 public:
  std::vector<Handle<SonidoMotor>> audios_motor_player;
  float porcentaje_volumen_radio = 0.2f;
  float tiempo_bajada = 0.2f;  ///< s
  float tiempo_subida = 0.5f;  ///< s

  void BajarSonidoMotor(bool b);

 private:
  Routine TransicionVolumenMotor(bool bajar, float duracion);

  RoutineId transicion_ = 0;
  float nivel_ = 1;  // The share of their configured volumes that the engines have now.
};

}  // namespace pelvanto
