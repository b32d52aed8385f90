/*
 * Runs the duel from the start signal to the result on screen. When the lights allow it, the
 * server notes the start on its clock and tells the clients to zero theirs. Each machine keeps its
 * own lap clock for its display and reports its laps, but the server books them by its own time
 * and only as far as its checkpoint count agrees. The first finish it registers settles the duel:
 * every client gets its place and times, and the ending countdown begins. The static final_carrera
 * marks a settled race on each machine and turns away later results.
 */
#include "multiplayer/race/gamelogic_multijugador.hpp"

#include "driving/player/referencias_player.hpp"
#include "multiplayer/race/gestionador_posiciones_multijugador.hpp"
#include "platform/core/time.hpp"
#include "platform/net/network.hpp"
#include "platform/services/device.hpp"
#include "platform/ui/markup.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/cronometro.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr float kMayorTiempoCreible = 24 * 60 * 60;  // s

bool SalidaDada() {
  return Referencias::script_gestionar_salida && Referencias::script_gestionar_salida->salidaPermitida;
}

bool EsPosicion(int posicion) { return posicion == 1 || posicion == 2; }

// NaN fails both comparisons, so it is refused along with negative and endless times.
bool EsTiempo(float segundos) { return segundos >= 0 && segundos < kMayorTiempoCreible; }

int VueltasContadas(ClientId cliente) {
  return GestionadorPosicionesMultijugador::Instance->VueltasCompletadas(cliente);
}

}  // namespace

void GamelogicMultijugador::Vueltas::Anotar(float ahora) {
  // The end of one lap is the start of the next: with inicio at 100, a call at 162.5 yields 62.5
  // and leaves inicio at 162.5.
  const float tiempo = ahora - std::exchange(inicio, ahora);
  if (tiempo > 0 && (mejor == 0 || tiempo < mejor)) mejor = tiempo;
  ++completadas;
}

void GamelogicMultijugador::OnCreate() {
  // Statics outlive the scene, so the last duel's result has to be cleared here or this race would
  // count as over from the start. RecibirSalida leaves the flag alone, so a start signal cannot
  // undo a result.
  final_carrera = false;
  RecibirSalida();
}

void GamelogicMultijugador::OnEnable() {
  // Until the local car is ready this machine runs no lap clock and reports no laps.
  ReferenciasPlayer::OnJugadorLocalListo.Subscribe(this, [this](Object&) { es_jugador_local_ = true; });
  network().on_client_disconnected.Subscribe(this, &Yo::OnClientDisconnectedAnySide);
  network().on_stopped.Subscribe(this, &Yo::OnClientStoppedHandler);
}

void GamelogicMultijugador::OnDisable() {
  ReferenciasPlayer::OnJugadorLocalListo.Unsubscribe(this);
  network().on_client_disconnected.Unsubscribe(this);
  network().on_stopped.Unsubscribe(this);
}

void GamelogicMultijugador::OnNetworkSpawn() {
  Device::KeepScreenAwake(true);
  if (!network().is_server()) {
    Start(ClientExitWatchdog());
  } else if (autoWinSiFaltaRivalAlEntrar) {
    Start(AutoganarSiNoHayRivalTrasCarga());
  }
}

void GamelogicMultijugador::OnFrame() {
  if (!spawned() || !SalidaDada()) return;
  if (network().is_server() && !carreraIniciada_) IniciarCarreraServidor();
  if (es_jugador_local_ && !final_carrera) tiempo_crono_local += Time::delta();
}

void GamelogicMultijugador::IniciarCarreraServidor() {
  carreraIniciada_ = true;
  tInicioCarreraServidor_ = float(network().server_time());
  // Without this the first lap would be measured from zero on the server's clock: a start at 100
  // and a lap at 160 would give 160 s, not 60.
  for (const ClientId cliente : network().clients()) vueltasPorJugador_[cliente].inicio = tInicioCarreraServidor_;
  SyncStartClientRpc();
}

void GamelogicMultijugador::RecibirSalida() {
  tiempo_crono_local = 0;
  lap = 1;
  // A lap becomes the best by being less than this, so kSinTiempo has to compare greater than a
  // real lap.
  VariablesGlobales::tiempo_vuelta_rapida = kSinTiempo;
}

float GamelogicMultijugador::TiempoTotal() const {
  return carreraIniciada_ ? float(network().server_time()) - tInicioCarreraServidor_ : 0;
}

// Laps.

