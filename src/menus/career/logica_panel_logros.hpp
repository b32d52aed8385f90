#pragma once

#include <vector>

#include "menus/shell/componente_menu.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// The pages of achievements, with those still locked greyed out.
class LogicaPanelLogros : public ComponenteMenu {
 public:
  // By page.
  std::vector<Handle<Image>> array_botones_paneles;
  std::vector<Handle<Label>> array_texto_botones_paneles;
  std::vector<Handle<Object>> array_paneles_logros;

  Color color_boton_activado, color_boton_desactivado, color_texto_activado, color_texto_desactivado;
  Color color_texto_puntos_desactivado;
  TexturePtr sprite_logro_bloqueado;

  // By achievement.
  std::vector<Handle<Image>> array_iconos_logros;
  std::vector<Handle<Label>> experiencia_logros, descripcion_logros;

  /// Shows them all as unlocked, and stores nothing.
  bool prueba_todo_desbloqueado = false;

  void BotonesActivarPaneles(int indice_panel);
  void MostraPanel(int indice_panel);

 private:
  void OnCreate() override;
};

}  // namespace pelvanto
