#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/net/relay_envelope.hpp"

namespace pelvanto {

enum class Delivery { kReliable, kUnreliable };

/// Seconds on the machine's own clock: the network goes on while a scene loads or the game is paused.
double NetworkClock();

/// Encrypted messages between a host and its clients, through the relay. Reliable ones go by SCTP inside DTLS;
/// unreliable ones are bare DTLS records, so that they never wait behind a lost one.
class Transport {
 public:
  /// A peer is given up after so many seconds of silence, or of failing to connect. A scene takes a few to load.
  static constexpr double kPatience = 15;

  struct Event {
    enum class Kind { kConnected, kMessage, kDisconnected };
    Kind kind;
    Seat peer;
    /// The message, or the reason that the peer gave for leaving.
    std::vector<std::uint8_t> bytes;
  };

  /// A client starts to connect at once. Throws std::runtime_error.
  Transport(RelayTicket ticket, bool is_host);
  /// Says goodbye to every peer.
  ~Transport();

  /// Takes in what has arrived, and returns what came of it.
  std::vector<Event> Poll();
  void Send(Seat peer, Bytes message, Delivery delivery);
  /// No event follows on this side.
  void Disconnect(Seat peer, std::string_view reason);

 private:
  struct Link;

  Link& AddLink(Seat peer);
  void Relay(Seat peer, Bytes payload);
  void ReceiveDatagram(Bytes datagram);
  void ReceiveRecord(Link& link, Bytes record);
  void Update(Link& link);

  RelayTicket ticket_;
  bool is_host_;
  UdpSocket socket_;
  std::uint32_t counter_ = 0;
  double last_sent_ = -1;
  std::map<Seat, std::unique_ptr<Link>> links_;
  std::vector<Event> events_;
};

}  // namespace pelvanto
