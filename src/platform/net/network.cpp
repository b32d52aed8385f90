/*
 * Runs a session between a host and its clients: who is in it, which scene they share and what
 * time it is. BeginFrame moves transport events into the inbox and handles them one by one;
 * Process sorts out connections, and Receive checks and acts on messages. A machine's messages to
 * itself skip the transport and go straight to Receive, so the host follows the same path as its
 * clients. Signal handlers run in the midst of this and may end the session, which is why
 * listening() is checked so often.
 */
#include "platform/net/network.hpp"

#include "platform/core/time.hpp"
#include "platform/core/utf8.hpp"
#include "platform/net/message_kind.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

// Seconds.
constexpr double kPingPeriod = 0.1;
constexpr double kLongestLoad = 20;
constexpr double kLargestStepDrift = 0.15;
constexpr double kLatestTime = 1e7;

constexpr double kStepCorrection = 0.02;

}  // namespace

Network::Network(World& world) : world_(world) {
  world.on_scene_loaded.Subscribe(&lifetime_, [this](const std::string& scene) { FinishLoad(scene); });
}

Network::~Network() = default;

bool Network::Start(const RelayTicket& ticket, bool as_host) {
  if (listening()) return false;
  transport_ = std::make_unique<Transport>(ticket, as_host);
  is_host_ = as_host;
  // A client has no id until the welcome; a value with all bits set stands in, and clients_ stays
  // empty until then.
  local_client_ = as_host ? kServerClientId : ~ClientId();
  disconnect_reason_.clear();
  scene_serial_ = 0;
  clock_ = {};
  started_at_ = NetworkClock();
  next_ping_ = frame_time_ = step_time_ = 0;
  return true;
}

bool Network::StartHost(const RelayTicket& ticket) {
  if (!Start(ticket, true)) return false;
  clients_ = {kServerClientId};
  SpawnSceneObjects();
  on_server_started.Emit();
  on_client_connected.Emit(kServerClientId);
  return true;
}

bool Network::StartClient(const RelayTicket& ticket) { return Start(ticket, false); }

void Network::Shutdown() {
  if (!listening()) return;
  while (!objects_.empty()) {
    NetworkObject& object = *objects_.begin()->second;
    // The loop relies on Forget taking the object out of objects_. Only player objects are
    // destroyed; those of the scene stay in it.
    Forget(object);
    if (object.is_player_) object.object().Destroy();
  }
  transport_.reset();
  inbox_.clear();
  clients_.clear();
  still_loading_.clear();
  loading_.reset();
  load_deadline_.reset();
  // Comes last, when listening() is already false, so that a handler can start a new session.
  on_stopped.Emit(is_host_);
}

// The frame.

void Network::BeginFrame() {
  if (!listening()) return;
  frame_time_ = LocalTime() + (is_host_ ? 0 : clock_.offset());
  for (Transport::Event& event : transport_->Poll()) inbox_.push_back(std::move(event));
  while (!inbox_.empty() && !loading_) {
    // Taken out of the queue before it is handled, because handling it may run Shutdown, which
    // clears the inbox.
    const Transport::Event event = std::move(inbox_.front());
    inbox_.pop_front();
    Process(event);
  }
  if (!is_connected()) return;
  if (LocalTime() >= next_ping_) {
    next_ping_ = LocalTime() + kPingPeriod;
    Broadcast(WireWriter().Write(MessageKind::kPing, LocalTime()), Delivery::kUnreliable);
  }
  CheckAllLoaded();
}

// Steps are evenly spaced in game time though frames are not, and snapshots must be stamped as evenly.
void Network::BeginStep() {
  in_step_ = true;
  step_time_ += Time::kPhysicsStep;
  const double drift = frame_time_ - step_time_;
  // A drift of 0.1 s is closed by 2% in this step, or 0.002 s, which keeps the stamps nearly even;
  // one of 0.4 s is over the limit and is made up at once.
  step_time_ += std::abs(drift) > kLargestStepDrift ? drift : drift * kStepCorrection;
}

void Network::Process(const Transport::Event& event) {
  using Kind = Transport::Event::Kind;
  if (event.kind == Kind::kMessage) return Receive(event.peer, event.bytes);
  if (is_host_) return event.kind == Kind::kConnected ? Admit(event.peer) : Drop(event.peer);
  if (event.kind == Kind::kConnected) return;  // Not until the server says so.

  disconnect_reason_ = utf8::Repair(std::string(event.bytes.begin(), event.bytes.end()).substr(0, kLongestText));
  clients_.clear();
  on_client_disconnected.Emit(local_client_);
  Shutdown();
}

