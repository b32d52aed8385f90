#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/udp_socket.hpp"

namespace pelvanto::rig {

/// Stands between one game and the relay on loopback, and delays, loses and overhears its datagrams.
class BadLine {
 public:
  struct Quality {
    float delay = 0;  ///< Seconds, each way.
    float loss = 0;   ///< 0..1, each way.
  };

  BadLine(int relay_port, const Quality& quality);

  /// Where the game must look for the relay.
  Endpoint endpoint() const { return socket_.local(); }
  /// Sends it to the relay as if from the game.
  void Inject(Bytes datagram) const { socket_.Send(relay_, datagram); }
  /// Every datagram so far, in either direction.
  std::vector<std::vector<std::uint8_t>> Overheard() const;

 private:
  void Run(const std::stop_token& stop);

  Endpoint relay_;
  Quality quality_;
  UdpSocket socket_{Endpoint::Parse("127.0.0.1", 0)};
  mutable std::mutex mutex_;
  std::vector<std::vector<std::uint8_t>> overheard_;
  std::jthread thread_;
};

}  // namespace pelvanto::rig
