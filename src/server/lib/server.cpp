/*
 * Runs the HTTPS server with the UDP relay beside it. Serve prepares the certificate, binds the
 * port, builds the services, registers three POST routes and then blocks in the accept loop. A
 * request first passes RefuseUnboundedBodies, then the handler that Route made for its path, which
 * turns the form into a Request and an exception into an HTTP error. Handlers run on pool threads
 * and share the services by reference.
 */
#include "server/lib/server.hpp"

#include <httplib.h>

#include "platform/core/log.hpp"
#include "server/lib/careers.hpp"
#include "server/lib/certificate.hpp"
#include "server/lib/lobbies.hpp"

namespace pelvanto::server {
namespace {

constexpr std::size_t kLongestBody = 8192;
constexpr std::size_t kThreads = 32;
constexpr int kBacklog = 256;
constexpr int kLengthRequired = 411, kServerError = 500;

using Answer = std::function<std::string(const Request&, const httplib::Request&)>;

// Wraps an Answer so that no std::exception leaves the handler. A Refusal passes its own status
// and message to the player; the details of another failure go to the log, and the player gets a
// general 500.
httplib::Server::Handler Route(Answer answer) {
  return [answer = std::move(answer)](const httplib::Request& http, httplib::Response& response) {
    const auto refuse = [&](int status, const char* message) {
      response.status = status;
      response.set_content(nlohmann::json{{"error", message}}.dump(), "application/json");
    };
    try {
      const std::string body = answer({{http.params.begin(), http.params.end()}, http.remote_addr}, http);
      // The first character chooses the type: an answer such as {"id":1} goes out as JSON, and an
      // empty one as plain text.
      response.set_content(body, body.starts_with('{') ? "application/json" : "text/plain");
    } catch (const Refusal& refusal) {
      refuse(refusal.status, refusal.what());
    } catch (const std::exception& failure) {
      Log::Error("A request failed: {}", failure.what());
      refuse(kServerError, "The server could not do that.");
    }
  };
}

// The library limits only a body whose length is announced and that is not compressed.
httplib::Server::HandlerResponse RefuseUnboundedBodies(const httplib::Request& http, httplib::Response& response) {
  if (http.has_header("Content-Length") && !http.has_header("Transfer-Encoding") &&
      !http.has_header("Content-Encoding")) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = kLengthRequired;
  return httplib::Server::HandlerResponse::Handled;
}

int Bind(httplib::Server& https, const ServerOptions& options) {
  // The library's own options would let two servers share one port in silence.
  const auto listener = std::make_shared<socket_t>();
  // The library may try several addresses, each with a new socket, so the last one stored is the
  // one that was bound.
  https.set_socket_options([listener](socket_t socket) {
    const int yes = 1;
    setsockopt(*listener = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const int port = options.port == 0                                ? https.bind_to_any_port(options.bind)
                   : https.bind_to_port(options.bind, options.port) ? options.port
                                                                    : -1;
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.bind, options.port));
  listen(*listener, kBacklog);
  return port;
}

}  // namespace

void Serve(const ServerOptions& options, const std::function<void(int, int)>& ready) {
  const std::filesystem::path certificate = options.data_dir / "cert.pem", key = options.data_dir / "key.pem";
  EnsureCertificate(certificate, key);
  httplib::SSLServer https(certificate.c_str(), key.c_str());
  if (!https.is_valid())
    throw std::runtime_error(certificate.string() + " and " + key.string() + " are not a usable pair");
  const int port = Bind(https, options);

  // The routes hold references to these objects, so they must stay alive until the accept loop
  // returns. Lobbies is given the relay and therefore comes after it.
  Careers careers(options.data_dir);
  Relay relay(Endpoint::Parse(options.bind, options.port));
  Lobbies lobbies(relay);

  https.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // With one request per connection, an idle client cannot hold one of the 32 threads while it
  // decides on its next request.
  https.set_payload_max_length(kLongestBody).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  https.set_pre_routing_handler(RefuseUnboundedBodies);
  https.Post(R"(/Ostrel3D/server_new\.php)",
             Route([&](const Request& request, const auto&) { return careers.CloudSave(request); }));
  https.Post(R"(/Ostrel3D/tiempos\.php)",
             Route([&](const Request& request, const auto&) { return careers.LapRecords(request); }));
  https.Post("/duel/([a-z_]{1,20})", Route([&](const Request& request, const httplib::Request& http) {
               return lobbies.Handle(http.matches[1], request).dump();
             }));
  // With port 0, HTTPS and the relay each take a free port of their own, so the two numbers can
  // differ.
  ready(port, relay.port());
  if (!https.listen_after_bind()) throw std::runtime_error("the server stopped listening");
}

}  // namespace pelvanto::server
