/*
 * Keeps signed-in players, lobbies and wrong-code debts in maps guarded by one mutex. Handle
 * locks, drops what has expired, turns the token into a player id and passes the request to the
 * handler for its action. A lobby's host is the first of its players, and no path removes the host
 * without deleting the lobby, so front() is valid throughout. The relay is called with this mutex
 * held; it takes its own and does not call back.
 */
#include "server/lib/lobbies.hpp"

#include <algorithm>

#include "platform/core/utf8.hpp"
#include "platform/net/secrets.hpp"

namespace pelvanto::server {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr auto kLobbyLife = 45s;  // Three heartbeats.
constexpr auto kSignInLife = 6h;
constexpr std::size_t kMostPlayers = 20000, kMostLobbies = 4096;
constexpr int kLargestLobby = 8;
constexpr std::size_t kMostEntries = 4, kLongestEntry = 64;

// No 0, 1, I or O, which are misread. A billion codes, and one guess every few seconds after the first few.
constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t kCodeLength = 6;
constexpr auto kGuessCost = 5s;
constexpr int kFreeGuesses = 5;

}  // namespace

json Lobbies::Lobby::Describe() const {
  return {{"id", id}, {"code", code}, {"name", name}, {"capacity", capacity}, {"players", players}, {"data", data}};
}

void Lobbies::Lobby::Store(const Request& request) {
  const std::string key = utf8::Left(request.Text("key"), kLongestEntry);
  // The limit applies to new keys only: with four entries stored, an existing one can still be
  // overwritten.
  if (!data.contains(key) && data.size() >= kMostEntries) throw Refusal(Refusal::kBadRequest, "Too much lobby data.");
  data[key] = utf8::Left(request.Text("value"), kLongestEntry);
}

json Lobbies::Handle(const std::string& action, const Request& request) {
  const std::lock_guard lock(mutex_);
  // Comes before any handler, so none of them sees a lobby that is past its life.
  Expire(request.time);
  if (action == "sign_in") return SignIn(request);

  // Refers to the id inside the players_ entry. It stays valid because players are erased only in
  // SignIn, which has already returned.
  const std::string& player = Identify(request);
  if (action == "create_lobby") return Create(player, request);
  if (action == "join_lobby") return Join(player, request);
  if (action == "join_relay") return JoinRelay(player, request);
  if (action != "allocate_relay") return HandleInLobby(action, player, request);

  // The host is not counted: a race of eight needs seven connections.
  const auto connections = request.Number("connections", 1, kLargestLobby - 1);
  if (!connections) throw Refusal(Refusal::kBadRequest, "Bad number of connections.");
  return relay_.Allocate(player, *connections);
}

void Lobbies::Expire(Clock::time_point now) {
  std::erase_if(lobbies_, [now](const auto& entry) { return now - entry.second.heartbeat > kLobbyLife; });
  // A debt that has run out is the same as none, so dropping it keeps the map small.
  std::erase_if(forgiven_at_, [now](const auto& entry) { return entry.second < now; });
}

json Lobbies::SignIn(const Request& request) {
  std::erase_if(players_, [&](const auto& entry) { return request.time - entry.second.last_seen > kSignInLife; });
  if (players_.size() >= kMostPlayers) {
    // When full, the player seen longest ago makes room, so a sign-in is not refused.
    players_.erase(std::ranges::min_element(players_, {}, [](const auto& entry) { return entry.second.last_seen; }));
  }
  const std::string token = RandomText(64);
  // The token stays between this player and the server. The shorter id is what other members see
  // in Describe.
  players_[token] = {RandomText(16), request.time};
  return {{"token", token}};
}

const std::string& Lobbies::Identify(const Request& request) {
  const auto found = players_.find(request.Text("token"));
  if (found == players_.end()) throw Refusal(Refusal::kUnauthorised, "Not signed in.");
  found->second.last_seen = request.time;
  return found->second.id;
}

