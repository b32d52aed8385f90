/*
 * Runs the pause menu and applies driving settings while a race is in progress. Opening it loads
 * the saved settings into the widgets and disables the driving controls, and continuing undoes
 * that. Each change is stored, passed on to the running scene and then reflected in the menu.
 * Abandoning first continues, so time and controls are restored on every path out; in multiplayer
 * the departure then goes through the network referee.
 */
#include "race/hud/menu_ajustes_pausa.hpp"

#include "driving/controls/controles.hpp"
#include "driving/player/control_coche_player.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/shell/escenas.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "presentation/sound/gestion_sonidos_escena.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/game_logic.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Opciones = VariablesGlobalesOpciones;

// Step used when the saved sensitivity matches no entry of the table.
constexpr int kPasoCentral = 1;

// Steps are counted from zero but shown from one: 0 reads "SET 1".
void EscribirPaso(Label& texto, float valor) { texto.SetText("SET " + std::to_string(int(valor) + 1)); }

// The option is read back as a sensitivity value, while the slider works in steps. The step is
// recovered by an exact search: a match with the third entry gives 2.
int PasoSensibilidadGuardado() {
  const auto& valores = Opciones::array_valores_sensibilidad_controles;
  const auto valor = std::ranges::find(valores, Opciones::GetSensibilidadControlesGuardado());
  return valor == valores.end() ? kPasoCentral : int(valor - valores.begin());
}

}  // namespace

void MenuAjustesPausa::OnStart() {
  slider_sensibilidad_controles->on_change.Subscribe(this,
                                                     [this](float valor) { OnSliderModificado(valor, kSensibilidad); });
  slider_sonido_motor->on_change.Subscribe(this, [this](float valor) { OnSliderModificado(valor, kSonidoMotor); });
  // The handlers run only on a change, so the initial texts are written directly.
  EscribirPaso(*texto_valor_sensibilidad_controles, slider_sensibilidad_controles->value());
  EscribirPaso(*texto_valor_sonido_motor, slider_sonido_motor->value());
  ActualizarEstadoAsistencias();
  for (Button* boton : botones_seleccion_controles) boton->interactable = !VariablesGlobales::google_pc;
}

void MenuAjustesPausa::BotonMenuPausa() {
  // Once the player has abandoned, the menu can no longer be opened.
  if (Jugador().abandono) return;
  // A duel goes on for the rival, so time and sound are stopped only when playing alone.
  if (!VariablesGlobales::EsMultijugador()) {
    Time::scale = 0;
    AudioListener::volume = 0;
  }
  ActualizarEstadoSeleccionControles(Opciones::GetControlSeleccionadoGuardado());
  slider_sensibilidad_controles->SetValue(float(PasoSensibilidadGuardado()));
  slider_sonido_motor->SetValue(float(Opciones::GetSonidoMotorGuardado()));
  ActualizarEstadoAsistencias();
  menu_pausa->SetActive(true);
  // Keeps input on the menu from steering the car; BotonContinuar enables the controls again.
  script_controles->SetEnabled(false);
}

void MenuAjustesPausa::BotonContinuar() {
  Time::scale = 1;
  // The volume comes back from the saved option and not as a fixed 1, so a muted game stays muted.
  AudioListener::volume = float(Opciones::estado_sonido_juego);
  menu_pausa->SetActive(false);
  script_controles->SetEnabled(true);
}

void MenuAjustesPausa::BotonAbandonar() {
  // This must come before the returns below, or a single-player race would be left with time
  // stopped and the controls disabled.
  BotonContinuar();
  if (Referencias::script_gamelogic->final_carrera) return;  // Past the flag the result stands.
  Jugador().abandono = true;
  // Alone, setting the flag is all this method does; a duel also has to tell the other side.
  if (!VariablesGlobales::EsMultijugador()) return;
  if (!Referencias::script_gamelogic_multijugador) {
    Log::Warning("[BotonAbandonar] No se encontró GamelogicMultijugador. Saliendo por fallback.");
    return world().LoadScene(escenas::kIntermedia);
  }
  GamelogicMultijugador& arbitro = *Referencias::script_gamelogic_multijugador;
  // The host and the client leave by different routes, chosen by the role of this machine.
  arbitro.network().is_server() ? arbitro.HostAbandonaPartidaDesdeUI() : arbitro.ClienteAbandonaPartidaDesdeUI();
}

