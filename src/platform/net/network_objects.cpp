// The objects that a session shares, and the calls between them.

#include "platform/net/message_kind.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

constexpr float kFarthest = 1e5f;  // m
/// A scene's objects are numbered from here, above any that is spawned by hand.
NetworkId FirstIdOfScene(std::uint32_t serial) { return (NetworkId(serial) + 1) << 32; }

// Goes by index and reads the size again each round, so a component that a hook adds at the end is
// visited too. BeginCall and ReceiveCall count by the order of these visits.
template <class Visit>
void ForEachNetworkComponent(Object& object, Visit visit) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    if (auto* component = dynamic_cast<NetworkComponent*>(object.components()[i])) visit(*component);
  }
}

}  // namespace

NetworkObject* Network::FindSpawned(NetworkId id) const {
  const auto found = objects_.find(id);
  return found == objects_.end() ? nullptr : found->second.get();
}

NetworkObject* Network::PlayerObject(ClientId client) const {
  for (const auto& [id, object] : objects_) {
    if (object->is_player_ && object->owner_ == client) return object;
  }
  return nullptr;
}

// Every machine builds a scene in the same order, which is all that names its objects.
void Network::SpawnSceneObjects() {
  // Serial 0 starts at 4294967296 and serial 1 at twice that, so neighbouring scenes do not share
  // ids.
  NetworkId id = FirstIdOfScene(scene_serial_);
  for (NetworkObject* object : world_.FindComponents<NetworkObject>()) {
    if (!object->spawned() && !object->is_player_ && !objects_.contains(id)) Spawn(*object, id++);
  }
}

// The id and the map entry come before the hooks, because RemoteCall::Begin refuses a call from an
// object that is not spawned.
void Network::Spawn(NetworkObject& object, NetworkId id) {
  object.id_ = id;
  objects_[id] = object;
  world_.Call(object, [&] { object.on_spawn.Emit(); });
  ForEachNetworkComponent(object.object(), [this](NetworkComponent& component) {
    world_.Call(component, [&] { component.OnNetworkSpawn(); });
  });
}

void Network::Forget(NetworkObject& object) {
  // The id is 0 before the hooks run, so a remote call made in OnNetworkDespawn is refused.
  objects_.erase(std::exchange(object.id_, 0));
  ForEachNetworkComponent(object.object(), [this](NetworkComponent& component) {
    world_.Call(component, [&] { component.OnNetworkDespawn(); });
  });
}

NetworkObject& Network::SpawnPlayer(const std::string& template_path, const Pose& pose, ClientId owner) {
  if (!is_server() || !shared_templates.contains(template_path) || PlayerObject(owner)) {
    throw std::runtime_error("cannot spawn " + template_path);
  }
  const auto& [at, turn] = pose;
  // Goes out before the object is built here: a remote call from its spawn hooks would be dropped
  // by a client that does not know the id yet.
  Broadcast(WireWriter().Write(MessageKind::kSpawn, ++last_id_, owner, template_path, at.x, at.y, at.z, turn.x, turn.y,
                               turn.z, turn.w));
  return BuildPlayer(template_path, pose, owner, last_id_);
}

void Network::ReceiveSpawn(WireReader& reader) {
  NetworkId id = 0;
  ClientId owner = 0;
  std::string path;
  Vec3 at;
  Quat turn;
  if (!reader.ReadLast(id, owner, path, at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w)) return;
  const bool is_new =
      id != 0 && !objects_.contains(id) && std::ranges::count(clients_, owner) > 0 && !PlayerObject(owner);
  // A position of (60000, 0, 80000) has length 1e5 and is refused; a turn of length 1.005 passes
  // and one of 1.02 does not.
  const bool is_sound = glm::length(at) < kFarthest && std::abs(glm::length(turn) - 1) < 0.01f;
  if (is_new && is_sound && shared_templates.contains(path)) BuildPlayer(path, {at, turn}, owner, id);
}

NetworkObject& Network::BuildPlayer(const std::string& template_path, const Pose& pose, ClientId owner, NetworkId id) {
  NetworkObject& object =
      *Handle<NetworkObject>(world_.Instantiate(*Resources::Load<Template>(template_path), pose).Get<NetworkObject>());
  // Set before Spawn, so that the hooks get the right answer from is_owner() and
  // is_local_player().
  object.owner_ = owner;
  object.is_player_ = true;
  Spawn(object, id);
  return object;
}

void Network::Despawn(NetworkObject& object) {
  if (!object.spawned()) return;
  // Must precede Forget, which zeroes the id that the message carries.
  if (is_host_) Broadcast(WireWriter().Write(MessageKind::kDespawn, object.id()));
  Forget(object);
  if (is_host_ || object.is_player_)
    object.object().Destroy();  // A client's scene keeps its own objects until it ends.
}

void Network::CatchUp(ClientId client) {
  for (const auto& [id, object] : objects_) {
    ForEachNetworkComponent(object->object(), [client](NetworkComponent& component) {
      for (const NetworkComponent::Entry& call : component.calls_) {
        if (call.catch_up) call.catch_up(client);
      }
    });
  }
}

// Names the component by its place among the object's NetworkComponents, so these must be in the
// same order on both machines: the second one gets place 1.
void Network::BeginCall(WireWriter& message, const NetworkComponent& component, std::uint8_t call) {
  std::uint8_t count = 0, place = 0;
  ForEachNetworkComponent(component.object(), [&](const NetworkComponent& other) {
    if (&other == &component) place = count;
    ++count;
  });
  message.Write(MessageKind::kCall, component.network_object()->id(), place, call);
}

void Network::ReceiveCall(ClientId sender, WireReader& reader) {
  NetworkId id = 0;
  std::uint8_t place = 0, index = 0;
  NetworkObject* object = reader.Read(id, place, index) ? FindSpawned(id) : nullptr;
  if (!object) return;
  ForEachNetworkComponent(object->object(), [&](NetworkComponent& component) {
    // Counts down to the component meant. With place 2 the first two visits see 2 and 1 and
    // return, and the third sees 0 and goes on; the counter then wraps to 255.
    if (place-- != 0 || index >= component.calls_.size()) return;
    const NetworkComponent::Entry& call = component.calls_[index];
    // A kServer call is accepted on any machine, but from client 0 alone. The other kinds run only
    // on the host.
    const bool allowed = call.caller == Caller::kServer
                             ? sender == kServerClientId
                             : is_host_ && (call.caller == Caller::kAnyClient || sender == object->owner());
    if (allowed) world_.Call(component, [&] { call.receive(sender, reader); });
  });
}

}  // namespace pelvanto
