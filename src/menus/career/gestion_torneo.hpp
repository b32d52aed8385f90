#pragma once

#include <array>

#include "menus/shell/componente_menu.hpp"
#include "menus/shell/escenas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

template <class T>
using PorCarreraTorneo = std::array<Handle<T>, kCarrerasTorneo>;

/// The tournament's five races, and the way to its standings and to its next race.
class GestionTorneo : public ComponenteMenu {
 public:
  Handle<Object> panel_principal, panel_listado_clsificacion_torneo, barra_superior;
  PorCarreraTorneo<Label> array_nombres_circuitos;
  PorCarreraTorneo<Label> array_textos_posicion_carrera;
  PorCarreraTorneo<Object> array_iconos_carrera_actual;
  PorCarreraTorneo<Label> array_nombres_circuitos_listado_clasificacion;

  void BotonContinuarTorneo() { IrA(escenas::kMenuCarrera); }
  void BotonAbrirPanelClasificacionTorneo() { MostrarClasificacion(true); }
  void BotonCerrarPanelClasificacionTorneo() { MostrarClasificacion(false); }

 private:
  void OnCreate() override;
  void EstablecerDatosPaneles();
  void ActivarIconoCarreraActual();
  void MostrarClasificacion(bool visible);
};

/// Colours the panels of the races that have been reached, and dims the later ones.
class PanelesTorneo : public Component {
 public:
  PorCarreraTorneo<Image> array_fondos_paneles, array_fondos_titulos, array_fondos_nombres, array_fondos_posiciones;
  Color color_fondos_paneles_activado, color_fondos_paneles_desactivado;
  Color color_fondos_titulos_activado, color_fondos_titulos_desactivado;
  Color color_fondos_nombres_activado, color_fondos_nombres_desactivado;
  Color color_fondos_posiciones_activado, color_fondos_posiciones_desactivado;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
