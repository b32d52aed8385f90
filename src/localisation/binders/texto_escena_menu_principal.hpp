/*
 * Declares the label holders of the main menu and its guide, whose labels are filled by
 * EstablecerTexto.
 */
#pragma once

#include <vector>

#include "localisation/texto_escena.hpp"

namespace pelvanto {

/// The championship's panel on the main menu.
class TextoEscenaCampeonato : public TextoEscena {
 public:
  // The text of guitext_boton_carrera_mundial depends on whether a championship is in progress;
  // the others are fixed.
  Rotulo guitext_titulo_campeonato_del_mundo, guitext_boton_carrera_mundial;
  Rotulo guitext_boton_listado_clasificacion, guitext_boton_clasificacion_constructores;

  void EstablecerTexto() override;
};

/// The rest of the main menu.
class TextoEscenaMenuPrincipal : public TextoEscena {
 public:
  Rotulo guitext_subtitulo_campeonato_del_mundo;
  // Lists, because the same word is repeated on several labels; EscribirEnTodos fills them
  // whatever their number.
  std::vector<Rotulo> guitext_puntos, guitext_posicion;
  Rotulo guitext_boton_coches, guitext_boton_opciones, guitext_boton_equipos;
  Rotulo guitext_boton_carrera_rapida, guitext_boton_torneo, guitext_boton_multijugador, guitext_boton_entrenamiento;
  Rotulo titulo_modo_conduccion_actual;

  void EstablecerTexto() override;
};

/// The guide, each time it is shown.
class TextoPanelInformacionJuego : public TextoEscena {
 public:
  Rotulo guitext_titulo_panel;
  Rotulo guitext_boton_campeonato, guitext_boton_conduccion, guitext_boton_rebufo, guitext_boton_asistencias;
  Rotulo guitext_info_campeonato, guitext_info_conduccion, guitext_info_rebufo;
  Rotulo guitext_info_asistencia_direccion, guitext_info_asistencia_frenado, guitext_info_asistencias;

  void EstablecerTexto() override;

 private:
  // Writes the texts again on each enabling, so any that changed in TextoJuego while the guide was
  // hidden are up to date when it opens.
  void OnEnable() override { EstablecerTexto(); }
};

}  // namespace pelvanto
