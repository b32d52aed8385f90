/*
 * Drives the menu where two players meet and start a race. The clicks ask RelayManager to create,
 * join or start, and its events come back to the Handle methods, which update the status and
 * release the flags that block repeated clicks. Once both players are ready, the host waits
 * briefly for the guest's name and loads the track. Host and guest also swap data through this
 * object's RPCs: the guest sends its name, and the host sends its settings and the status. Status
 * messages carry a priority, so routine progress cannot cover a more important one.
 */
#include "multiplayer/lobby/menu_multijugador.hpp"

#include "localisation/texto_juego.hpp"
#include "menus/shell/escenas.hpp"
#include "menus/shell/musica_fondo.hpp"
#include "multiplayer/session/relay_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"
#include "platform/net/network.hpp"
#include "platform/services/links.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "state/herramientas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr int kSinPenalizaciones = 0;
constexpr double kEsperaNombre = 5;  // s

RelayManager& Sesion() { return *RelayManager::Instance; }

// The player list includes the host, so a rival means more than one entry.
bool HostConRival() { return Sesion().IsHost && Sesion().CurrentLobby && Sesion().CurrentLobby->players.size() > 1; }

const std::string& NombreJugador() { return Jugador().nombre_piloto; }

}  // namespace

void MenuMultijugador::OnStart() {
  if (MusicaFondo::instance) MusicaFondo::instance->EliminarAudio();
  // A name left from an earlier duel must not show up in this one.
  VariablesGlobales::nombre_rival_multijugador.clear();
  MostrarPanel(*panel_botones_seleccion);
  boton_iniciar_duelo->interactable = false;
  MostrarError("");
  network().on_client_connected.Subscribe(this, &MenuMultijugador::OnJugadorConectado);
  network().on_client_disconnected.Subscribe(this, &MenuMultijugador::OnJugadorDesconectado);
  EstablecerValoresDrop();
  // Goes around the priority test, so the menu starts with an empty line that any later status can
  // replace.
  ApplyStatus("", -1);
  HookRelayManagerEvents();
}

void MenuMultijugador::EstablecerValoresDrop() {
  drop_conduccion->SetOptions({TextoJuego::titulo_conduccion_arcade, TextoJuego::titulo_conduccion_simulacion});
  std::vector<std::string> coches;
  // Models are shown from 1, but the dropdown's value, which is what gets stored, counts from 0.
  for (int modelo = 1; modelo <= kNumeroModelos; ++modelo) coches.push_back("Car model: " + std::to_string(modelo));
  drop_coches->SetOptions(std::move(coches));
  const auto& circuitos = VariablesGlobales::array_nombres_texto_circuitos;
  // The last circuit is left out of the choice. The array must not be empty, or end() - 1 is
  // invalid.
  drop_circuitos->SetOptions({circuitos.begin(), circuitos.end() - 1});
  // Sets the scene name for the initial choice, so a race can start without the dropdown being
  // touched.
  ActualizarCircuito();
}

void MenuMultijugador::HookRelayManagerEvents() {
  RelayManager& sesion = Sesion();
  sesion.OnLobbyCreatedCode.Subscribe(this, &MenuMultijugador::HandleLobbyCreatedCode);
  sesion.OnLobbyJoined.Subscribe(this, &MenuMultijugador::HandleLobbyJoined);
  sesion.OnLobbyPlayers.Subscribe(this, &MenuMultijugador::HandleLobbyPlayers);
  sesion.OnRelayReadyForClients.Subscribe(this,
                                          [](const std::string&) { Log::Info("[MenuMultijugador] Relay ready."); });
  sesion.OnStatus.Subscribe(this, &MenuMultijugador::HandleStatus);
  sesion.OnError.Subscribe(this, &MenuMultijugador::HandleError);
  sesion.OnHostStarted.Subscribe(this, &MenuMultijugador::HandleHostStarted);
  sesion.OnBothPlayersReady.Subscribe(this, &MenuMultijugador::HandleBothPlayersReady);
}

// The two lines and the controls.

void MenuMultijugador::SetStatus(const std::string& msg, int priority, bool broadcast) {
  // An equal priority replaces the line; a lower one is dropped, without being logged or
  // broadcast.
  if (priority < currentStatusPriority_) return;
  ApplyStatus(msg, priority);
  if (broadcast && network().is_server()) UpdateEstadoClientRpc(msg, priority);
  Log::Info("[Status] ({0}) {1}", priority, msg);
}

