#pragma once

#include "platform/scene/component.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

class AudioSource;
class ControlMonoplazaIA;
class GestionadorParrilla;

/// One engine sound for the whole field, which follows the nearest computer car. A scene carries either this or a
/// GestionadorSonidosIA.
class GestionSonidoMotorIA : public Component {
 public:
  static constexpr int kNinguno = 100;

  Handle<AudioSource> sonido_motor_ia;
  Handle<GestionadorParrilla> script_gestionador_parrilla;

  /// kNinguno when all are very far away.
  int GetIndiceMonoplazaIAMasCercano() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  Handle<ControlMonoplazaIA> script_coche_ia;
  Corrutina tiempo_calculo_monoplaza_cercano;
};

}  // namespace pelvanto
