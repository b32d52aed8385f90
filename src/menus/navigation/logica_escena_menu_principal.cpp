/*
 * Brings the shared state back to what the menu expects, then shows either the guide or the menu
 * itself. OnCreate sets the globals that an earlier scene may have left changed, and OnStart opens
 * the guide on a first visit. The buttons store what the next scene needs before they move to it.
 */
#include "menus/navigation/logica_escena_menu_principal.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/label.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr int kModelosGratuitos[] = {11, 6, kModeloNascar};
constexpr int kFotogramasMenu = 60;

}  // namespace

void LogicaEscenaMenuPrincipal::OnCreate() {
  // Left in the duel's mode, a car or an option chosen from here on would not be stored.
  if (VariablesGlobales::EsMultijugador()) VariablesGlobales::modo_juego = TipoModoJuego::CampeonatoDelMundo;
  VariablesGlobales::venimos_de_configuracion_monoplaza = false;
  VariablesGlobales::es_circuito_nascar = false;
  Time::target_frame_rate = kFotogramasMenu;
  // Frame rate, time scale and volume are global, so without these lines the values of the scene
  // before would stay in force.
  Time::scale = 1;
  AudioListener::volume = float(VariablesGlobalesOpciones::estado_sonido_juego);
  // Granted again on each creation of the menu, so these models count as bought without any
  // purchase.
  for (const int modelo : kModelosGratuitos) VariablesGlobalesCoches::SetCocheComprado(modelo);
  EstablecerTextoModoConduccionActual();
}

void LogicaEscenaMenuPrincipal::OnStart() {
  const bool primera_visita = !VariablesGlobales::GetMensajeInformacionMostrado();
  MostrarGuia(primera_visita);
  if (!primera_visita) return;
  // Marked as soon as the guide is shown, not when it is closed, and saved at once so that it does
  // not open by itself again.
  VariablesGlobales::SetMensajeInformacionMostrado();
  Preferences::Save();
}

void LogicaEscenaMenuPrincipal::EstablecerTextoModoConduccionActual() {
  const bool standard = VariablesGlobalesOpciones::GetConduccionSeleccionada() == kConduccionStandard;
  texto_modo_conduccion_activado->SetText(standard ? TextoJuego::titulo_conduccion_arcade
                                                   : TextoJuego::titulo_conduccion_simulacion);
}

void LogicaEscenaMenuPrincipal::BotonContinuarCampeonatoDelMundo() {
  // Only a championship not yet begun is reset; one under way goes on from its current round.
  if (VariablesGlobales::GetEstadoMundial() == kEstadoSinEmpezar) VariablesGlobales::ReiniciarCampeonato();
  VariablesGlobales::modo_juego = TipoModoJuego::CampeonatoDelMundo;
  IrA(escenas::kMenuCarrera);
}

void LogicaEscenaMenuPrincipal::BotonOpciones() {
  VariablesGlobales::venimos_de_menu_principal = true;
  IrA(escenas::kOpciones);
}

void LogicaEscenaMenuPrincipal::MostrarGuia(bool visible) {
  panel_informacion_juego->SetActive(visible);
  gui_principal->SetActive(!visible);
  barra_superior->SetActive(!visible);
}

void LogicaEscenaMenuPrincipal::AbrirEnlace(Link enlace) {
  Pulsar();
  OpenLink(enlace);
}

}  // namespace pelvanto
