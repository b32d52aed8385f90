#pragma once

#include <vector>

#include "menus/shell/componente_menu.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// The choice of tyres: those to start on in the menu before a race, or those for the next pit stop.
class MenuEstrategia : public ComponenteMenu {
 public:
  /// By TipoNeumatico, soft to full wet.
  std::vector<Handle<Image>> array_botones_neumaticos;
  Color color_seleccion, color_normal;
  /// It is the pit-stop panel of a circuit scene, which needs none of the fields below.
  bool escena_carrera = false;

  std::vector<TexturePtr> array_texturas_neumaticos;
  Handle<Image> icono_neumatico_seleccionado;
  Handle<Label> nombre_neumatico_seleccionado;

  void BotonSeleccionNeumaticos(int indice_neumatico);
  /// Settles the choice that the panel opens with.
  void ActualizarNeumaticosInicio();
  void EstablecerHUDNeumaticoSeleccionado(int indice_neumatico);

 private:
  void OnEnable() override { ActualizarNeumaticosInicio(); }
  void ActualizarColoresBotonesSeleccionados();
};

}  // namespace pelvanto
