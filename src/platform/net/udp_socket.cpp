/*
 * Wraps one non-blocking datagram socket and the numeric addresses it talks to. Endpoint::Parse
 * settles the address family, with which the UdpSocket constructor opens and binds its handle.
 * Those two throw on failure, while Send and Wait drop their errors and Receive returns nothing.
 */
#include "platform/net/udp_socket.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace pelvanto {

Endpoint Endpoint::Parse(const std::string& address, int port) {
  const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (port < 0 || port > 65535 || getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    throw std::runtime_error("\"" + address + "\" and port " + std::to_string(port) + " are not a numeric address");
  }
  Endpoint endpoint;
  endpoint.size = found->ai_addrlen;
  // Copied because the list is freed next. The bytes beyond endpoint.size stay zero.
  std::memcpy(&endpoint.address, found->ai_addr, endpoint.size);
  freeaddrinfo(found);
  return endpoint;
}

int Endpoint::port() const {
  sockaddr_in common{};  // Both families keep the port in the same place.
  std::memcpy(&common, &address, sizeof common);
  return ntohs(common.sin_port);
}

UdpSocket::UdpSocket(const Endpoint& local)
    : handle_(socket(local.address.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  if (handle_ >= 0 && bind(handle_, reinterpret_cast<const sockaddr*>(&local.address), local.size) == 0) return;
  // Read before close, which may overwrite errno. The handle is closed here because a constructor
  // that throws never gets its destructor run.
  const std::string reason = std::strerror(errno);
  if (handle_ >= 0) close(handle_);
  throw std::runtime_error("cannot open UDP port " + std::to_string(local.port()) + ": " + reason);
}

UdpSocket UdpSocket::Towards(const Endpoint& remote) {
  return UdpSocket(Endpoint::Parse(remote.address.ss_family == AF_INET6 ? "::" : "0.0.0.0", 0));
}

UdpSocket::~UdpSocket() { close(handle_); }

Endpoint UdpSocket::local() const {
  Endpoint endpoint{.size = sizeof(sockaddr_storage)};
  getsockname(handle_, reinterpret_cast<sockaddr*>(&endpoint.address), &endpoint.size);
  return endpoint;
}

void UdpSocket::Send(const Endpoint& to, Bytes datagram) const {
  sendto(handle_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to.address), to.size);
}

std::optional<Bytes> UdpSocket::Receive(DatagramBuffer& buffer, Endpoint& from) const {
  // recvfrom takes the size as the room available and overwrites it with the sender's length, so
  // it is reset for each call.
  from = {.size = sizeof(sockaddr_storage)};
  const ssize_t size =
      recvfrom(handle_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from.address), &from.size);
  // A datagram of no bytes gives an empty span, not nullopt. The span points into `buffer`, so it
  // holds only until that is filled again.
  return size < 0 ? std::nullopt : std::optional(Bytes(buffer.data(), std::size_t(size)));
}

void UdpSocket::Wait(int milliseconds) const {
  pollfd readable{.fd = handle_, .events = POLLIN};
  poll(&readable, 1, milliseconds);
}

}  // namespace pelvanto
