#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/net/transport.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class Network;

/// The host is the server, and also client 0.
using ClientId = std::uint64_t;
inline constexpr ClientId kServerClientId = 0;
using NetworkId = std::uint64_t;

/// Makes its object one and the same on every machine of a session. One that a scene's builder adds is spawned with the
/// scene and belongs to the server; any other is spawned by Network::SpawnPlayer.
class NetworkObject : public Component {
 public:
  /// Comes before the spawn hooks of its NetworkComponents.
  Signal<> on_spawn;

  bool spawned() const { return id_ != 0; }
  /// 0 while it is not spawned.
  NetworkId id() const { return id_; }
  ClientId owner() const { return owner_; }
  bool is_owner() const;
  /// It is the player object of this machine.
  bool is_local_player() const { return is_player_ && is_owner(); }

 private:
  friend class Network;

  void OnDestroy() override;

  NetworkId id_ = 0;
  ClientId owner_ = kServerClientId;
  bool is_player_ = false;
};

/// Who may make a remote call.
enum class Caller { kServer, kOwner, kAnyClient };

/// A component, beside a NetworkObject, with remote calls and networked variables. It declares them as fields:
///
///     ServerRpc<float> ReportLapServerRpc{this, &Referee::OnLap, Caller::kAnyClient};
///     ClientRpc<int> ShowResultClientRpc{this, &Referee::ShowResult};
///
/// A call whose bytes or caller are wrong is dropped before it reaches its handler; its numbers are always finite. The
/// host's calls to itself run at once.
class NetworkComponent : public Component {
 public:
  Network& network() const;
  NetworkObject* network_object() const { return Get<NetworkObject>(); }
  bool spawned() const;

 protected:
  virtual void OnNetworkSpawn() {}
  virtual void OnNetworkDespawn() {}

 private:
  friend class Network;
  friend class RemoteCall;

  struct Entry {
    Caller caller;
    std::function<void(ClientId sender, WireReader& arguments)> receive;
    /// Brings a client that has just connected up to date.
    std::function<void(ClientId client)> catch_up;
  };

  std::vector<Entry> calls_;
};

class RemoteCall {
 public:
  RemoteCall(const RemoteCall&) = delete;
  RemoteCall& operator=(const RemoteCall&) = delete;

 protected:
  /// `deliver(sender, arguments...)` is the receiving end.
  template <class... Args, class Deliver>
  RemoteCall(NetworkComponent* owner, Caller caller, Delivery delivery, std::tuple<Args...>, Deliver deliver)
      : owner_(*owner), index_(std::uint8_t(owner->calls_.size())), delivery_(delivery) {
    const auto receive = [deliver](ClientId sender, WireReader& reader) {
      std::tuple<Args...> values;
      if (!std::apply([&](Args&... each) { return reader.ReadLast(each...); }, values)) return;
      std::apply([&](Args&... each) { deliver(sender, each...); }, values);
    };
    owner->calls_.push_back({caller, receive});
  }

  /// Without `to`, to every client.
  template <class... Args>
  void Send(std::optional<ClientId> to, const Args&... arguments) const {
    WireWriter message;
    if (Begin(message)) Finish(to, message.Write(arguments...));
  }

  void SetCatchUp(std::function<void(ClientId)> catch_up) const {
    owner_.calls_[index_].catch_up = std::move(catch_up);
  }

 private:
  bool Begin(WireWriter& message) const;
  void Finish(std::optional<ClientId> to, const WireWriter& message) const;

  NetworkComponent& owner_;
  std::uint8_t index_;
  Delivery delivery_;
};

/// From a client to the server. The handler's first parameter is the sender.
template <class... Args>
class ServerRpc : RemoteCall {
 public:
  template <class Owner, class Handler>
  ServerRpc(Owner* owner, Handler handler, Caller caller = Caller::kOwner, Delivery delivery = Delivery::kReliable)
      : RemoteCall(owner, caller, delivery, std::tuple<Args...>(),
                   [=](ClientId sender, const Args&... arguments) { (owner->*handler)(sender, arguments...); }) {}

  void operator()(const Args&... arguments) const { Send(kServerClientId, arguments...); }
};

/// From the server to every client, its own included, or to one.
template <class... Args>
class ClientRpc : protected RemoteCall {
 public:
  template <class Owner, class Handler>
  ClientRpc(Owner* owner, Handler handler, Delivery delivery = Delivery::kReliable)
      : RemoteCall(owner, Caller::kServer, delivery, std::tuple<Args...>(),
                   [=](ClientId, const Args&... arguments) { (owner->*handler)(arguments...); }) {}

  void operator()(const Args&... arguments) const { Send(std::nullopt, arguments...); }
  void To(ClientId client, const Args&... arguments) const { Send(client, arguments...); }
};

/// A value that the server writes and every machine reads.
template <class T>
class NetworkVariable : RemoteCall {
 public:
  Signal<T> on_change;

  explicit NetworkVariable(NetworkComponent* owner)
      : RemoteCall(owner, Caller::kServer, Delivery::kReliable, std::tuple<T>(), [this](ClientId, const T& value) {
          if (std::exchange(value_, value) != value) on_change.Emit(value);
        }) {
    SetCatchUp([this](ClientId client) { Send(client, value_); });
  }

  const T& value() const { return value_; }
  void Set(const T& value) const { Send(std::nullopt, value); }

 private:
  T value_{};
};

}  // namespace pelvanto
