/*
 * Takes two machines from a shared lobby code to one relay session. The host creates a lobby and
 * keeps it alive with heartbeats, then allocates a relay and writes its join code into the lobby's
 * data; the guest polls the lobby until that code appears and connects with it. Once enough
 * clients are connected, the host closes the lobby and announces the match. The routines share
 * CurrentLobby and IsHost, and their ids are kept so that leaving can stop them.
 */
#include "multiplayer/session/relay_manager.hpp"

#include <utility>

#include "menus/shell/escenas.hpp"
#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

constexpr float kHeartbeatPeriod = 15;  // s
// Stands in for the lobby's capacity in CheckIfBothReady when no lobby is held.
constexpr int kDuelCapacity = 2;

std::pair<std::string, std::string> JoinCodeEntry(std::string code) {
  return {RelayManager::kRelayJoinCodeKey, std::move(code)};
}

}  // namespace

void RelayManager::OnCreate() {
  // A duplicate leaves before it subscribes or signs in. LeaveEverything, run from its OnDestroy,
  // acts on its own ids, lobby and handlers, so the first instance's session goes on.
  if (Instance) return object().Destroy();
  Instance = this;
  object().KeepAcrossScenes();
  world().on_scene_loaded.Subscribe(this, &RelayManager::OnSceneLoaded);
  BeginOperation(InitializeServices(), "");
}

// A peer that vanishes, or never hangs up, on the way out of a duel must not keep its session alive into the next race;
// nor may a lobby asked for on the way out of the menu open behind the player.
void RelayManager::OnSceneLoaded(const std::string& scene) {
  if (scene != escenas::kMenuPrincipal) return;
  LeaveEverything();
  network().Shutdown();
}

OnlineServices& RelayManager::services() const { return world().Use<OnlineServices>(); }

Network& RelayManager::network() const { return world().Use<Network>(); }

void RelayManager::BeginOperation(Routine work, std::string context) {
  Stop(operation_);
  operation_ = Start(Reporting(std::move(work), std::move(context)));
}

// Awaits the work inside a try, so a std::runtime_error ends here. The log gets context and
// message, listeners the message alone: a failed join logs "Error al unirse al lobby: " and the
// reason, but raises just the reason.
Routine RelayManager::Reporting(Routine work, std::string context) {
  try {
    co_await work;
  } catch (const std::runtime_error& failure) {
    Log::Error("{}{}", context, failure.what());
    OnError.Emit(failure.what());
  }
}

// A failure is only reported: the step that waited goes on, and its own request says what went wrong with it.
Routine RelayManager::InitializeServices() {
  if (services().signed_in()) co_return;
  try {
    co_await services().SignIn();
  } catch (const ServiceError& failure) {
    const std::string message = std::string("Init Services failed: ") + failure.what();
    Log::Error("{}", message);
    OnError.Emit(message);
  }
}

void RelayManager::ReportPlayers() { OnLobbyPlayers.Emit(int(CurrentLobby->players.size()), CurrentLobby->capacity); }

// The lobby.

void RelayManager::CreateLobby(int maxPlayers) { BeginOperation(Create(maxPlayers), "Error creando lobby: "); }

Routine RelayManager::Create(int maxPlayers) {
  co_await InitializeServices();
  Lobby lobby;
  // The result goes into a local first: if the request throws, CurrentLobby and IsHost keep their
  // former values.
  co_await services().CreateLobby("1v1 Lobby", maxPlayers, JoinCodeEntry(""), lobby);
  CurrentLobby = lobby;
  IsHost = true;
  OnLobbyCreatedCode.Emit(lobby.code);
  ReportPlayers();
  OnStatus.Emit("Lobby created. Share the code.");
  // The heartbeat loop runs only while CurrentLobby and IsHost hold, so both are set before it
  // starts. Stopping the old loop first keeps two from running side by side.
  Stop(heartbeat_);
  heartbeat_ = Start(HeartbeatLobby(lobby.id));
  Stop(poll_);
  poll_ = Start(PollLobby(lobby.id));
}

void RelayManager::JoinLobbyByCode(std::string_view code) {
  BeginOperation(Join(utf8::Trim(code)), "Error al unirse al lobby: ");
}

Routine RelayManager::Join(std::string code) {
  co_await InitializeServices();
  Lobby lobby;
  co_await services().JoinLobby(code, lobby);
  CurrentLobby = lobby;
  IsHost = false;
  OnLobbyJoined.Emit();
  ReportPlayers();
  OnStatus.Emit("Joined the lobby. Waiting for the host to start…");
  Stop(poll_);
  poll_ = Start(PollLobby(lobby.id));
}

Routine RelayManager::HeartbeatLobby(std::string lobbyId) {
  while (CurrentLobby && IsHost) {
    // Not awaited, so the period counts from the sending and not from a reply.
    services().SendHeartbeat(lobbyId);
    co_await RealSeconds(kHeartbeatPeriod);
  }
}

