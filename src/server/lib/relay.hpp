#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/net/relay_envelope.hpp"
#include "server/lib/request.hpp"

namespace pelvanto::server {

/// Passes datagrams between the host of an allocation and its other members, and nobody else. It runs on a thread of
/// its own; the rest is thread-safe.
class Relay {
 public:
  explicit Relay(const Endpoint& local);

  int port() const { return socket_.local().port(); }

  /// The host's ticket and the join code. It replaces any earlier allocation of the same player.
  nlohmann::json Allocate(const std::string& player, int connections);
  /// A member's ticket, or nothing for an unknown code. Throws Refusal when it is full.
  std::optional<nlohmann::json> Join(const std::string& player, const std::string& code);

 private:
  struct Allocation;

  struct Member {
    std::string player;
    std::string key;
    Seat seat = kHostSeat;
    Allocation* allocation = nullptr;
    std::uint32_t counter = 0;
    std::optional<Endpoint> address;
  };

  struct Allocation {
    std::string session_key;
    std::size_t capacity = 0;
    std::map<Seat, std::uint64_t> members;
    int next_seat = kHostSeat;
    Clock::time_point host_heard;
  };

  nlohmann::json AddMember(Allocation& allocation, const std::string& player);
  template <class Condition>
  void RemoveAllocations(Condition condition);
  void Run(const std::stop_token& stop);
  void Forward(Bytes datagram, const Endpoint& from);

  UdpSocket socket_;
  std::mutex mutex_;
  std::map<std::string, Allocation> allocations_;  // By join code.
  std::map<std::uint64_t, Member> members_;
  std::jthread thread_;
};

}  // namespace pelvanto::server