// Sets the line whatever its priority, so the level can also go down here. The text is escaped
// because it may hold names or messages with markup characters.
void MenuMultijugador::ApplyStatus(const std::string& msg, int priority) {
  currentStatusPriority_ = priority;
  textoEstado->SetText(EscapeMarkup(msg));
}

void MenuMultijugador::RecibirEstado(const std::string& msg, int priority) {
  // A priority above P_ERROR would block all later calls to SetStatus, so values outside the known
  // range are ignored.
  if (priority >= P_LOBBY && priority <= P_ERROR) ApplyStatus(msg, priority);
}

void MenuMultijugador::MostrarError(const std::string& mensaje) {
  textoError->SetText(EscapeMarkup(mensaje));
  // An empty message clears the line and is not logged.
  if (!mensaje.empty()) Log::Error("{}", mensaje);
}

// Without this, the status of a failed attempt would hide all the progress of the next.
void MenuMultijugador::BeginAttempt() {
  MostrarError("");
  if (currentStatusPriority_ == P_ERROR) ApplyStatus("", P_LOBBY);
}

void MenuMultijugador::ToggleUIInteractable(bool enabled) {
  for (Dropdown* drop : {drop_circuitos, drop_conduccion, drop_coches, drop_color_coches}) drop->interactable = enabled;
  boton_crear_duelo->interactable = codigoInput->interactable = enabled;
  // Even when the controls are enabled, joining stays off while a join is under way, and starting
  // needs a host with a rival and no race in progress. Callers must therefore update the flags
  // before calling this.
  boton_unirse_duelo->interactable = enabled && !uniendo_;
  boton_iniciar_duelo->interactable = enabled && HostConRival() && !partidaEnCurso_;
}

void MenuMultijugador::EnsureNetworkIdle() {
  // Create and join both come through here, so that a connection left from an earlier attempt is
  // closed before a new one begins.
  if (!network().listening()) return;
  network().Shutdown();
  SetStatus("🔌 Network shutdown.", P_LOBBY);
  Log::Info("[MenuMultijugador] Network shutdown executed.");
}

void MenuMultijugador::MostrarPanel(Object& panel) {
  // Shows the given panel and hides the other two, by comparing addresses.
  for (Object* otro : {panel_botones_seleccion, panel_crear_duelo, panel_unirse_duelo}) otro->SetActive(otro == &panel);
}

// What the player does.

void MenuMultijugador::ActualizarCircuito() {
  // The dropdown's position is the index into the scene names, so both circuit arrays must keep
  // the same order.
  nombreEscenaJuego_ = VariablesGlobales::array_nombres_escenas_circuitos.at(drop_circuitos->value());
}

void MenuMultijugador::ActualizarCoches() { VariablesGlobalesCoches::SetCocheSeleccionado(drop_coches->value()); }

void MenuMultijugador::ActualizarColorCoches() {
  VariablesGlobalesCoches::indice_color_coche_multijugador = drop_color_coches->value();
}

void MenuMultijugador::ActualizarConduccion() {
  VariablesGlobalesOpciones::SetConduccionSeleccionada(drop_conduccion->value());
}

void MenuMultijugador::BotonAbrirPanelCrearPartida() {
  Herramientas::ActivarSonido(*sonido_boton);
  MostrarPanel(*panel_crear_duelo);
  SetStatus("", P_LOBBY);
  codigoTexto->SetText("");
}

void MenuMultijugador::BotonAbrirPanelUnirsePartida() {
  Herramientas::ActivarSonido(*sonido_boton);
  MostrarPanel(*panel_unirse_duelo);
  // An earlier join, or a lobby created here, may have left these two disabled.
  boton_unirse_duelo->interactable = codigoInput->interactable = true;
  codigoInput->SetText("");
  SetStatus("", P_LOBBY);
}

void MenuMultijugador::OnClickCrear() {
  // The flag is set and tested in one step. It stays set until HandleLobbyCreatedCode or
  // HandleError clears it, so a second click does nothing.
  if (std::exchange(creando_, true)) return;
  Herramientas::ActivarSonido(*sonido_boton);
  BeginAttempt();
  SetStatus("Creating lobby…", P_LOBBY);
  ToggleUIInteractable(false);
  EnsureNetworkIdle();
  Sesion().CreateLobby(MAX_PLAYERS);
}