Routine RelayManager::PollLobby(std::string lobbyId) {
  while (CurrentLobby) {
    try {
      Lobby lobby;
      co_await services().GetLobby(lobbyId, lobby);
      CurrentLobby = lobby;
      ReportPlayers();
      const std::string joinCode = utf8::Trim(lobby.data[kRelayJoinCodeKey]);
      // Only a guest follows the code, once there is one. The last two checks keep a later poll
      // from starting a second client, or from replacing a join under way, which BeginOperation
      // would stop.
      if (!IsHost && !joinCode.empty() && !network().listening() && !IsRunning(operation_)) {
        BeginOperation(JoinRelayFromCode(joinCode), "Error Join Relay: ");
      }
    } catch (const ServiceError&) {  // The next poll follows.
    }
    // Outside the try, so a failed request waits as long as a good one before the next.
    co_await RealSeconds(lobbyPollRate);
  }
}

// The session.

void RelayManager::HostStartRelayAndPublishThenStartHost() {
  if (!IsHost || !CurrentLobby) return OnError.Emit("Only the host can start.");
  BeginOperation(StartHost(), "No se pudo iniciar Relay/Host: ");
}

Routine RelayManager::StartHost() {
  Lobby lobby = *CurrentLobby;
  RelayAllocation allocation;
  // The host needs no connection to itself: a lobby for 2 allocates 1.
  co_await services().AllocateRelay(lobby.capacity - 1, allocation);
  co_await services().UpdateLobby(lobby.id, JoinCodeEntry(allocation.join_code), lobby);
  CurrentLobby = lobby;
  OnRelayReadyForClients.Emit(allocation.join_code);
  OnStatus.Emit("Relay ready. Starting host…");
  Stop(poll_);

  // Clears what an earlier attempt may have left, then subscribes before StartHost so that its
  // start event is not missed.
  RemoveNetworkHandlers();
  network().on_server_started.Subscribe(this, [this] {
    OnHostStarted.Emit();
    CheckIfBothReady();
  });
  network().on_client_connected.Subscribe(this, [this](ClientId) { CheckIfBothReady(); });
  if (network().StartHost(allocation.ticket)) co_return;
  OnError.Emit("StartHost() failed.");
  RemoveNetworkHandlers();
}

Routine RelayManager::JoinRelayFromCode(std::string joinCode) {
  RelayAllocation allocation;
  co_await services().JoinRelay(joinCode, allocation);
  // Stopped only once the relay has answered: if JoinRelay throws, polling goes on and a later
  // poll tries the code again.
  Stop(poll_);
  if (!network().StartClient(allocation.ticket)) OnError.Emit("StartClient() failed.");
}

void RelayManager::CheckIfBothReady() {
  // With a capacity of 2, one connected client returns here and the second goes on.
  if (!IsHost || int(network().clients().size()) < (CurrentLobby ? CurrentLobby->capacity : kDuelCapacity)) return;
  // Removed before the announcement starts, so that a further connection event cannot begin it
  // again.
  RemoveNetworkHandlers();
  operation_ = Start(AnnounceBothReady());
}

Routine RelayManager::AnnounceBothReady() {
  co_await CloseLobbyNowAsync();
  OnBothPlayersReady.Emit();
}

Routine RelayManager::CloseLobbyNowAsync() {
  // Both loops end before the delete; a poll answered after it would put the lobby back into
  // CurrentLobby.
  Stop(heartbeat_);
  Stop(poll_);
  if (!CurrentLobby) co_return;
  try {
    co_await services().DeleteLobby(CurrentLobby->id);
    OnStatus.Emit("Lobby deleted (match started).");
  } catch (const ServiceError& failure) {
    Log::Warning("[RelayManager] CloseLobbyNowAsync warning: {}", failure.what());
  }
  // Cleared after the request, whether or not it succeeded, so a LeaveEverything during the wait
  // still finds the lobby to give up.
  CurrentLobby.reset();
}

void RelayManager::RemoveNetworkHandlers() {
  network().on_server_started.Unsubscribe(this);
  network().on_client_connected.Unsubscribe(this);
}

// An operation left running would open a lobby or a session behind the back of a player who has gone.
void RelayManager::LeaveEverything() {
  for (const RoutineId routine : {operation_, heartbeat_, poll_}) Stop(routine);
  RemoveNetworkHandlers();
  // The exchange empties CurrentLobby at once, so a second call, such as OnDestroy after OnQuit,
  // has no lobby to leave again.
  if (CurrentLobby) Start(Leave(std::exchange(CurrentLobby, std::nullopt)->id));
}

Routine RelayManager::Leave(std::string lobbyId) {
  try {
    if (IsHost) {
      Log::Info("[RelayManager] Host eliminando lobby {}", lobbyId);
      co_await services().DeleteLobby(lobbyId);
    } else {
      Log::Info("[RelayManager] Cliente abandonando lobby {}", lobbyId);
      co_await services().LeaveLobby(lobbyId);
    }
  } catch (const ServiceError& failure) {
    Log::Warning("[RelayManager] LeaveEverything error: {}", failure.what());
  }
}

}  // namespace pelvanto
