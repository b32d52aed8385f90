#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/relay_envelope.hpp"
#include "platform/services/https.hpp"

namespace pelvanto {

/// Its message can be shown to the player, once it has been made safe for markup.
struct ServiceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Lobby {
  std::string id;
  /// What a friend types to join it.
  std::string code;
  int capacity = 0;
  std::vector<std::string> players;
  /// Only its members can read this.
  std::map<std::string, std::string> data;
};

struct RelayAllocation {
  RelayTicket ticket;
  /// For the host to pass on; empty for those who joined.
  std::string join_code;
};

/// Anonymous sign-in, private lobbies and relay allocations on the game's server. Each routine throws ServiceError.
class OnlineServices : public System {
 public:
  explicit OnlineServices(World& world);

  bool signed_in() const { return !token_.empty(); }
  Routine SignIn();

  /// `data` is the lobby's one entry, as a key and a value.
  Routine CreateLobby(std::string name, int capacity, std::pair<std::string, std::string> data, Lobby& lobby);
  Routine JoinLobby(std::string code, Lobby& lobby);
  Routine GetLobby(std::string id, Lobby& lobby);
  Routine UpdateLobby(std::string id, std::pair<std::string, std::string> data, Lobby& lobby);
  /// These two have begun when they first wait, and finish even if their routine is stopped.
  Routine DeleteLobby(std::string id);
  Routine LeaveLobby(std::string id);
  /// Keeps a lobby from expiring. Nobody waits for the answer.
  void SendHeartbeat(const std::string& id);

  Routine AllocateRelay(int connections, RelayAllocation& allocation);
  Routine JoinRelay(std::string join_code, RelayAllocation& allocation);

 private:
  Routine Call(std::string action, Form form, WebReply& reply);
  template <class Result>
  Routine Fetch(std::string action, Form form, Result& result);

  Https& https_;
  std::string token_;
};

}  // namespace pelvanto
