#pragma once

#include <array>
#include <string_view>

#include "menus/shell/componente_menu.hpp"
#include "platform/services/links.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

class Coche;
class LogicaEscenaSeleccionCoche;

/// The livery editor: paints each team's car of the model on show, or each driver's on the stock car. Every change is
/// stored and shown at once.
class LogicaPanelEdicionCoche : public ComponenteMenu {
 public:
  /// What the colour buttons paint.
  static constexpr int kCarroceria = 0, kHalo = 1;

  Handle<Label> guitext_titulo_tu_equipo;
  Color color_tu_equipo, color_equipo_ia;
  std::array<Handle<Image>, kNumeroEquipos> array_botones_colores;

  Handle<Label> nombre_equipo, nombre_piloto_1_equipo, nombre_piloto_2_equipo;
  Handle<Image> icono_equipo;
  Handle<Label> nombre_equipo_individual, nombre_piloto_individual;
  Handle<Image> icono_equipo_individual;

  Handle<Object> panel_aviso_textura_incorrecta, panel_edicion_colores, panel_arriba, panel_abajo, panel_ocultar_gui;
  Handle<Object> todo_menu_edicion;
  Handle<Label> imagen_boton_ocultar;
  /// Names in the icon font: while the interface is shown, and while it is hidden.
  std::array<std::string_view, 2> sprites_boton_ocultar;
  Handle<LogicaEscenaSeleccionCoche> script_logica_escena_seleccion_coche;

  void EstablecerPanelEquipo(int indice_equipo, int indice_pareja);
  void ResetearContadores();
  void AbrirPanelAvisos() { MostrarPanel(panel_aviso_textura_incorrecta); }

  void BotonFlechaDerechaEquipo() { Avanzar(1); }
  void BotonFlechaIzquierdaEquipo() { Avanzar(-1); }
  void BotonFlechaDerechaIndividual() { AvanzarCoche(kDerecha); }
  void BotonFlechaIzquierdaIndividual() { AvanzarCoche(kIzquierda); }
  void BotonPanelEdicionColores(int indice_boton);
  void BotonColor(int indice_color);
  void BotonCargarTexturaCarroceria();
  void BotonCargarTexturaHalo();
  void ResetearCarroceriaEquipo();
  void ResetearHaloEquipo();
  /// Closes the colours or the warning.
  void BotonCerrarPaneles();
  void BotonOcultarTodoElGUI();
  void BotonDiscord() { Visitar(Link::kDiscord); }
  void BotonTutorialYouTube() { Visitar(Link::kLiveryTutorial); }

 private:
  static constexpr int kSinDireccion = -1, kIzquierda = 0, kDerecha = 1;

  void OnCreate() override;
  void Avanzar(int equipos);
  void AvanzarCoche(int direccion);
  void CargarTextura(bool es_halo);
  /// Null brings the editor's own panels back.
  void MostrarPanel(const Object* panel);
  void Visitar(Link enlace);
  void Repintar();
  Coche& CocheEnVista() const;

  int indice_partes_a_editar_ = kCarroceria;
  int contador_equipo_ = 0;
  int contador_pareja_ = 0;
  int ultima_direccion_ = kSinDireccion;
  bool gui_oculto_ = false;
};

}  // namespace pelvanto
