/*
 * Turns calls for sign-in, lobbies and relays into form posts and their JSON answers into structs.
 * The public routines go through Fetch, which uses Call to send the request and DecodeOrThrow to
 * read the answer; SignIn and SendHeartbeat talk to Https directly. The token that SignIn stores
 * goes with every request but the sign-in itself, and failures surface as ServiceError, except for
 * a heartbeat's.
 */
#include "platform/services/online_services.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/utf8.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/settings.hpp"

namespace pelvanto {
namespace {

using nlohmann::json;

constexpr long kUnauthorised = 401;
constexpr std::size_t kLongestError = 160;

std::string ErrorOf(const WebReply& reply) {
  // With exceptions off, a body that is not JSON parses to a discarded value. That is no object,
  // so the transport's own error is used instead.
  const json body = json::parse(reply.body, nullptr, false);
  const bool explained = body.is_object() && body.contains("error") && body["error"].is_string();
  return explained ? utf8::Left(body["error"].get<std::string>(), kLongestError) : reply.error;
}

Endpoint RelayEndpoint(const WebReply& reply, int port) {
  const std::string elsewhere = Setting("PELVANTO_RELAY");
  if (elsewhere.empty()) return Endpoint::Parse(reply.address, port);
  // The last colon separates the port: "relay:7000" gives host "relay" and port 7000. A port that
  // std::stoi rejects throws, which DecodeOrThrow turns into a ServiceError.
  const std::size_t colon = elsewhere.rfind(':');
  return Endpoint::Parse(elsewhere.substr(0, colon), std::stoi(elsewhere.substr(colon + 1)));
}

void Decode(const json& body, const WebReply&, std::string& token) { token = body.at("token"); }

void Decode(const json& body, const WebReply&, Lobby& lobby) {
  // The new lobby is built in full before it is assigned, so a missing or mistyped field throws
  // and leaves the caller's lobby as it was.
  lobby = {body.at("id"), body.at("code"), body.at("capacity"), body.at("players"), body.at("data")};
}

void Decode(const json& body, const WebReply& reply, RelayAllocation& allocation) {
  allocation = {
      {RelayEndpoint(reply, body.at("port")), body.at("member"), body.at("member_key"), body.at("session_key")},
      body.value("join_code", "")};
}

template <class Result>
void DecodeOrThrow(const WebReply& reply, Result& result) {
  if (!reply.answered()) throw ServiceError(ErrorOf(reply));
  try {
    Decode(json::parse(reply.body), reply, result);
  } catch (const std::exception&) {
    throw ServiceError("The server's answer could not be understood.");
  }
}

}  // namespace

OnlineServices::OnlineServices(World& world) : https_(world.Use<Https>()) {}

Routine OnlineServices::SignIn() {
  WebReply reply;
  co_await https_.Post("/duel/sign_in", Form(), reply);
  DecodeOrThrow(reply, token_);
}

Routine OnlineServices::Call(std::string action, Form form, WebReply& reply) {
  const std::string path = "/duel/" + action;
  form.emplace_back("token", token_);
  co_await https_.Post(path, form, reply);
  // One retry with a fresh token. A second refusal falls through to the check below and is thrown.
  if (reply.status == kUnauthorised) {  // The server has been restarted, or has forgotten us.
    co_await SignIn();
    // The token was appended last, so back() is its entry; anything added to the form after it
    // would break this.
    form.back().second = token_;
    co_await https_.Post(path, form, reply);
  }
  if (!reply.answered()) throw ServiceError(ErrorOf(reply));
}

template <class Result>
Routine OnlineServices::Fetch(std::string action, Form form, Result& result) {
  WebReply reply;
  co_await Call(action, form, reply);
  // std::ignore is a const object, so passing it makes Result const and leaves the answer's body
  // unread. Call has already thrown if the request failed.
  if constexpr (!std::is_const_v<Result>) DecodeOrThrow(reply, result);
}

Routine OnlineServices::CreateLobby(std::string name, int capacity, std::pair<std::string, std::string> data,
                                    Lobby& lobby) {
  // This is no coroutine itself: Fetch takes the action and form by value and keeps them while it
  // waits. The lobby is held by reference and must outlive the routine.
  return Fetch("create_lobby",
               {{"name", name}, {"capacity", std::to_string(capacity)}, {"key", data.first}, {"value", data.second}},
               lobby);
}

Routine OnlineServices::JoinLobby(std::string code, Lobby& lobby) {
  return Fetch("join_lobby", {{"code", code}}, lobby);
}

Routine OnlineServices::GetLobby(std::string id, Lobby& lobby) { return Fetch("get_lobby", {{"id", id}}, lobby); }

Routine OnlineServices::UpdateLobby(std::string id, std::pair<std::string, std::string> data, Lobby& lobby) {
  return Fetch("update_lobby", {{"id", id}, {"key", data.first}, {"value", data.second}}, lobby);
}

Routine OnlineServices::DeleteLobby(std::string id) { return Fetch("delete_lobby", {{"id", id}}, std::ignore); }

Routine OnlineServices::LeaveLobby(std::string id) { return Fetch("leave_lobby", {{"id", id}}, std::ignore); }

void OnlineServices::SendHeartbeat(const std::string& id) {
  // Goes around Call, so a refused token is not renewed here; the next awaited request does that.
  https_.Begin("/duel/heartbeat", {{"id", id}, {"token", token_}});
}

Routine OnlineServices::AllocateRelay(int connections, RelayAllocation& allocation) {
  return Fetch("allocate_relay", {{"connections", std::to_string(connections)}}, allocation);
}

Routine OnlineServices::JoinRelay(std::string join_code, RelayAllocation& allocation) {
  return Fetch("join_relay", {{"code", join_code}}, allocation);
}

}  // namespace pelvanto
