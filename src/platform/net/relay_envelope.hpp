#pragma once

#include <string_view>

#include "platform/net/udp_socket.hpp"

namespace pelvanto {

/// A seat in a relay allocation. The host has seat 0.
using Seat = std::uint8_t;
inline constexpr Seat kHostSeat = 0;

/// What a game needs to use its seat. The server hands it out over HTTPS; the keys are never logged.
struct RelayTicket {
  Endpoint relay;
  std::uint64_t member = 0;
  /// Shared by this member and the relay.
  std::string member_key;
  /// Shared by the allocation's members: the pre-shared key of their DTLS.
  std::string session_key;
};

/// A datagram between a game and the relay: these fields, the payload, and 16 bytes of HMAC-SHA256 under the member's
/// key.
struct RelayEnvelope {
  std::uint64_t member = 0;
  /// Grows with each datagram from a member, so that a replayed one cannot move its address. 0 in those from the relay.
  std::uint32_t counter = 0;
  /// Whom it is for, on the way to the relay; whom it is from, on the way back.
  Seat peer = 0;
  /// Empty only tells the relay where the member is.
  Bytes payload;

  /// Empty when the payload does not fit.
  Bytes Seal(std::string_view key, DatagramBuffer& buffer) const;
  /// Reads the fields without trusting them: check with IsAuthentic.
  static std::optional<RelayEnvelope> Peek(Bytes datagram);
  static bool IsAuthentic(Bytes datagram, std::string_view key);
};

}  // namespace pelvanto
