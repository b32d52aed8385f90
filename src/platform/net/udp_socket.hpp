#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>

#include "platform/net/wire.hpp"

namespace pelvanto {

/// More than any datagram of ours, and less than any link's limit.
inline constexpr std::size_t kLongestDatagram = 1400;
using DatagramBuffer = std::array<std::uint8_t, kLongestDatagram>;

struct Endpoint {
  /// Throws std::runtime_error unless `address` is numeric: nothing here waits for a name server.
  static Endpoint Parse(const std::string& address, int port);

  int port() const;
  friend bool operator==(const Endpoint& a, const Endpoint& b) {
    return a.size == b.size && std::memcmp(&a.address, &b.address, a.size) == 0;
  }

  sockaddr_storage address{};
  socklen_t size = 0;
};

/// Never blocks, except in Wait. What cannot be sent is lost, like any datagram.
class UdpSocket {
 public:
  /// Port 0 takes any. Throws std::runtime_error.
  explicit UdpSocket(const Endpoint& local);
  /// On any port, of the right kind to reach `remote`.
  static UdpSocket Towards(const Endpoint& remote);
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  Endpoint local() const;
  void Send(const Endpoint& to, Bytes datagram) const;
  std::optional<Bytes> Receive(DatagramBuffer& buffer, Endpoint& from) const;
  /// Until something has arrived, or the time is up.
  void Wait(int milliseconds) const;

 private:
  int handle_;
};

}  // namespace pelvanto
