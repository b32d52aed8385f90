#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

// Both act once, when the scene loads: the lamps are lit at night and in rainy weather.

class GestionadorFocosCircuito : public Component {
 public:
  Handle<Object> luces;

 private:
  void OnCreate() override;
};

class GestionadorLucesCircuito : public Component {
 public:
  Handle<Object> focos_apagados;
  Handle<Object> focos_encendidos;

 private:
  void OnCreate() override;
};

}  // namespace pelvanto
