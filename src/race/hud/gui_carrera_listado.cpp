// The HUD's standings panel.

#include "driving/tyres/neumaticos.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/hud/gui_carrera.hpp"
#include "state/cronometro.hpp"
#include "state/herramientas.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

constexpr std::string_view texto_lider = "Leader";
constexpr std::string_view texto_gap_erroneo = "---";
constexpr float kOpacidadSinTiempo = 0.4f;

// In a race the compound is read from the tyres fitted to each car, so it follows pit stops.
// Otherwise the player's comes from the selection and the computer drivers' from the chosen car
// and the weather, with no driver passed in.
TipoNeumatico NeumaticoDe(const Piloto& piloto, TipoListado tipo) {
  if (tipo == TipoListado::Carrera) {
    return Referencias::script_gestionador_parrilla->array_scripts_neumaticos.at(piloto.indice_piloto)
        ->neumaticos_montados;
  }
  if (piloto.indice_piloto == 0) return VariablesGlobalesCoches::neumaticos_seleccionados;
  return Piloto::GetNeumaticosClasificacionIA(Referencias::coche_seleccionado, VariablesGlobales::clima,
                                              VariablesGlobales::lloviendo);
}

}  // namespace

void GUICarrera::EstablecerListadoDatos(TipoListado tipo) {
  // A change in the standings is written at once; without one, the rows are rewritten only when
  // the period has elapsed.
  if (!HayCambiosEnListado() && !corrutina_listado_.Esperar(kPeriodoListado)) return;
  // A hidden panel is skipped before any copy is updated, so changes made in the meantime still
  // count as pending when it returns.
  if (panel_listado_tiempos->alpha != 1) return;
  for (const Piloto& piloto : VariablesGlobales::array_pilotos) EscribirFila(piloto, tipo);
  // This has to follow the whole loop, because it compares rows that are filled in driver order
  // and not in table order.
  if (modo_gap_) VerificarGAPsErroneos();
}

bool GUICarrera::HayCambiosEnListado() const {
  return std::ranges::any_of(VariablesGlobales::array_pilotos, [this](const Piloto& piloto) {
    const CopiaPiloto& copia = copias_pilotos_[piloto.indice_piloto];
    return piloto.lap_actual != copia.vuelta || piloto.posicion_carrera != copia.posicion ||
           piloto.tiempo_gap != copia.gap;
  });
}

void GUICarrera::EscribirFila(const Piloto& piloto, TipoListado tipo) {
  const bool carrera = tipo == TipoListado::Carrera;
  // The position is the zero-based row, so drivers need distinct positions or one overwrites
  // another.
  const int fila = carrera ? piloto.posicion_carrera : piloto.posicion_clasificacion;
  if (carrera) copias_pilotos_[piloto.indice_piloto] = {piloto.lap_actual, piloto.posicion_carrera, piloto.tiempo_gap};

  // at() checks the row here; the unchecked accesses to the other columns rely on it.
  array_neumaticos_listado.at(fila)->texture = array_texturas_tipo_neumatico_montado.at(int(NeumaticoDe(piloto, tipo)));
  array_textos_listado_nombres[fila]->SetText(EscapeMarkup(piloto.nombre_piloto_adbreviado));
  array_iconos_equipo_listado[fila]->texture = VariablesGlobales::array_equipos[piloto.indice_equipo].icono_equipo;

  Label& tiempo = *array_textos_listado_tiempos[fila];
  const float clasificacion = piloto.mejor_tiempo_clasificacion_piloto;
  if (modo_gap_) {
    // Row 0 is stored too, although it displays the leader text, since the gap check starts from
    // it.
    array_gap_comprobacion_[fila] = carrera ? piloto.tiempo_gap : clasificacion;
    tiempo.SetText(fila == 0 ? texto_lider : VariablesGlobales::ObtenerGapFormateado(array_gap_comprobacion_[fila]));
  } else {
    tiempo.SetText(Cronometro::FormatearTiempo(carrera ? piloto.tiempo_ultima_vuelta_carrera : clasificacion));
  }

  const bool es_player = piloto.indice_piloto == 0;
  tiempo.color = array_textos_listado_posiciones[fila]->color = array_textos_listado_nombres[fila]->color =
      es_player ? color_texto_casilla_player : color_texto_listado_ia;
  // This compares the text just written, so it must come after SetText. It also follows the colour
  // assignment, which would otherwise restore the alpha; only the time is dimmed, not the name or
  // position.
  if (!es_player && tiempo.text() == Cronometro::texto_no_time) tiempo.color.a = kOpacidadSinTiempo;
  array_fondos_listado_tiempos[fila]->color = es_player ? color_listado_player : color_listado_ia;
  array_fondos_listado_tiempos[fila]->SetEnabled(es_player);
}

// Gaps are measured at different checkpoints, so for a moment one can be smaller than that of a car ahead.
void GUICarrera::VerificarGAPsErroneos() {
  // With gaps 0, 3.2, 2.9 and 4.0, row 2 shows dashes because 2.9 is below 3.2. The reference
  // stays at 3.2, so row 3 is judged against the last plausible gap. A negative reference is not
  // compared, and the next row replaces it.
  float gap_superior = array_gap_comprobacion_[0];
  for (int fila = 1; fila < kNumeroPilotos; ++fila) {
    if (gap_superior >= 0 && array_gap_comprobacion_[fila] < gap_superior) {
      array_textos_listado_tiempos[fila]->SetText(texto_gap_erroneo);
    } else {
      gap_superior = array_gap_comprobacion_[fila];
    }
  }
}

void GUICarrera::CambiarModoListado() {
  modo_gap_ = !modo_gap_;
  // Filling the timer makes the next call rewrite the rows in the new mode instead of waiting out
  // the period.
  corrutina_listado_.tiempo_actual = kPeriodoListado;
}

void GUICarrera::BotonOcultarPanelListado() {
  // Full alpha means the panel is showing, so this press hides it. The same flag picks the button
  // sprite: 1 once hidden, 0 once shown.
  const bool ocultar = panel_listado_tiempos->alpha == 1;
  Herramientas::OcultarCanvas(*panel_listado_tiempos, ocultar);
  boton_ocultar_panel_listado_tiempos->texture = sprite_boton_ocultar_listado_oculto[ocultar];
  corrutina_listado_.tiempo_actual = kPeriodoListado;  // It must not come back stale.
}

}  // namespace pelvanto
