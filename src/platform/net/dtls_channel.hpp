#pragma once

#include <functional>
#include <string>

#include "platform/net/wire.hpp"

struct bio_st;
struct ssl_st;

namespace pelvanto {

/// DTLS 1.2 with a pre-shared key, over datagrams that somebody else carries. With the wrong key it simply never opens.
class DtlsChannel {
 public:
  using Sink = std::function<void(Bytes)>;

  /// `send` gets the datagrams for the peer, `deliver` each record from it.
  DtlsChannel(bool is_server, std::string key, Sink send, Sink deliver);
  ~DtlsChannel();
  DtlsChannel(const DtlsChannel&) = delete;
  DtlsChannel& operator=(const DtlsChannel&) = delete;

  /// Whether a datagram could be the first of a new handshake.
  static bool Opens(Bytes datagram);

  bool open() const;
  void Receive(Bytes datagram);
  /// Starts the handshake, and repeats whatever of it was lost.
  void Update();
  /// One record; dropped until the channel is open.
  void Send(Bytes record);

 private:
  bio_st* MakeBio();

  std::string key_;
  Sink send_, deliver_;
  Bytes arriving_;
  ssl_st* ssl_ = nullptr;
};

}  // namespace pelvanto
