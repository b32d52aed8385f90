#pragma once

#include <optional>

#include "platform/core/signal.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/online_services.hpp"

namespace pelvanto {

class Network;

/// Brings two machines into one session: lobby, relay, then host or client. Its operations return at once and report
/// through the events. The first one outlives its scene; later ones destroy themselves.
class RelayManager : public Component {
 public:
  static constexpr char kRelayJoinCodeKey[] = "relayJoinCode";
  static inline Handle<RelayManager> Instance;

  float lobbyPollRate = 1.5f;  ///< s

  Signal<const std::string&> OnLobbyCreatedCode;
  Signal<> OnLobbyJoined;
  /// Players and capacity.
  Signal<int, int> OnLobbyPlayers;
  Signal<const std::string&> OnRelayReadyForClients;
  Signal<> OnHostStarted;
  /// On the host, once every seat is connected and the lobby is closed.
  Signal<> OnBothPlayersReady;
  Signal<const std::string&> OnStatus, OnError;

  std::optional<Lobby> CurrentLobby;
  bool IsHost = false;

  void CreateLobby(int maxPlayers);
  void JoinLobbyByCode(std::string_view code);
  void HostStartRelayAndPublishThenStartHost();
  /// Gives up the lobby and whatever is under way. The session itself is for the caller to shut down.
  void LeaveEverything();

 private:
  void OnCreate() override;
  void OnQuit() override { LeaveEverything(); }
  void OnDestroy() override { LeaveEverything(); }

  OnlineServices& services() const;
  Network& network() const;

  void OnSceneLoaded(const std::string& scene);
  /// Runs `work` in place of any operation under way; a failure is logged after `context` and raised as OnError.
  void BeginOperation(Routine work, std::string context);
  Routine Reporting(Routine work, std::string context);
  Routine InitializeServices();
  Routine Create(int maxPlayers);
  Routine Join(std::string code);
  Routine StartHost();
  Routine JoinRelayFromCode(std::string joinCode);
  Routine HeartbeatLobby(std::string lobbyId);
  Routine PollLobby(std::string lobbyId);
  void CheckIfBothReady();
  Routine AnnounceBothReady();
  Routine CloseLobbyNowAsync();
  Routine Leave(std::string lobbyId);
  void ReportPlayers();
  void RemoveNetworkHandlers();

  RoutineId operation_ = 0, poll_ = 0, heartbeat_ = 0;
};

}  // namespace pelvanto
