#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// The short scene that every way out of play passes through. It restores time, sound and the menus' music.
class EscenaIntermediaIntersticial : public Component {
 private:
  void OnCreate() override;
  Routine Iniciar();
};

}  // namespace pelvanto
