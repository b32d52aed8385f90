/*
 * Holds the labels of the options screen, which EstablecerTexto fills together.
 */
#pragma once

#include "localisation/texto_escena.hpp"

namespace pelvanto {

/// The options screen, which has it run again when the language changes.
class TextoEscenaOpciones : public TextoEscena {
 public:
  Rotulo titulo_menu;
  // The buttons that lead to the groups of options.
  Rotulo titulo_boton_general, titulo_boton_opciones_carrera, titulo_boton_dificultad, titulo_boton_graficos,
      titulo_boton_camara;
  Rotulo titulo_conduccion, titulo_vueltas, titulo_carrera_clasificacion, titulo_clima, titulo_horario,
      titulo_forzar_lluvia, titulo_team_radio;
  // The two difficulty labels get joined texts, one for the championship and one for the quick
  // race.
  Rotulo titulo_dificultad_campeonato, titulo_dificultad_carrera_rapida, titulo_adelantamiento_ia,
      titulo_resistencia_coche, titulo_limites_de_pista;
  Rotulo titulo_nivel_grafico, titulo_fps, titulo_idioma, titulo_sonido;
  Rotulo titulo_ajustes_fov, titulo_fov_dinamico, titulo_efecto_cockpit;
  // "Standard" in these names is the arcade driving model: these labels receive the arcade texts.
  Rotulo titulo_panelconduccion_standard, titulo_panel_conduccion_simulacion, info_conduccion_standard,
      info_conduccion_simulacion;

  void EstablecerTexto() override;
};

}  // namespace pelvanto
