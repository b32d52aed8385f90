/*
 * Carries messages between members of a relay allocation over one UDP socket, with a link for each
 * peer. Inside the relay envelope is DTLS, and each record sent in it is a kind byte followed by
 * an SCTP packet, an unreliable message or a goodbye. Poll must be called regularly: it reads the
 * socket, runs the timers, advances the links and returns the events gathered since the last call.
 */
#include "platform/net/transport.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/net/dtls_channel.hpp"
#include "platform/net/sctp_stream.hpp"

namespace pelvanto {
namespace {

constexpr double kKeepAlivePeriod = 0.25;  // s
// Bounds the work of one Poll; datagrams beyond it wait for the next.
constexpr int kMostDatagramsAtOnce = 1024;
constexpr int kGoodbyes = 4;  // Nothing acknowledges one.

/// The first byte of a DTLS record.
enum RecordKind : std::uint8_t { kSctpPacket, kUnreliableMessage, kGoodbye };

}  // namespace

double NetworkClock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Transport::Link {
  void Send(RecordKind kind, Bytes contents) {
    DatagramBuffer record{kind};
    // One byte is taken by the kind; contents that do not fit beside it are dropped without a
    // word.
    if (contents.size() >= record.size()) return;
    std::ranges::copy(contents, record.begin() + 1);
    dtls->Send({record.data(), contents.size() + 1});
  }

  Seat peer = 0;
  std::optional<DtlsChannel> dtls;
  std::optional<SctpStream> sctp;
  // Not renewed until the link is connected, so the whole handshake has to fit into kPatience.
  double last_heard = NetworkClock();
  bool connected = false;
  std::optional<std::vector<std::uint8_t>> goodbye;
};

Transport::Transport(RelayTicket ticket, bool is_host)
    : ticket_(std::move(ticket)), is_host_(is_host), socket_(UdpSocket::Towards(ticket_.relay)) {
  if (!is_host) AddLink(kHostSeat);
}

Transport::~Transport() {
  while (!links_.empty()) Disconnect(links_.begin()->first, "");
}

Transport::Link& Transport::AddLink(Seat peer) {
  Link& link = *(links_[peer] = std::make_unique<Link>());
  link.peer = peer;
  // The callbacks keep a reference to the link, which holds because it lives on the heap, whatever
  // the map does.
  link.dtls.emplace(
      is_host_, ticket_.session_key, [this, peer](Bytes datagram) { Relay(peer, datagram); },
      [this, &link](Bytes record) { ReceiveRecord(link, record); });
  return link;
}

void Transport::Relay(Seat peer, Bytes payload) {
  DatagramBuffer buffer;
  socket_.Send(ticket_.relay,
               RelayEnvelope{ticket_.member, ++counter_, peer, payload}.Seal(ticket_.member_key, buffer));
  last_sent_ = NetworkClock();
}

std::vector<Transport::Event> Transport::Poll() {
  DatagramBuffer buffer;
  Endpoint from;
  for (int count = 0; count < kMostDatagramsAtOnce; ++count) {
    const std::optional<Bytes> datagram = socket_.Receive(buffer, from);
    if (!datagram) break;
    ReceiveDatagram(*datagram);
  }
  SctpStream::RunTimers();
  // Any datagram resets the wait, so these go out only when the socket has been quiet for 0.25 s.
  if (NetworkClock() - last_sent_ > kKeepAlivePeriod) Relay(kHostSeat, {});

  std::erase_if(links_, [this](const auto& entry) {
    Link& link = *entry.second;
    Update(link);
    const bool over =
        link.goodbye || (link.sctp && link.sctp->broken()) || NetworkClock() - link.last_heard > kPatience;
    // A host says nothing of a peer that never connected, but a client must learn that it could
    // not reach the host.
    if (over && (link.connected || !is_host_)) {
      events_.push_back({Event::Kind::kDisconnected, link.peer, link.goodbye.value_or(std::vector<std::uint8_t>())});
    }
    return over;
  });
  return std::exchange(events_, {});
}

void Transport::ReceiveDatagram(Bytes datagram) {
  const std::optional<RelayEnvelope> envelope = RelayEnvelope::Peek(datagram);
  // Only the relay sends counter 0, so a member's own datagram coming back is refused before the
  // costlier signature check.
  if (!envelope || envelope->counter != 0 || !RelayEnvelope::IsAuthentic(datagram, ticket_.member_key)) return;
  if (is_host_ && envelope->peer != kHostSeat && !links_.contains(envelope->peer) &&
      DtlsChannel::Opens(envelope->payload)) {
    AddLink(envelope->peer);
  }
  if (const auto link = links_.find(envelope->peer); link != links_.end())
    link->second->dtls->Receive(envelope->payload);
}

void Transport::ReceiveRecord(Link& link, Bytes record) {
  if (link.connected) link.last_heard = NetworkClock();
  const Bytes contents = record.subspan(1);
  // Only noted here: erasing the link now would destroy the DTLS channel that is still calling
  // this. Poll removes it.
  if (record.front() == kGoodbye) link.goodbye.emplace(contents.begin(), contents.end());
  // A packet that comes before the stream exists is dropped; SCTP repeats it.
  if (record.front() == kSctpPacket && link.sctp) link.sctp->Receive(contents);
  if (record.front() == kUnreliableMessage && link.connected) {
    events_.push_back({Event::Kind::kMessage, link.peer, {contents.begin(), contents.end()}});
  }
}

void Transport::Update(Link& link) {
  // Runs from Update or from the first message, whichever is earlier, since a message can arrive
  // before Update sees the stream open. The exchange lets kConnected out once, ahead of any
  // kMessage.
  const auto announce = [this, &link] {
    if (std::exchange(link.connected, true)) return;
    link.last_heard = NetworkClock();
    events_.push_back({Event::Kind::kConnected, link.peer});
  };
  link.dtls->Update();
  // SCTP waits for DTLS because its constructor already sends a packet.
  if (!link.sctp && link.dtls->open()) {
    link.sctp.emplace([&link](Bytes packet) { link.Send(kSctpPacket, packet); },
                      [this, &link, announce](Bytes message) {
                        announce();
                        events_.push_back({Event::Kind::kMessage, link.peer, {message.begin(), message.end()}});
                      });
  }
  if (!link.connected && link.sctp && link.sctp->open()) announce();
}

void Transport::Send(Seat peer, Bytes message, Delivery delivery) {
  const auto link = links_.find(peer);
  // Reliable messages are dropped too while the link is not connected; nothing is queued for
  // later.
  if (link == links_.end() || !link->second->connected) return;
  delivery == Delivery::kReliable ? link->second->sctp->Send(message) : link->second->Send(kUnreliableMessage, message);
}

// Ends the link on this side without an event; the peer gets the reason as the contents of its
// kDisconnected.
void Transport::Disconnect(Seat peer, std::string_view reason) {
  const auto link = links_.find(peer);
  if (link == links_.end()) return;
  for (int i = 0; i < kGoodbyes; ++i) {
    link->second->Send(kGoodbye, {reinterpret_cast<const std::uint8_t*>(reason.data()), reason.size()});
  }
  links_.erase(link);
}

}  // namespace pelvanto
