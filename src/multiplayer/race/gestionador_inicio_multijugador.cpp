/*
 * Holds the lights until everyone is ready, then starts them at one shared instant. The server
 * gathers two sets, clients whose circuit has loaded and owners of cars that are ready, and tries
 * the start after each addition. It sends the instant both as a network variable and as a remote
 * call; on each machine either one leads to the routine that finds the lights and sets them. A
 * separate component shows the drivers' names at the opening.
 */
#include "multiplayer/race/gestionador_inicio_multijugador.hpp"

#include "driving/player/referencias_player.hpp"
#include "platform/core/log.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/markup.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

// Seconds.
constexpr double kMargenSiEsTarde = 0.1;
// A start further ahead than this is refused, so that a wild value cannot leave the grid waiting.
constexpr double kMayorEspera = 60;
constexpr int kFotogramasDeBusqueda = 240;

GestionarSalida* BuscarSemaforo(const World& world) {
  if (Referencias::script_gestionar_salida) return Referencias::script_gestionar_salida.get();
  return world.FindComponent<GestionarSalida>(true);
}

}  // namespace

void GestionadorInicioMultijugador::OnNetworkSpawn() {
  goNV.on_change.Subscribe(this, [this](bool go) {
    // Reads the instant at the moment goNV turns true, which is why TryDispararInicio sets
    // startAtNV first.
    if (go) Start(EsperarGestorYProgramar(startAtNV.value()));
  });
  if (!network().is_server()) return;
  escenaObjetivo_ = world().scene_name();
  Log::Info("🎯 escenaObjetivo = {}", escenaObjetivo_);
  // The server's own circuit is already loaded when this runs, so it counts itself in.
  escenasCargadas_ = {kServerClientId};
  ReferenciasPlayer::OnCualquierJugadorListo.Subscribe(this, &GestionadorInicioMultijugador::VerificarJugadoresListos);
  network().on_client_loaded.Subscribe(this, &GestionadorInicioMultijugador::OnLoadComplete);
  network().on_client_disconnected.Subscribe(this, &GestionadorInicioMultijugador::OnClientDisconnected);
}

void GestionadorInicioMultijugador::OnNetworkDespawn() {
  goNV.on_change.Unsubscribe(this);
  ReferenciasPlayer::OnCualquierJugadorListo.Unsubscribe(this);
  network().on_client_loaded.Unsubscribe(this);
  network().on_client_disconnected.Unsubscribe(this);
}

void GestionadorInicioMultijugador::OnLoadComplete(ClientId clientId, const std::string& sceneName) {
  // Other scenes raise the same event, such as the one loaded when the duel ends.
  if (sceneName != escenaObjetivo_) return;
  escenasCargadas_.insert(clientId);
  TryDispararInicio();
}

void GestionadorInicioMultijugador::VerificarJugadoresListos(Object& coche) {
  const NetworkObject* identidad = coche.Get<NetworkObject>();
  if (!identidad) return;
  // Being a set, it counts an owner once, however often the car reports ready.
  jugadoresListos_.insert(identidad->owner());
  TryDispararInicio();
}

void GestionadorInicioMultijugador::OnClientDisconnected(ClientId clientId) {
  // Both sets drop the client, or its old entries would make up for someone still loading.
  jugadoresListos_.erase(clientId);
  escenasCargadas_.erase(clientId);
}

void GestionadorInicioMultijugador::TryDispararInicio() {
  const std::size_t conectados = network().clients().size();
  // With two connected and only one car ready, 1 < 2 holds the start back. startEnviado_ keeps
  // later events from moving an instant already sent.
  if (startEnviado_ || jugadoresListos_.size() < conectados || escenasCargadas_.size() < conectados) return;
  startEnviado_ = true;
  const double startAtServer = network().server_time() + startDelaySeconds;
  startAtNV.Set(startAtServer);
  goNV.Set(true);
  RpcIniciarSemaforoClientRpc(startAtServer);
}

// The remote call and the variable may both start it; the lights are set once.
Routine GestionadorInicioMultijugador::EsperarGestorYProgramar(double startAt) {
  if (semaforoProgramado_) co_return;
  GestionarSalida* semaforo = BuscarSemaforo(world());
  for (int intentos = kFotogramasDeBusqueda; !semaforo && intentos > 0; --intentos) {
    co_await NextFrame();
    semaforo = BuscarSemaforo(world());
  }
  if (!semaforo) {
    Log::Warning("[GestionadorInicioMultijugador] No se encontró GestionarSalida para programar el semáforo.");
    co_return;
  }
  const double ahora = network().server_time();
  // Checked again because two routines may have been waiting for the lights at once, both past the
  // first check.
  if (semaforoProgramado_ || startAt > ahora + kMayorEspera) co_return;
  semaforoProgramado_ = true;
  // With the server's clock at 100, a start at 103 is kept, one at 98 becomes 100.1, and one at
  // 161 has been refused above.
  semaforo->ProgramarSemaforoAbsoluto(startAt > ahora ? startAt : ahora + kMargenSiEsTarde);
}

Routine IntroMultijugador::RutinaMostrarVS() {
  // The sign is built with colour tags, so a name containing tags is escaped, or it could alter
  // the rest. An empty name shows as two dashes.
  const auto nombre = [](const std::string& texto) { return texto.empty() ? "--" : EscapeMarkup(texto); };
  const std::string cartel = "<color=#FFFF00>" + nombre(Jugador().nombre_piloto) +
                             "</color>  <color=#FFFFFF>VS</color>  <color=#FFFF00>" +
                             nombre(VariablesGlobales::nombre_rival_multijugador) + "</color>";
  Log::Info("[IntroMultijugador] VS message: {}", cartel);
  Referencias::script_gui_carrera->MostrarInicioMultijugador(true, cartel);
  co_await Seconds(duracion);
  Referencias::script_gui_carrera->MostrarInicioMultijugador(false, "");
}

}  // namespace pelvanto
