/*
 * Drives a session from the player's completed laps to the loading of the next scene. The player's
 * controller stores a lap time and raises a flag; OnFrame consumes the flag, records the lap
 * according to the game mode and then checks whether the session is over. `final_carrera` latches
 * that end, so the closing messages and the scene change are started once. The menu methods share
 * MostrarSolo, which leaves one panel visible, and Pausar, which stops time and sound together.
 */
#include "race/referee/game_logic.hpp"

#include <fmt/core.h>

#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/track/gestion_penalizacion.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "localisation/texto_juego.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"
#include "platform/storage/preferences.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/grid/resultado_clasificacion.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionador_posiciones_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/sesion.hpp"
#include "state/cronometro.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

// Seconds.
constexpr float kEsperaMensajeClasificacion = 0.5f, kDuracionMensajeClasificacion = 4;
constexpr float kEsperaMensajeAsistencias = 2;
constexpr float kDuracionMensajeColision = 10;
constexpr float kEsperaFinal = 5;

// Places count from 0, so the winner is 0 and the podium is 0 to 2.
constexpr int kUltimoPuesto = kNumeroPilotos - 1;
constexpr int kPuestosPodio = 3;

void Pausar(bool pausa) {
  Time::scale = pausa ? 0 : 1;
  AudioListener::volume = pausa ? 0 : float(VariablesGlobalesOpciones::estado_sonido_juego);
}

bool TocaMensajeAsistencias() {
  return EsModoCarrera() && !VariablesGlobales::GetMensajeAsistenciasMostrado() &&
         !VariablesGlobales::es_circuito_nascar && VariablesGlobalesOpciones::GetAsistenciaDireccion() == 1 &&
         VariablesGlobalesOpciones::GetAsistenciaFrenado() == 1;
}

// Places beyond the podium share the last entry: place 7 is clamped to 3, which gives
// "final_fuera_podio". Retiring takes precedence over the place.
void MensajeFinalCarreraRadio() {
  constexpr std::array kPorPuesto{"final_p1", "final_p2", "final_p3", "final_fuera_podio"};
  AvisarPorRadio(Jugador().abandono ? "abandono" : kPorPuesto[std::min(Jugador().posicion_carrera, kPuestosPodio)]);
}

// The place is the slot and the driver's index the value, so each podium place must be held by
// exactly one driver for all three slots to be filled.
void CalcularTresPrimeros() {
  for (const Piloto& piloto : VariablesGlobales::array_pilotos) {
    if (piloto.posicion_carrera >= kPuestosPodio) continue;
    VariablesGlobales::array_indice_pilotos_ganadores[piloto.posicion_carrera] = piloto.indice_piloto;
  }
}

}  // namespace

void GameLogic::OnCreate() {
  script_informacion_gui_carrera_ = Get<GUICarrera>();
  script_entrada_pitstop_ = Get<EntradaPitStop>();
  script_gestionador_parrilla_ = Get<GestionadorParrilla>();
  script_penalizacion_ = Get<GestionPenalizacion>();

  numero_vueltas_carrera = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  VariablesGlobalesCoches::CalcularFactorAjustesDesgasteNeumatico();
  VariablesGlobales::tiempo_vuelta_rapida = kSinTiempo;
  VariablesGlobales::impacto_mortal = false;
  VariablesGlobales::LimpiarDatosEntrenamiento();
  // Needs `script_entrada_pitstop_`, fetched above. It also sets the time scale and the volume, so
  // the scene begins with both running.
  BotonCerrarMenus();
}

void GameLogic::OnStart() {
  if (VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion) Start(MensajeInicioClasificacion());
  if (TocaMensajeAsistencias()) Start(MensajeInicioAsistencias());
}

void GameLogic::OnFrame() {
  if (VariablesGlobales::EsMultijugador()) return;
  // The clock runs on after the player has finished, since the cars still on track take their gaps
  // from it.
  if (EsModoCarrera()) tiempo_total_carrera += Time::delta();
  if (final_carrera) return;

  // Reading and clearing the flag in one step records each lap once. It comes before the end
  // checks, so the last lap is stored before the session closes.
  if (std::exchange(actualiza_vuelta, false)) RegistrarVuelta();
  switch (VariablesGlobales::modo_juego) {
    case TipoModoJuego::Entrenamiento: return GestionarFinalEntrenamiento();
    case TipoModoJuego::Clasificacion: return GestionarFinalClasificacion();
    default: return GestionarFinalCarrera();
  }
}

// Laps.