void MenuAjustesPausa::OnSliderModificado(float valor, Ajuste ajuste) {
  const int paso = int(valor);
  if (ajuste == kSonidoMotor) {
    EscribirPaso(*texto_valor_sonido_motor, valor);
    Opciones::SetSonidoMotorGuardado(paso);
    script_sonidos_escena->SetSonidoMotor(paso);
    return;
  }
  EscribirPaso(*texto_valor_sensibilidad_controles, valor);
  Opciones::SetSensibilidadControlesGuardado(paso);
  // The choice is saved even if there is no player car yet; an existing car receives the table's
  // value for the step, not the step itself.
  if (ControlCochePlayer* coche = Referencias::script_coche_player) {
    coche->sensibilidad_controles = Opciones::array_valores_sensibilidad_controles.at(paso);
  }
}

// The scheme goes to the input script, to the car if there is one and to the saved options, so
// that all three agree before the marks are redrawn.
void MenuAjustesPausa::BotonSeleccionControl(int indice_control) {
  script_controles->ActualizarControles(indice_control);
  if (ControlCochePlayer* coche = Referencias::script_coche_player) coche->control_seleccionado = indice_control;
  Opciones::SetControlSeleccionadoGuardado(indice_control);
  ActualizarEstadoSeleccionControles(indice_control);
}

void MenuAjustesPausa::ActualizarEstadoSeleccionControles(int indice_control) {
  for (int k = 0; k < int(botones_seleccion_controles.size()); ++k) {
    array_marcas_seleccion_controles[k]->SetActive(k == indice_control);
    botones_seleccion_controles[k]->Get<Image>()->color =
        k == indice_control ? color_control_seleccionado : color_control_no_seleccionado;
  }
}

void MenuAjustesPausa::BotonAsistenciaDireccion() {
  // Any value other than 1 switches the aid on, and 1 switches it off.
  Opciones::SetAsistenciaDireccion(Opciones::GetAsistenciaDireccion() != 1);
  AplicarAsistencias();
}

void MenuAjustesPausa::BotonAsistenciaFrenado() {
  Opciones::SetAsistenciaFrenado(Opciones::GetAsistenciaFrenado() != 1);
  AplicarAsistencias();
}

// The option must be set before this call: the car, the menu and the HUD are told to refresh but
// are given no value.
void MenuAjustesPausa::AplicarAsistencias() {
  Preferences::Save();
  if (ControlCochePlayer* coche = Referencias::script_coche_player) coche->ActualizarAsistenciasConduccion();
  ActualizarEstadoAsistencias();
  Referencias::script_gui_carrera->ActualizarHUDAsistencias();
}

void MenuAjustesPausa::ActualizarEstadoAsistencias() {
  const auto mostrar = [this](Button& boton, Label& texto, int opcion) {
    // On a NASCAR circuit both aids are locked and shown as off, while the saved options stay as
    // they were.
    boton.interactable = !VariablesGlobales::es_circuito_nascar;
    const bool activada = boton.interactable && opcion == 1;
    texto.SetText(activada ? TextoJuego::titulo_activado : TextoJuego::titulo_desactivado);
    boton.Get<Image>()->color = activada ? color_asistencia_activada : color_asistencia_desactivada;
  };
  mostrar(*boton_asistencia_direccion, *texto_valor_asistencia_direccion, Opciones::GetAsistenciaDireccion());
  mostrar(*boton_asistencia_frenado, *texto_valor_asistencia_frenado, Opciones::GetAsistenciaFrenado());
}

}  // namespace pelvanto
