// How a duel ends when nobody has finished it, and how both machines leave.

#include "menus/shell/escenas.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "multiplayer/session/relay_manager.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/device.hpp"

namespace pelvanto {
namespace {

constexpr const char* ESCENA_SALIDA = escenas::kIntermedia;
// Longer than the host's longest delay of 7 s, so that its scene change has its turn before the
// client leaves by itself.
constexpr float kPacienciaCliente = 12;  // s

constexpr char kTeHasIdo[] = "You have disconnected";
constexpr char kSeFueElHost[] = "The host has disconnected";
constexpr char kSeFueElRival[] = "Opponent has disconnected";

}  // namespace

void GamelogicMultijugador::OnDestroy() { Device::KeepScreenAwake(false); }

// The ends.

Routine GamelogicMultijugador::AutoganarSiNoHayRivalTrasCarga() {
  co_await NextFrame();
  co_await NextFrame();
  // Checked just once, after two frames. A rival who leaves later is dealt with by
  // OnClientDisconnectedAnySide.
  if (final_carrera || !network().is_server() || network().clients().size() > 1) co_return;
  // Before the start signal TiempoTotal is 0, so the total is left out and the best lap shows as a
  // dash.
  RpcMostrarResultadoConDatosClientRpc.To(kServerClientId, 1, TiempoTotal() > 0, TiempoTotal(),
                                          vueltasPorJugador_[kServerClientId].mejor, true);
  TerminarServidor(DELAY_AUTOGANAR);
}

void GamelogicMultijugador::OnClientDisconnectedAnySide(ClientId clientId) {
  // For a client, losing the connection means losing the host, which gives it first place unless a
  // result is already on show.
  if (!network().is_server()) {
    const std::string& motivo = network().disconnect_reason();
    return TerminarCliente(1, motivo.empty() ? kSeFueElHost : motivo);
  }
  // A rival who leaves during the countdown changes nothing: the result is out and the exit is
  // under way.
  if (finalizacion_en_progreso_) return;
  vueltasPorJugador_.erase(clientId);
  RpcMostrarResultadoClientRpc(1, kSinTiempos, kSeFueElRival);
  TerminarServidor(DELAY_POR_DESCONEXION);
}

void GamelogicMultijugador::OnClientStoppedHandler(bool isHost) {
  if (!isHost) TerminarCliente(1, kSeFueElHost);
}

void GamelogicMultijugador::HostAbandonaPartidaDesdeUI() {
  if (!network().is_server() || final_carrera) return;
  // Both drivers are told before TerminarServidor sets final_carrera, since MostrarResultado
  // ignores whatever comes after that.
  for (const ClientId cliente : network().clients()) {
    const bool es_host = cliente == kServerClientId;
    RpcMostrarResultadoClientRpc.To(cliente, es_host ? 2 : 1, kSinTiempos, es_host ? kTeHasIdo : kSeFueElHost);
  }
  TerminarServidor(DELAY_POR_DESCONEXION);
}

void GamelogicMultijugador::ClienteAbandonaPartidaDesdeUI() {
  if (network().is_server() || final_carrera) return;
  // This only shows the defeat and starts a countdown of 5 s, so the session is still up for the
  // call below. The host learns of its win when the connection closes.
  TerminarCliente(2, kTeHasIdo);
  // Its car goes at once, so that it cannot roll on over the line and win.
  const NetworkObject* coche = network().PlayerObject(network().local_client());
  if (spawned()) NotificarAbandonoServerRpc(coche ? coche->id() : 0);
}

void GamelogicMultijugador::RecibirAbandono(ClientId cliente, NetworkId playerNetId) {
  NetworkObject* objeto = network().FindSpawned(playerNetId);
  // The owner check keeps a client from removing the other driver's car by sending its id.
  if (objeto && objeto->owner() == cliente) network().Despawn(*objeto);
}

void GamelogicMultijugador::TerminarCliente(int posicion, std::string_view motivo) {
  MostrarResultado(posicion, kSinTiempos, motivo);
  // The countdown has its own flag because final_carrera may already be set by a normal finish. If
  // the host then vanishes, the result stays and the countdown still starts.
  if (!std::exchange(finalizacion_en_progreso_, true)) Start(FinalizarCliente(DELAY_CLIENTE_SIN_HOST));
}

void GamelogicMultijugador::TerminarServidor(float delaySegundos) {
  final_carrera = true;
  // The first ending fixes the delay; later calls start no second countdown.
  if (!std::exchange(finalizacion_en_progreso_, true)) Start(FinalizarServidor(delaySegundos));
}

// The way back.

void GamelogicMultijugador::DejarSesion() {
  Device::KeepScreenAwake(false);
  if (RelayManager::Instance) RelayManager::Instance->LeaveEverything();
  network().Shutdown();
}

void GamelogicMultijugador::SalirEnSolitario() {
  if (std::exchange(de_salida_, true)) return;  // The button, the countdown and the watchdog may all ask.
  // Set before the session is closed, because Shutdown may raise the disconnect and stop events,
  // and TerminarCliente would then start another countdown.
  finalizacion_en_progreso_ = true;
  DejarSesion();
  world().LoadScene(ESCENA_SALIDA);
}

// It works while an end routine counts down too: that is when the button is most often on show.
void GamelogicMultijugador::LogicaBotonSalirCliente() {
  if (!network().is_server()) SalirEnSolitario();
}

Routine GamelogicMultijugador::FinalizarCliente(float delay) {
  co_await RealSeconds(delay);
  SalirEnSolitario();
}

// Covers a client that has its result but is never taken along by the host. It waits for
// final_carrera first, so it cannot cut a running race short.
Routine GamelogicMultijugador::ClientExitWatchdog() {
  while (!final_carrera) co_await NextFrame();
  co_await RealSeconds(kPacienciaCliente);
  SalirEnSolitario();
}

Routine GamelogicMultijugador::FinalizarServidor(float delaySegundos) {
  co_await RealSeconds(delaySegundos);
  ServerCleanupNetworkObjects();
  // The referee must outlive the circuit scene, as the steps below run on it after the change.
  // With no scene left to remove it, it destroys itself once the network stops.
  object().KeepAcrossScenes();
  network().on_stopped.Subscribe(this, [this](bool) { object().Destroy(); });
  // Subscribed before LoadScene so that the event cannot be missed. Closing the session before
  // everyone has loaded would cut the clients off in mid-change.
  network().on_all_loaded.Subscribe(this, [this](const std::string&) { Start(ShutdownAfterSceneLoaded()); });
  network().LoadScene(ESCENA_SALIDA);
}

// All but the referee, which has still to see the clients out.
void GamelogicMultijugador::ServerCleanupNetworkObjects() {
  for (NetworkObject* objeto : world().FindComponents<NetworkObject>()) {
    if (objeto != network_object()) network().Despawn(*objeto);
  }
}

Routine GamelogicMultijugador::ShutdownAfterSceneLoaded() {
  // Leaves the event's callback before the network that raised it is shut down.
  co_await NextFrame();
  DejarSesion();
}

}  // namespace pelvanto