void GameLogic::RegistrarVuelta() {
  // `lap` is the lap under way and `vuelta` the one just completed. In a 10-lap race, completing
  // lap 9 makes `lap` 10, which triggers the last-lap call.
  const int vuelta = lap++;
  switch (VariablesGlobales::modo_juego) {
    case TipoModoJuego::Entrenamiento: return RegistrarVueltaEntrenamiento(vuelta);
    case TipoModoJuego::Clasificacion: return RegistrarVueltaClasificacion(vuelta);
    default:
      if (lap == numero_vueltas_carrera) AvisarPorRadio("ultima_vuelta");
      ComprobarVueltaRapida();
  }
}

// An invalidated lap is neither stored nor compared with the best. The mark is cleared in either
// case, so it spoils only the lap it was given in.
void GameLogic::RegistrarVueltaEntrenamiento(int vuelta) {
  if (!script_penalizacion_->GetInvalidarVuelta()) {
    VariablesGlobales::GuardarDatosVueltaEntrenamiento(
        vuelta, tiempo_final_vuelta, Referencias::script_neumaticos_player->neumaticos_montados,
        Configuracion::indice_ajustes_motor, Configuracion::indice_ajustes_transmision,
        Configuracion::indice_ajustes_suspension, Configuracion::indice_ajustes_aerodinamica);
    ComprobarVueltaRapida();
  }
  script_penalizacion_->ResetearInvalidarVuelta();
}

void GameLogic::RegistrarVueltaClasificacion(int vuelta) {
  if (!script_penalizacion_->GetInvalidarVuelta()) {
    // Laps count from 1 and the array of times from 0.
    Jugador().SetElemetoArrayTiemposClasificacion(vuelta - 1, tiempo_final_vuelta);
    if (ComprobarVueltaRapida()) Jugador().SetMejorTiempoClasificacion(tiempo_final_vuelta);
  }
  // The order is worked out after the new time is stored and before the list is shown, or the list
  // would be one lap behind.
  script_gestionador_parrilla_->ActualizarPosicionesPilotosPorMejorTiempoClasificacion();
  script_informacion_gui_carrera_->EstablecerListadoDatos(TipoListado::Clasificacion);
  script_penalizacion_->ResetearInvalidarVuelta();
}

/// True when the lap just completed is the session's fastest.
bool GameLogic::ComprobarVueltaRapida() {
  // Equalling the record does not count; the earlier lap keeps it.
  if (tiempo_final_vuelta >= VariablesGlobales::tiempo_vuelta_rapida) return false;
  VariablesGlobales::tiempo_vuelta_rapida = tiempo_final_vuelta;
  script_informacion_gui_carrera_->ActualizarHUDMejorTiempoVuelta(
      Cronometro::TiempoCronoTextoExacto(tiempo_final_vuelta));
  return true;
}

// The end of the session.

void GameLogic::GestionarFinalEntrenamiento() {
  // Practice has no lap limit: only retiring ends it.
  if (!Jugador().abandono) return;
  final_carrera = true;
  script_informacion_gui_carrera_->MostrarMensajeCentral(TextoJuego::final_entrenamiento, kEsperaFinal);
  Start(Finalizar());
}

void GameLogic::GestionarFinalClasificacion() {
  // With 3 qualifying laps the session ends when `lap` reaches 4, that is, once the third is
  // complete.
  if (lap <= VariablesGlobales::numero_vueltas_clasificacion && !Jugador().abandono) return;
  final_carrera = true;
  VariablesGlobales::clasificacion_efectuada = true;
  ResultadoClasificacion::Guardar();
  script_informacion_gui_carrera_->ActivarHUDFinalClasificacion(Jugador().posicion_clasificacion);
  AnunciarColisionCritica();
  Start(Finalizar());
}

// A race ends in one of two ways. A finisher with penalties enabled must wait for the new order
// before the result is shown; a retired player, or a finisher without penalties, gets it at once.
void GameLogic::GestionarFinalCarrera() {
  const bool abandono = Jugador().abandono;
  if (lap <= numero_vueltas_carrera && !abandono) return;
  final_carrera = true;
  MensajeFinalCarreraRadio();
  if (VariablesGlobales::modo_juego == TipoModoJuego::CampeonatoDelMundo) {
    // The flag and the saved result are dropped together, so that neither outlives the race they
    // were meant for.
    VariablesGlobales::clasificacion_efectuada = false;
    ResultadoClasificacion::Olvidar();
  }

  if (!abandono && Referencias::opcion_penalizaciones == 1) {
    Start(EsperarReposicionamientoYFinalizar());
    return;
  }
  if (abandono) ReordenarPosicionesPorAbandono();
  script_informacion_gui_carrera_->ActivarHUDFinalCarrera(abandono ? kUltimoPuesto : Jugador().posicion_carrera,
                                                          abandono);
  AnunciarColisionCritica();
  Start(Finalizar());
}