void MenuMultijugador::OnClickUnirse() {
  if (uniendo_) return;
  Herramientas::ActivarSonido(*sonido_boton);
  const std::string codigo = utf8::Trim(codigoInput->text());
  // Checked before uniendo_ is set and the controls are disabled, so the player can simply type
  // the code and try again.
  if (codigo.empty()) return MostrarError("⚠️ Enter the lobby code.");
  uniendo_ = true;
  BeginAttempt();
  // Both stay off until HandleError or a newly opened join panel turns them on again.
  boton_unirse_duelo->interactable = codigoInput->interactable = false;
  EnsureNetworkIdle();
  SetStatus("Joining lobby…", P_LOBBY);
  Sesion().JoinLobbyByCode(codigo);
}

void MenuMultijugador::OnClickIniciarDuelo() {
  // The checks run from the general to the particular, so the message names the first thing
  // lacking: a lobby of one's own, then a rival. A race already starting is passed over in
  // silence.
  if (!Sesion().CurrentLobby || !Sesion().IsHost) return MostrarError("Only the host can start.");
  if (!HostConRival()) return MostrarError("Waiting for the second player…");
  if (std::exchange(partidaEnCurso_, true)) return;
  BeginAttempt();
  ToggleUIInteractable(false);
  SetStatus("Starting race…", P_STARTING, true);
  // The rest follows from events: HandleHostStarted reports the host, HandleBothPlayersReady loads
  // the track, and HandleError makes a new try possible.
  Sesion().HostStartRelayAndPublishThenStartHost();
}

void MenuMultijugador::BotonAtras() {
  if (MusicaFondo::instance) MusicaFondo::instance->ActivarAudio();
  Herramientas::ActivarSonido(*sonido_boton);
  // Unsubscribed before the shutdown, or leaving on purpose could be reported as a lost
  // connection: for a guest, OnJugadorDesconectado ends in HandleError.
  network().on_client_connected.Unsubscribe(this);
  network().on_client_disconnected.Unsubscribe(this);
  network().Shutdown();
  Sesion().LeaveEverything();
  Start(Herramientas::CargarEscena(world(), escenas::kMenuPrincipal, sonido_boton->clip->length()));
}

void MenuMultijugador::BotonDiscord() {
  Herramientas::ActivarSonido(*sonido_boton);
  OpenLink(Link::kDiscord);
}

// What the session manager reports.

void MenuMultijugador::HandleLobbyCreatedCode(const std::string& code) {
  // Only the code is escaped; the tags around it have to reach the label as markup.
  codigoTexto->SetText("Lobby code: <b><color=#00FF00>" + EscapeMarkup(code) + "</color></b>");
  SetStatus("Lobby created. Waiting for your friend…", P_LOBBY);
  MostrarError("");
  creando_ = false;
  // The player now has a lobby, so joining another one by code is closed off.
  boton_unirse_duelo->interactable = codigoInput->interactable = false;
}

void MenuMultijugador::HandleLobbyJoined() {
  SetStatus("Joined lobby. Waiting for the host to start…", P_LOBBY);
  MostrarError("");
  uniendo_ = false;
}

void MenuMultijugador::HandleLobbyPlayers(int conectados, int max) {
  SetStatus(fmt::format("Players in lobby: {0}/{1}", conectados, max), P_LOBBY);
  // Enables the start button when the second player enters the lobby, and disables it again if the
  // count falls back to one.
  boton_iniciar_duelo->interactable = !partidaEnCurso_ && Sesion().IsHost && conectados > 1;
}

void MenuMultijugador::HandleStatus(const std::string& msg) {
  // Takes the lowest level, so the manager's own progress messages cannot hide the stages of a
  // starting race.
  SetStatus(msg, P_LOBBY);
  Log::Info("[Status] {}", msg);
}

void MenuMultijugador::HandleError(const std::string& err) {
  MostrarError("❌ " + err);
  SetStatus("Error. Check connection and try again.", P_ERROR);
  // Cleared before ToggleUIInteractable, which reads uniendo_ and partidaEnCurso_; the other way
  // round, the join and start buttons would stay disabled.
  creando_ = uniendo_ = partidaEnCurso_ = escenaCargada_ = false;
  ToggleUIInteractable(true);
}

void MenuMultijugador::HandleHostStarted() {
  Log::Info("[MenuMultijugador] Host started.");
  SetStatus("Host ready. Waiting for opponent…", P_HOSTREADY, true);
}

