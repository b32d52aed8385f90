#pragma once

#include <functional>

#include "platform/net/wire.hpp"

struct socket;

namespace pelvanto {

/// Whole messages, in order and without loss, over packets that somebody else carries. Both ends simply open one.
class SctpStream {
 public:
  using Sink = std::function<void(Bytes)>;

  /// `send` gets the packets for the peer, `deliver` each message from it.
  SctpStream(Sink send, Sink deliver);
  ~SctpStream();
  SctpStream(const SctpStream&) = delete;
  SctpStream& operator=(const SctpStream&) = delete;

  bool open() const;
  /// A message could not be queued, or the peer broke the rules: the order can no longer be promised.
  bool broken() const { return broken_; }

  void Receive(Bytes packet);
  /// Repeats what was lost.
  static void RunTimers();
  void Send(Bytes message);

 private:
  static void StartLibrary();
  void Configure();

  Sink send_, deliver_;
  struct socket* socket_ = nullptr;
  bool broken_ = false;
};

}  // namespace pelvanto