void GameLogic::AnunciarColisionCritica() {
  if (!VariablesGlobales::impacto_mortal) return;
  script_informacion_gui_carrera_->MostrarMensajeCentral(TextoJuego::colision_critica, kDuracionMensajeColision);
}

// Each retired driver is taken out of the order: those behind move up one and he takes the last
// place, so places stay unique. With five drivers, retiring from place 1 turns places 2, 3 and 4
// into 1, 2 and 3, and the driver gets 4. The next one retired in the roster then goes behind him.
void GameLogic::ReordenarPosicionesPorAbandono() {
  for (Piloto& retirado : VariablesGlobales::array_pilotos) {
    if (!retirado.abandono) continue;
    // Read on each turn, because an earlier retirement may already have moved this driver up.
    const int puesto = retirado.posicion_carrera;
    for (Piloto& otro : VariablesGlobales::array_pilotos) {
      if (otro.posicion_carrera > puesto) --otro.posicion_carrera;
    }
    retirado.posicion_carrera = kUltimoPuesto;
  }
}

Routine GameLogic::EsperarReposicionamientoYFinalizar() {
  // The result panel reads the player's place, so it has to wait for the penalties to be applied.
  co_await GestionadorPosicionesCarrera::ReposicionadoPorPenalizacion();
  script_informacion_gui_carrera_->ActivarHUDFinalCarrera(Jugador().posicion_carrera, false);
  co_await Finalizar();
}

Routine GameLogic::Finalizar() {
  co_await Seconds(kEsperaFinal);
  // Worked out after the wait and just before leaving, so the podium scene gets the order with
  // penalties and retirements included. A player dropped from place 2 to 3 goes to the other
  // scene.
  if (EsModoCarrera()) CalcularTresPrimeros();
  const bool podio = EsModoCarrera() && Jugador().posicion_carrera < kPuestosPodio;
  world().LoadScene(podio ? "ESCENA_PODIUM" : "ESCENA_INTERMEDIA_INTERSTICIAL");
}

// Notices and menus.

Routine GameLogic::MensajeInicioClasificacion() {
  co_await Seconds(kEsperaMensajeClasificacion);
  const std::string texto = fmt::format("{}\n{} {}", TextoJuego::carrera_de_clasificacion,
                                        VariablesGlobales::numero_vueltas_clasificacion, TextoJuego::vueltas);
  script_informacion_gui_carrera_->MostrarMensajeCentral(texto, kDuracionMensajeClasificacion);
}

Routine GameLogic::MensajeInicioAsistencias() {
  co_await Until([] { return Referencias::script_gestionar_salida->GetSalidaPermitida(); });
  co_await Seconds(kEsperaMensajeAsistencias);
  // The session may have ended during the waits, and the panel would then stop time over the
  // closing messages.
  if (final_carrera || Jugador().abandono) co_return;
  AbrirPanelMensajeAsistenciasActivadas();
  // Marked only once the panel has opened, so a player who retired first is still shown it in a
  // later race.
  VariablesGlobales::SetMensajeAsistenciasMostrado();
  Preferences::Save();
}

void GameLogic::MostrarSolo(Object* menu) {
  // A new menu has to be added to this list: one that is missing would neither open here nor close
  // when another opens.
  for (Object* otro : {gui_principal, menu_pausa, menu_estrategia, menu_ajustes_standard, menu_ajustes_simulacion,
                       menu_pitstop, panel_mensaje_asistencias_activadas}) {
    Activar({otro}, otro == menu);
  }
}

void GameLogic::BotonCerrarMenus() {
  Pausar(false);
  MostrarSolo(script_entrada_pitstop_->GetEnParada() ? menu_pitstop : gui_principal);
}

void GameLogic::AbrirMenuNeumaticos(bool mostrar_menu_neumaticos) {
  // False leaves time as it is; only the strategy menu stops it.
  if (mostrar_menu_neumaticos) Pausar(true);
  MostrarSolo(mostrar_menu_neumaticos ? menu_estrategia : menu_pitstop);
}

void GameLogic::BotonMenuAjustesCoche() {
  // An online duel goes on while this menu is open.
  if (!VariablesGlobales::EsMultijugador()) Pausar(true);
  MostrarSolo(Referencias::conduccion_seleccionada == kConduccionSimulacion ? menu_ajustes_simulacion
                                                                            : menu_ajustes_standard);
}

void GameLogic::AbrirPanelMensajeAsistenciasActivadas() {
  Pausar(true);
  MostrarSolo(panel_mensaje_asistencias_activadas);
}

}  // namespace pelvanto
