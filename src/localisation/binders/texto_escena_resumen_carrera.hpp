/*
 * Holds the labels of the summary's panels, from practice and qualifying to penalties and rewards.
 */
#pragma once

#include <array>

#include "localisation/texto_escena.hpp"
#include "state/records/piloto.hpp"

namespace pelvanto {

/// The summary. It does not run by itself: the summary calls it before the season moves on to the next circuit.
class TextoEscenaResumenCarrera : public TextoEscena {
 public:
  // A list, as several panels have a button back to the main menu.
  std::vector<Rotulo> guitext_boton_menu_principal;
  Rotulo guitext_titulo_panel_final_campeonato, guitext_recompensa_finalizacion_campeonato,
      guitext_recompensa_ganador_campeonato;
  Rotulo guitex_titulo_carrera, guitext_titulo_panel_penalizaciones, guitext_titulo_panel_pitstops;

  Rotulo guitex_titulo_panel_entrenamiento, guitex_boton_subir_tiempo_vuelta;
  Rotulo guitex_vuelta, guitex_tiempo, guitex_neumaticos, guitex_motor, guitex_transmision, guitex_suspension,
      guitex_aerodinamica;

  Rotulo guitext_titulo_panel_resultado_clasificacion, guitex_piloto;
  // One label per qualifying lap, in lap order; the position gives the number shown.
  std::array<Rotulo, kVueltasClasificacion> guitex_vueltas_clasificacion;

  Rotulo guitext_dinero_conseguido, guitext_dinero_total, guitext_posicion, guitext_puntos, guitext_boton_incidencias;
  Rotulo guitext_piloto_panel_penalizaciones, guitext_tiempo_total_carrera, guitext_salidas_de_pista;
  Rotulo guitext_segundos_penalizacion, guitext_tiempo_total_carrera_tras_penalizaciones;
  Rotulo guitext_titulo_video_recompensa, guitext_informacion_video_recompensa;

  // The same in every language. The circuit's details are appended to it for the heading.
  static constexpr char titulo_pitstops[] = "PITSTOPS";

  void EstablecerTexto() override;

 private:
  // Deliberately empty: it replaces the inherited start-up step, so the texts wait for the
  // summary's own call.
  void OnStart() override {}
  // Writes the headings that depend on mode, difficulty and circuit; EstablecerTexto runs it
  // first.
  void EscribirTitulos();
};

}  // namespace pelvanto
