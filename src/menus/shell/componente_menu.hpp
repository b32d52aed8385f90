#pragma once

#include <string_view>

#include "platform/scene/component.hpp"

namespace pelvanto {

class AudioSource;

/// The base of the components that answer menu buttons.
class ComponenteMenu : public Component {
 public:
  /// Left empty, it is found on "SonidoPulsacion".
  Handle<AudioSource> sonido_boton;

 protected:
  /// Plays the click.
  void Pulsar();
  /// Plays the click, and changes scene once it has been heard.
  void IrA(std::string_view escena);
};

}  // namespace pelvanto
