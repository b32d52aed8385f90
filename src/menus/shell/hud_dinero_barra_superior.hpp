#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class AudioSource;
class Label;

/// The balance in the top bar.
class HUDDineroBarraSuperior : public Component {
 public:
  Handle<Label> texto_creditos;
  Handle<AudioSource> sonido_cajero;

  void EstablecerTextoCreditos();
  /// After the balance has changed: rings the till too.
  void ActualizarHUDCreditos();

 private:
  void OnCreate() override;
  void OnStart() override { EstablecerTextoCreditos(); }
};

}  // namespace pelvanto
