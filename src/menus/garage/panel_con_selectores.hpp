#pragma once

#include <vector>

#include "menus/shell/componente_menu.hpp"
#include "platform/ui/image.hpp"

namespace pelvanto {

class LogicaEscenaSeleccionCoche;

/// The base of the garage's panels that show one central panel at a time, each with a selector button.
class PanelConSelectores : public ComponenteMenu {
 public:
  std::vector<Handle<Object>> array_paneles_centrales;
  std::vector<Handle<Image>> array_botones_activar_panel_central;
  Color color_boton_panel_activado, color_boton_panel_desactivado;
  /// Empty in a race.
  Handle<LogicaEscenaSeleccionCoche> script_logica_escena_seleccion_coche;

 protected:
  void Seleccionar(int indice) {
    for (int i = 0; i < int(array_paneles_centrales.size()); ++i) {
      array_paneles_centrales[i]->SetActive(i == indice);
      array_botones_activar_panel_central[i]->color =
          i == indice ? color_boton_panel_activado : color_boton_panel_desactivado;
    }
  }
};

}  // namespace pelvanto
