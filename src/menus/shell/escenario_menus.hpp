#pragma once

#include <vector>

#include "platform/render/environment.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

// The components of the three-dimensional set behind the menus.

/// Carries the menu camera's pose from one scene to the next.
class MantenerRotacionPosicionEntreEscenas : public Component {
 private:
  void OnStart() override;
  void OnLateFrame() override;
};

/// Lights a menu scene. Its light is the object "Luz_1".
class ConfiguradorRenderSettingMenus : public Component {
 public:
  Color iluminacion_color_despejado = kWhite;
  Color color_niebla_despejado = kBlack;
  float intensidad_luz_despejado = 1;
  bool desactivar_niebla = false;
  Sky skybox;

 private:
  void OnStart() override;
};

/// Shows the selected car model and hides the others.
class EstablecerCocheMostradoMenu : public Component {
 public:
  /// By model.
  std::vector<Handle<Object>> array_coches;

 private:
  void OnCreate() override;
};

}  // namespace pelvanto