void Network::Receive(ClientId sender, Bytes message) {
  WireReader reader(message);
  MessageKind kind{};
  if (!listening() || !reader.Read(kind)) return;
  if (kind == MessageKind::kWelcome && !is_host_ && !is_connected()) return ReceiveWelcome(reader);
  // Relies on the order of MessageKind: the kinds from kWelcome on are the server's to send, so
  // the host refuses them. Senders not in clients_ are ignored, which on a client covers
  // everything before the welcome.
  if (std::ranges::count(clients_, sender) == 0 || (is_host_ && kind >= MessageKind::kWelcome)) return;

  double sent = 0, remote = 0;
  std::uint32_t serial = 0;
  NetworkId id = 0;
  std::string scene;
  if (kind == MessageKind::kCall) {
    ReceiveCall(sender, reader);
  } else if (kind == MessageKind::kSpawn) {
    ReceiveSpawn(reader);
  } else if (kind == MessageKind::kPing && reader.ReadLast(sent)) {
    Send(sender, WireWriter().Write(MessageKind::kPong, sent, LocalTime()), Delivery::kUnreliable);
  } else if (kind == MessageKind::kPong && reader.ReadLast(sent, remote) && sent >= 0 && remote >= 0 &&
             remote < kLatestTime) {
    clock_.AddRoundTrip(sent, remote, LocalTime());
  } else if (kind == MessageKind::kLoaded && reader.ReadLast(serial) && is_host_ && serial == scene_serial_) {
    // The serial was compared because an answer about an earlier scene may still arrive after the
    // next load has begun.
    NoteLoaded(sender);
  } else if (kind == MessageKind::kLoad && reader.ReadLast(serial, scene) && shared_scenes.contains(scene)) {
    scene_serial_ = serial;
    BeginLoad(scene);
  } else if (kind == MessageKind::kDespawn && reader.ReadLast(id) && FindSpawned(id)) {
    Despawn(*FindSpawned(id));
  }
}

void Network::Send(ClientId to, const WireWriter& message, Delivery delivery) {
  if (!listening()) return;
  to == local_client_ ? Receive(to, message.bytes()) : transport_->Send(Seat(to), message.bytes(), delivery);
}

void Network::Broadcast(const WireWriter& message, Delivery delivery, bool to_self) {
  for (const ClientId client : clients_) {
    if (client != local_client_) Send(client, message, delivery);
  }
  if (to_self) Send(local_client_, message, delivery);  // Last, because its handler may send more.
}

// Clients.

void Network::Admit(ClientId client) {
  if (scene_serial_ > 0) return transport_->Disconnect(Seat(client), "The session has already begun");
  clients_.push_back(client);
  // Goes out before the rest, since the client ignores other messages until it has its welcome.
  Send(client, WireWriter().Write(MessageKind::kWelcome, client, LocalTime()));
  CatchUp(client);
  on_client_connected.Emit(client);
}

void Network::ReceiveWelcome(WireReader& reader) {
  ClientId client = 0;
  double time = 0;
  if (!reader.ReadLast(client, time) || client == kServerClientId || time < 0 || time > kLatestTime) return;
  local_client_ = client;
  clients_ = {kServerClientId, client};
  // A first estimate that leaves out the travel time: a server time of 50 read at a local 2 gives
  // 48. Pongs supply measured round trips later.
  clock_.Guess(time - LocalTime());
  SpawnSceneObjects();
  on_client_connected.Emit(client);
}

void Network::Disconnect(ClientId client, std::string_view reason) {
  if (!is_server() || client == kServerClientId) return;
  transport_->Disconnect(Seat(client), reason);
  Drop(client);
}

void Network::Drop(ClientId client) {
  // Disconnect drops a client at once, so if the transport reports the same one afterwards, there
  // is nothing to erase and no second signal.
  if (!std::erase(clients_, client)) return;
  still_loading_.erase(client);
  if (NetworkObject* player = PlayerObject(client)) Despawn(*player);
  on_client_disconnected.Emit(client);
}

// Scenes.

void Network::LoadScene(const std::string& scene) {
  if (!is_server() || loading_) throw std::runtime_error("only a server that is not loading can load a scene");
  if (!shared_scenes.contains(scene) || !world_.HasScene(scene))
    throw std::runtime_error(scene + " is not a shared scene");
  still_loading_ = {clients_.begin(), clients_.end()};
  load_deadline_ = LocalTime() + kLongestLoad;
  // The first load makes the serial 1, and from then on Admit turns newcomers away.
  Broadcast(WireWriter().Write(MessageKind::kLoad, ++scene_serial_, scene));
  BeginLoad(scene);
}

void Network::BeginLoad(const std::string& scene) {
  loading_ = scene;
  world_.LoadScene(scene);
}

void Network::FinishLoad(const std::string& scene) {
  // Ignores scenes that the session did not ask for: loading_ is empty then, and an empty optional
  // equals no string.
  if (std::exchange(loading_, std::nullopt) != scene) return;
  // Loading took time, so the frame's clock is read anew before the objects spawn.
  frame_time_ = LocalTime() + (is_host_ ? 0 : clock_.offset());
  SpawnSceneObjects();
  Send(kServerClientId, WireWriter().Write(MessageKind::kLoaded, scene_serial_));
}

void Network::NoteLoaded(ClientId client) {
  if (still_loading_.erase(client)) on_client_loaded.Emit(client, world_.scene_name());
}

void Network::CheckAllLoaded() {
  // A load begun at 100 s is declared complete at 120 s even if a client is missing, provided this
  // machine has finished its own. NoteLoaded still reports that client when it gets there.
  if (!load_deadline_ || loading_ || (!still_loading_.empty() && LocalTime() < *load_deadline_)) return;
  // Reset before the signal, because a handler may call LoadScene, which sets a new deadline.
  load_deadline_.reset();
  on_all_loaded.Emit(world_.scene_name());
}

}  // namespace pelvanto
