#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace pelvanto {

class Camera;

/// Keeps the mini-map's overhead camera in its rectangle near the top of the screen.
class MiniMap : public Component {
 public:
  static constexpr float kAlcance = 75;       ///< m from the middle of the map to its top.
  static constexpr float kProporcion = 1.2f;  ///< Width to height.

  Handle<Camera> camara;
  float margen_superior = 1.1f;  ///< From the top of the screen, in heights of the map.

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// A marker that follows one car on the mini-map. The player's also turns with the car.
class ObjetoMiniMap : public Component {
 public:
  std::string TagObjetivo;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Orientar();

  Handle<Object> target_;
  bool es_player_ = false;
};

}  // namespace pelvanto