json Lobbies::Create(const std::string& player, const Request& request) {
  const auto capacity = request.Number("capacity", 2, kLargestLobby);
  if (!capacity) throw Refusal(Refusal::kBadRequest, "Bad lobby size.");
  // A player hosts one lobby at a time. The old one goes before the count is checked, so a host
  // can replace a lobby even on a full server.
  std::erase_if(lobbies_, [&](const auto& entry) { return entry.second.players.front() == player; });
  if (lobbies_.size() >= kMostLobbies) throw Refusal(Refusal::kBusy, "The server is full. Try again later.");

  Lobby lobby{RandomText(32), "", utf8::Left(request.Text("name"), kLongestEntry), std::size_t(*capacity), {player}, {},
              request.time};
  const auto taken = [&](const auto& entry) { return entry.second.code == lobby.code; };
  // The empty code forces a first draw; the lambda reads lobby.code by reference, so each new draw
  // is checked in turn.
  while (lobby.code.empty() || std::ranges::any_of(lobbies_, taken))
    lobby.code = RandomText(kCodeLength, kCodeAlphabet);
  // Done before the lobby enters the map, so a refusal here would leave nothing behind.
  lobby.Store(request);
  return (lobbies_[lobby.id] = lobby).Describe();
}

json Lobbies::Join(const std::string& player, const Request& request) {
  // Comes before the lookup, so that during the wait even a right code is refused and the answer
  // tells nothing about it.
  AllowGuess(request);
  // The alphabet has capitals only, so a code typed in lower case matches too.
  const std::string code = utf8::ToUpper(request.Text("code"));
  const auto found = std::ranges::find_if(lobbies_, [&](const auto& entry) { return entry.second.code == code; });
  if (found == lobbies_.end()) RefuseGuess(request, "No lobby has that code.");

  Lobby& lobby = found->second;
  if (lobby.players.front() == player) throw Refusal(Refusal::kConflict, "That is your own lobby.");
  // A member who joins again is taken out first. Otherwise they would be listed twice, or turned
  // away from a full lobby that already includes them.
  std::erase(lobby.players, player);
  if (lobby.players.size() >= lobby.capacity) throw Refusal(Refusal::kConflict, "The lobby is full.");
  lobby.players.push_back(player);
  return lobby.Describe();
}

json Lobbies::JoinRelay(const std::string& player, const Request& request) {
  const std::optional<json> ticket = relay_.Join(player, request.Text("code"));
  if (!ticket) throw Refusal(Refusal::kNotFound, "The race is no longer there.");
  return *ticket;
}

json Lobbies::HandleInLobby(const std::string& action, const std::string& player, const Request& request) {
  const auto found = lobbies_.find(request.Text("id"));
  // Someone outside the lobby gets the same answer as for an id that does not exist.
  if (found == lobbies_.end() || std::ranges::count(found->second.players, player) == 0) {
    throw Refusal(Refusal::kNotFound, "The lobby is no longer there.");
  }
  Lobby& lobby = found->second;
  const bool is_host = lobby.players.front() == player;
  if (action == "get_lobby") return lobby.Describe();
  if (action == "leave_lobby" && !is_host) {
    std::erase(lobby.players, player);
    return json::object();
  }

  if (!is_host) throw Refusal(Refusal::kForbidden, "Only the host can do that.");
  // The host's leaving ends the lobby for the guests too, since the next in the list would
  // otherwise become host.
  if (action == "delete_lobby" || action == "leave_lobby") {
    lobbies_.erase(found);
    return json::object();
  }
  if (action != "update_lobby" && action != "heartbeat") throw Refusal(Refusal::kBadRequest, "Unknown action.");
  if (action == "update_lobby") lobby.Store(request);
  // An update counts as a heartbeat as well.
  lobby.heartbeat = request.time;
  return lobby.Describe();
}

// By address, because a new sign-in costs nothing.
void Lobbies::AllowGuess(const Request& request) {
  const auto debt = forgiven_at_.find(request.origin);
  // The limit is 4 * 5 = 20 seconds of debt. Four wrong codes at once make exactly 20, so a fifth
  // is let through; that makes 25, and the next try has to wait about five seconds.
  if (debt != forgiven_at_.end() && debt->second - request.time > (kFreeGuesses - 1) * kGuessCost) {
    throw Refusal(Refusal::kTooMany, "Too many wrong codes. Wait a few seconds.");
  }
}

void Lobbies::RefuseGuess(const Request& request, const std::string& message) {
  // A first wrong code starts from the request's time, a later one adds to the debt that is left.
  // A correct code costs nothing.
  forgiven_at_.try_emplace(request.origin, request.time).first->second += kGuessCost;
  throw Refusal(Refusal::kNotFound, message);
}

}  // namespace pelvanto::server