void MenuMultijugador::HandleBothPlayersReady() {
  // The server alone loads the scene, through the network.
  if (!network().is_server()) return;
  SetStatus("Loading track…", P_LOADING, true);
  // The flag lets a repeated event through without starting a second load. HandleError and a
  // failed load clear it.
  if (!std::exchange(escenaCargada_, true)) Start(CargarCircuito());
}

// The guest's name is addressed to this menu, and is a round trip behind its connection.
Routine MenuMultijugador::CargarCircuito() {
  // The wait ends when the name arrives, when the guest has gone, or after 5 s, so a missing name
  // delays the race but does not stop it.
  const double limite = network().server_time() + kEsperaNombre;
  while (!nombreRecibido_ && network().clients().size() > 1 && network().server_time() < limite) co_await NextFrame();
  // The network may have been shut down during the wait, for instance by the back button, and then
  // there is nothing to load.
  if (!network().is_server()) co_return;
  try {
    network().LoadScene(nombreEscenaJuego_);
  } catch (const std::runtime_error& fallo) {
    MostrarError(std::string("❌ Error loading scene: ") + fallo.what());
    // With both flags cleared, the host can press start again.
    partidaEnCurso_ = escenaCargada_ = false;
    ToggleUIClientRpc(true);
    // Lowers the level directly and leaves the text, so the status messages of the next attempt
    // are not dropped.
    currentStatusPriority_ = P_LOBBY;
  }
}

// The connection.

void MenuMultijugador::OnNetworkSpawn() {
  // Sent at spawn, the first moment this object can carry an RPC to the server.
  if (!network().is_server()) ReportClientNameServerRpc(NombreJugador());
}

void MenuMultijugador::OnJugadorConectado(ClientId clientId) {
  // The settings travel through this object, so it must be spawned.
  if (!network().is_server() || !spawned()) return;
  // A connection beyond the limit is turned away before it is sent any settings.
  if (int(network().clients().size()) > MAX_PLAYERS) return network().Disconnect(clientId, "The race is full");
  // Addressed to the new client alone. It carries the host's choices of car, colour and driving,
  // plus the host's name for the guest to show as its rival.
  SendSettingsClientRpc.To(clientId, kSinPenalizaciones, drop_coches->value(), drop_color_coches->value(),
                           drop_conduccion->value(), NombreJugador());
  ReportConnected();
}

void MenuMultijugador::OnJugadorDesconectado(ClientId) {
  if (!network().is_server()) {  // The guest would otherwise wait for ever.
    // A reason given by the server, such as a full race, is shown as it is; without one, the host
    // is taken to have gone.
    const std::string& motivo = network().disconnect_reason();
    return HandleError(motivo.empty() ? "The host has disconnected" : motivo);
  }
  // Still full after someone left, as when a surplus connection was turned away: the duel stands,
  // and only the count is reported.
  if (int(network().clients().size()) >= MAX_PLAYERS) return ReportConnected();
  SetStatus("Waiting for another player…", P_LOBBY, true);
  boton_iniciar_duelo->interactable = false;
}

void MenuMultijugador::ReportConnected() {
  SetStatus(fmt::format("Connected: {0}/{1}", network().clients().size(), MAX_PLAYERS), P_CONNECTED, true);
}

void MenuMultijugador::RecibirNombre(ClientId, const std::string& nombreCliente) {
  VariablesGlobales::nombre_rival_multijugador = nombreCliente;
  // Ends the wait in CargarCircuito.
  nombreRecibido_ = true;
}

void MenuMultijugador::RecibirAjustes(int penal, int indice_coche, int indice_color_coche, int conduccionValue,
                                      const std::string& nombreHost) {
  // All four indices are checked before the first is stored, so a message with one bad value
  // changes nothing.
  if (!IndiceValido(penal, 2) || !IndiceValido(indice_coche, kNumeroModelos) ||
      !IndiceValido(indice_color_coche, kNumeroEquipos) || !IndiceValido(conduccionValue, 2)) {
    return;
  }
  VariablesGlobalesOpciones::SetOpcionPenalizaciones(penal);
  VariablesGlobalesCoches::SetCocheSeleccionado(indice_coche);
  VariablesGlobalesCoches::indice_color_coche_multijugador = indice_color_coche;
  VariablesGlobalesOpciones::SetConduccionSeleccionada(conduccionValue);
  // On the host this name is its own, and storing it would overwrite the rival's.
  if (!network().is_server()) VariablesGlobales::nombre_rival_multijugador = nombreHost;
}

}  // namespace pelvanto
