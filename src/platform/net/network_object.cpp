/*
 * Answers who owns a networked object and whether it is spawned, and frames outgoing remote calls:
 * Begin writes the header, RemoteCall::Send adds the arguments, and Finish passes the message to
 * the Network.
 */
#include "platform/net/network_object.hpp"

#include "platform/core/log.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

bool NetworkObject::is_owner() const { return spawned() && owner_ == world().Use<Network>().local_client(); }

void NetworkObject::OnDestroy() {
  // After Network::Despawn the id is already 0, so the despawn hooks do not run twice.
  if (spawned()) world().Use<Network>().Forget(*this);
}

Network& NetworkComponent::network() const { return world().Use<Network>(); }

bool NetworkComponent::spawned() const { return network_object() && network_object()->spawned(); }

bool RemoteCall::Begin(WireWriter& message) const {
  if (!owner_.spawned()) {
    Log::Error("A remote call on \"{}\" was not sent: it is not in a session", owner_.object().name());
    return false;
  }
  Network::BeginCall(message, owner_, index_);
  return true;
}

void RemoteCall::Finish(std::optional<ClientId> to, const WireWriter& message) const {
  Network& network = owner_.network();
  // Tests whether `to` is set, not its value, so client 0 can be addressed.
  to ? network.Send(*to, message, delivery_) : network.Broadcast(message, delivery_, true);
}

}  // namespace pelvanto