void GamelogicMultijugador::OnLapCompletedFromServer() {
  if (!es_jugador_local_ || final_carrera) return;
  const float lapTimeClient = std::exchange(tiempo_crono_local, 0);
  if (lapTimeClient < VariablesGlobales::tiempo_vuelta_rapida) {
    VariablesGlobales::tiempo_vuelta_rapida = lapTimeClient;
    Referencias::script_gui_carrera->ActualizarHUDMejorTiempoVuelta(Cronometro::TiempoCronoTextoExacto(lapTimeClient));
  }
  // The comparison uses the lap just ended, before the increment. In a three-lap race laps 1 and 2
  // go out as lap reports, and lap 3 as the finish.
  const bool era_la_ultima = lap++ >= VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  (era_la_ultima ? ReportFinishServerRpc : ReportLapTimeServerRpc)(lapTimeClient);
}

// A report counts only as far as the server's own checkpoints bear it out, or a guest could win by asking.
void GamelogicMultijugador::RecibirVuelta(ClientId cliente, float) {
  // The client's own time is ignored. Each report books at most one lap, and a repeated one finds
  // completadas level with the checkpoint count and does nothing.
  Vueltas& vueltas = vueltasPorJugador_[cliente];
  if (!final_carrera && vueltas.completadas < VueltasContadas(cliente)) vueltas.Anotar(float(network().server_time()));
}

void GamelogicMultijugador::RecibirLlegada(ClientId cliente, float) {
  // The positions manager also registers a finish directly when it counts the last pass; whichever
  // comes second stops at final_carrera.
  if (VueltasContadas(cliente) >= VariablesGlobalesOpciones::GetNumeroVueltasCarrera())
    RegistrarLlegadaServidor(cliente);
}

// The result.

void GamelogicMultijugador::RegistrarLlegadaServidor(ClientId ganador) {
  if (final_carrera) return;
  // The last lap arrives as a finish, not through RecibirVuelta, so it is booked here, before the
  // best laps are read below.
  vueltasPorJugador_[ganador].Anotar(float(network().server_time()));
  const float tiempoTotal = TiempoTotal();
  for (const ClientId cliente : network().clients()) {
    const bool gana = cliente == ganador;
    // The total is the winner's for both drivers, while the best lap is the recipient's own. These
    // calls go before TerminarServidor, which sets final_carrera; after that, this machine shows
    // no further result.
    RpcMostrarResultadoConDatosClientRpc.To(cliente, gana ? 1 : 2, true, tiempoTotal, vueltasPorJugador_[cliente].mejor,
                                            gana);
  }
  TerminarServidor(DELAY_FIN_NORMAL);
}

void GamelogicMultijugador::RecibirResultadoConDatos(int miPosicion, bool incluirTiempoTotal, float tiempoTotal,
                                                     float mejorVueltaPropia, bool esGanador) {
  if (!EsPosicion(miPosicion) || !EsTiempo(tiempoTotal) || !EsTiempo(mejorVueltaPropia)) return;
  std::string tiempos;
  if (incluirTiempoTotal) {
    tiempos = (esGanador ? "Total time: <color=yellow>" : "Winner's total time: <color=yellow>") +
              Cronometro::FormatearTiempoTotalCarrera(tiempoTotal) + "</color>\n";
  }
  // A best lap of 0 means that none was completed, and shows as a dash.
  tiempos += "Best lap: <color=yellow>" +
             (mejorVueltaPropia > 0 ? Cronometro::TiempoCronoTextoExacto(mejorVueltaPropia) : "—") + "</color>";
  MostrarResultado(miPosicion, tiempos, "");
}

// The only times that a host sends here are the empty ones; anything else is shown as plain text.
void GamelogicMultijugador::RecibirResultado(int miPosicion, const std::string& tiempos,
                                             const std::string& desconexion) {
  if (EsPosicion(miPosicion))
    MostrarResultado(miPosicion, tiempos == kSinTiempos ? tiempos : EscapeMarkup(tiempos), desconexion);
}

void GamelogicMultijugador::MostrarResultado(int posicion, std::string_view tiempos, std::string_view desconexion) {
  // The first result stands: a guest who has seen the finish keeps it when the host later drops
  // the connection.
  if (std::exchange(final_carrera, true)) return;
  GUICarrera& hud = *Referencias::script_gui_carrera;
  // The disconnection text is escaped here for all callers, as it may come from the other machine.
  // The times are passed on with their colour tags, so callers must have dealt with foreign text
  // in them.
  hud.MostrarPosicionFinalMultijugador(tiempos, EscapeMarkup(desconexion), posicion);
  GestionadorPosicionesMultijugador::PintarPosicionLocal(posicion);
  // The host gets no such button; it has to stay until FinalizarServidor has taken the clients
  // along.
  if (!network().is_server()) hud.ActivarBotonSalidaCliente(true);
}

}  // namespace pelvanto
