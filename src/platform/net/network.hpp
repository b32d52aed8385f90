#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/net/network_object.hpp"
#include "platform/net/server_clock.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

/// A session of one host and its clients, with their shared objects, scene and clock: `world().Use<Network>()`.
/// Clients join while the host is still in the scene where it started.
class Network : public System {
 public:
  explicit Network(World& world);
  ~Network() override;

  /// The only scenes and templates (by resource path) that a host can make this machine load.
  std::set<std::string, std::less<>> shared_scenes, shared_templates;

  Signal<> on_server_started;
  /// On the server for every client, its own included; on a client for itself.
  Signal<ClientId> on_client_connected, on_client_disconnected;
  /// This machine's session has ended, for any reason. True when it was the host.
  Signal<bool> on_stopped;
  /// On the server: one client has loaded the scene; then all have, or have had long enough.
  Signal<ClientId, const std::string&> on_client_loaded;
  Signal<const std::string&> on_all_loaded;

  /// False when a session already runs. Both throw std::runtime_error when there is no socket to be had.
  bool StartHost(const RelayTicket& ticket);
  bool StartClient(const RelayTicket& ticket);
  /// Tells the other machines, despawns everything and removes the player objects.
  void Shutdown();

  bool listening() const { return transport_ != nullptr; }
  bool is_server() const { return listening() && is_host_; }
  /// The server has accepted this machine.
  bool is_connected() const { return !clients_.empty(); }
  ClientId local_client() const { return local_client_; }
  /// On a client, only the server and itself.
  const std::vector<ClientId>& clients() const { return clients_; }
  /// What the server said when it last turned this machine away; may be empty.
  const std::string& disconnect_reason() const { return disconnect_reason_; }

  /// Seconds since the host started, the same on every machine. Inside a physics step, that step's.
  double server_time() const { return in_step_ ? step_time_ : frame_time_; }
  /// To the other side and back, in seconds.
  std::optional<double> round_trip() const { return clock_.last_round_trip(); }

  NetworkObject* FindSpawned(NetworkId id) const;
  NetworkObject* PlayerObject(ClientId client) const;

  // For the server only.

  void Disconnect(ClientId client, std::string_view reason);
  /// On every machine. Throws std::runtime_error for a scene that is not shared, or while another loads.
  void LoadScene(const std::string& scene);
  /// Builds a shared template on every machine as the player object of `owner`.
  NetworkObject& SpawnPlayer(const std::string& template_path, const Pose& pose, ClientId owner);
  /// Destroys it on every machine.
  void Despawn(NetworkObject& object);

  void BeginFrame() override;
  void BeginStep() override;
  void EndSteps(float) override { in_step_ = false; }

  /// Acts on one message from `sender`, which may be anything at all.
  void Receive(ClientId sender, Bytes message);

 private:
  friend class NetworkObject;
  friend class RemoteCall;

  // network.cpp: the session.
  bool Start(const RelayTicket& ticket, bool as_host);
  void Process(const Transport::Event& event);
  void Admit(ClientId client);
  void Drop(ClientId client);
  void Send(ClientId to, const WireWriter& message, Delivery delivery = Delivery::kReliable);
  void Broadcast(const WireWriter& message, Delivery delivery = Delivery::kReliable, bool to_self = false);
  double LocalTime() const { return NetworkClock() - started_at_; }
  void ReceiveWelcome(WireReader& reader);
  void BeginLoad(const std::string& scene);
  void FinishLoad(const std::string& scene);
  void NoteLoaded(ClientId client);
  void CheckAllLoaded();

  // network_objects.cpp: what is shared in it.
  static void BeginCall(WireWriter& message, const NetworkComponent& component, std::uint8_t call);
  void ReceiveCall(ClientId sender, WireReader& reader);
  void ReceiveSpawn(WireReader& reader);
  NetworkObject& BuildPlayer(const std::string& template_path, const Pose& pose, ClientId owner, NetworkId id);
  void SpawnSceneObjects();
  void Spawn(NetworkObject& object, NetworkId id);
  void Forget(NetworkObject& object);
  void CatchUp(ClientId client);

  World& world_;
  Tracked lifetime_;
  std::unique_ptr<Transport> transport_;
  std::deque<Transport::Event> inbox_;
  bool is_host_ = false;
  ClientId local_client_ = kServerClientId;
  std::vector<ClientId> clients_;
  std::string disconnect_reason_;

  std::map<NetworkId, Handle<NetworkObject>> objects_;
  NetworkId last_id_ = 0;
  std::uint32_t scene_serial_ = 0;
  /// The scene that this machine is about to load. Messages wait for it, since they may be about its objects.
  std::optional<std::string> loading_;
  std::set<ClientId> still_loading_;
  std::optional<double> load_deadline_;

  ServerClock clock_;
  double started_at_ = 0;
  double next_ping_ = 0;
  double frame_time_ = 0;
  double step_time_ = 0;
  bool in_step_ = false;
};

}  // namespace pelvanto
