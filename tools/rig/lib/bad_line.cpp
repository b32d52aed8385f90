/*
 * Passes datagrams between a game and the relay on its own thread, recording them, dropping some
 * and sending the rest after a fixed delay. Whatever does not come from the relay is taken to be
 * from the game, and its sender becomes the address for the relay's replies.
 */
#include "rig/lib/bad_line.hpp"

#include <deque>

#include "platform/core/random.hpp"
#include "platform/net/transport.hpp"

namespace pelvanto::rig {

BadLine::BadLine(int relay_port, const Quality& quality)
    : relay_(Endpoint::Parse("127.0.0.1", relay_port)),
      quality_(quality),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

std::vector<std::vector<std::uint8_t>> BadLine::Overheard() const {
  const std::lock_guard lock(mutex_);
  return overheard_;
}

void BadLine::Run(const std::stop_token& stop) {
  struct Held {
    double due;
    Endpoint to;
    std::vector<std::uint8_t> bytes;
  };
  std::deque<Held> held;
  Endpoint game, from;
  DatagramBuffer buffer;
  Random random(1);

  while (!stop.stop_requested()) {
    socket_.Wait(1);
    while (const std::optional<Bytes> datagram = socket_.Receive(buffer, from)) {
      if (from != relay_) game = from;
      const std::lock_guard lock(mutex_);
      overheard_.emplace_back(datagram->begin(), datagram->end());
      // The record is made before this draw, so Overheard includes lost datagrams too. With one
      // delay for all, the front of the queue is the first due.
      if (!random.Chance(quality_.loss))
        held.push_back({NetworkClock() + quality_.delay, from == relay_ ? game : relay_, overheard_.back()});
    }
    for (; !held.empty() && held.front().due <= NetworkClock(); held.pop_front())
      socket_.Send(held.front().to, held.front().bytes);
  }
}

}  // namespace pelvanto::rig
