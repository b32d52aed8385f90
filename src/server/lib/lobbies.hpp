#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "server/lib/relay.hpp"
#include "server/lib/request.hpp"

namespace pelvanto::server {

/// How two players meet: anonymous sign-in, private lobbies, and the way into the relay. All in memory; thread-safe.
class Lobbies {
 public:
  explicit Lobbies(Relay& relay) : relay_(relay) {}

  /// Throws Refusal.
  nlohmann::json Handle(const std::string& action, const Request& request);

 private:
  struct Player {
    std::string id;
    Clock::time_point last_seen;
  };

  struct Lobby {
    std::string id, code, name;
    std::size_t capacity = 0;
    std::vector<std::string> players;  ///< The host first.
    std::map<std::string, std::string> data;
    Clock::time_point heartbeat;

    nlohmann::json Describe() const;
    void Store(const Request& request);
  };

  void Expire(Clock::time_point now);
  nlohmann::json SignIn(const Request& request);
  const std::string& Identify(const Request& request);
  nlohmann::json Create(const std::string& player, const Request& request);
  nlohmann::json Join(const std::string& player, const Request& request);
  nlohmann::json JoinRelay(const std::string& player, const Request& request);
  nlohmann::json HandleInLobby(const std::string& action, const std::string& player, const Request& request);

  void AllowGuess(const Request& request);
  [[noreturn]] void RefuseGuess(const Request& request, const std::string& message);

  Relay& relay_;
  std::mutex mutex_;
  std::map<std::string, Player> players_;  // By token.
  std::map<std::string, Lobby> lobbies_;   // By id.
  /// By address: when its wrong guesses will all have been forgiven.
  std::map<std::string, Clock::time_point> forgiven_at_;
};

}  // namespace pelvanto::server
