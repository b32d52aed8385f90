/*
 * Passes datagrams between the host and the guests of a race, so that neither needs the other's
 * address. Allocate and Join hand out tickets with a member id and keys, while a thread receives,
 * checks and forwards datagrams and removes races whose host has gone quiet. Both sides share the
 * allocations and members under one mutex. Each member is in two maps, its allocation's seats and
 * members_, and these have to change together.
 */
#include "server/lib/relay.hpp"

#include "platform/net/secrets.hpp"

namespace pelvanto::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kLifeWithoutHost = 60s;
constexpr std::size_t kMostAllocations = 4096;
constexpr int kLastSeat = 255;
constexpr std::size_t kKeyDigits = 64;

}  // namespace

Relay::Relay(const Endpoint& local) : socket_(local), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

// The members go with their allocation, since each holds a pointer to it that would be left
// dangling.
template <class Condition>
void Relay::RemoveAllocations(Condition condition) {
  std::erase_if(allocations_, [&](const auto& entry) {
    if (!condition(entry.second)) return false;
    for (const auto& [seat, member] : entry.second.members) members_.erase(member);
    return true;
  });
}

nlohmann::json Relay::Allocate(const std::string& player, int connections) {
  const std::lock_guard lock(mutex_);
  // A player hosts one race at a time. The lookup of the host's seat cannot fail, as Join spares
  // that seat when it removes members.
  RemoveAllocations([&](const Allocation& other) { return members_.at(other.members.at(kHostSeat)).player == player; });
  if (allocations_.size() >= kMostAllocations) throw Refusal(Refusal::kBusy, "The relay is full. Try again later.");

  const std::string code = RandomText(24);
  Allocation& allocation = allocations_[code];
  // Filled in place because AddMember stores this object's address in the member. The capacity is
  // one more than the connections, for the host.
  allocation = {
      .session_key = RandomText(kKeyDigits), .capacity = std::size_t(connections) + 1, .host_heard = Clock::now()};
  nlohmann::json ticket = AddMember(allocation, player);
  ticket["join_code"] = code;
  return ticket;
}

std::optional<nlohmann::json> Relay::Join(const std::string& player, const std::string& code) {
  const std::lock_guard lock(mutex_);
  const auto found = allocations_.find(code);
  if (found == allocations_.end()) return std::nullopt;
  Allocation& allocation = found->second;

  // Whoever tries again gives up their earlier seat.
  std::erase_if(allocation.members, [&](const auto& entry) {
    // The erase from members_ is part of the condition: it returns 1, so the seat is dropped from
    // both maps in one pass.
    return entry.first != kHostSeat && members_.at(entry.second).player == player && members_.erase(entry.second);
  });
  // Seat numbers only grow and are not given out again, so repeated joins can use them up while
  // places are still free.
  if (allocation.members.size() >= allocation.capacity || allocation.next_seat > kLastSeat) {
    throw Refusal(Refusal::kConflict, "The race is full.");
  }
  return AddMember(allocation, player);
}

nlohmann::json Relay::AddMember(Allocation& allocation, const std::string& player) {
  // Sixteen hexadecimal digits fill the 64 bits exactly. Zero and ids in use are drawn again.
  std::uint64_t id = 0;
  while (id == 0 || members_.contains(id)) id = std::stoull(RandomText(16), nullptr, 16);
  const Member& member = members_[id] = {player, RandomText(kKeyDigits), Seat(allocation.next_seat++), &allocation};
  allocation.members[member.seat] = id;
  return {{"port", port()}, {"member", id}, {"member_key", member.key}, {"session_key", allocation.session_key}};
}

void Relay::Run(const std::stop_token& stop) {
  DatagramBuffer buffer;
  Endpoint from;
  for (Clock::time_point swept = Clock::now(); !stop.stop_requested();) {
    socket_.Wait(100);
    const std::optional<Bytes> datagram = socket_.Receive(buffer, from);
    // Taken after the wait, so that Allocate and Join are not held up while the socket is idle.
    const std::lock_guard lock(mutex_);
    if (datagram) Forward(*datagram, from);
    // Sweeps at most about once a second, however many datagrams arrive.
    if (Clock::now() - swept < 1s) continue;
    swept = Clock::now();
    RemoveAllocations([&](const Allocation& allocation) { return swept - allocation.host_heard > kLifeWithoutHost; });
  }
}

void Relay::Forward(Bytes datagram, const Endpoint& from) {
  const std::optional<RelayEnvelope> envelope = RelayEnvelope::Peek(datagram);
  // Counter 0 is what the relay puts on its own datagrams, so one of those sent back here is
  // dropped.
  const auto found = envelope && envelope->counter != 0 ? members_.find(envelope->member) : members_.end();
  if (found == members_.end() || !RelayEnvelope::IsAuthentic(datagram, found->second.key)) return;

  Member& sender = found->second;
  // Only a newer counter may move the member's address, so a repeated old datagram from elsewhere
  // cannot divert the traffic. This precedes the payload test below, so an empty datagram still
  // reports the address and keeps the host's race alive.
  if (envelope->counter > sender.counter) {
    sender.counter = envelope->counter;
    sender.address = from;
    if (sender.seat == kHostSeat) sender.allocation->host_heard = Clock::now();
  }
  // Exactly one end must be the host: host to guest passes, guest to guest and host to host do
  // not.
  const bool host_at_one_end = (sender.seat == kHostSeat) != (envelope->peer == kHostSeat);
  const auto seat = sender.allocation->members.find(envelope->peer);
  if (sender.address != from || envelope->payload.empty() || !host_at_one_end ||
      seat == sender.allocation->members.end())
    return;

  const Member& receiver = members_.at(seat->second);
  // A receiver that has not yet sent an accepted datagram has no known address, so this one is
  // dropped.
  if (!receiver.address) return;
  DatagramBuffer buffer;
  // The envelope is made anew for the receiver: its own id and key, and the sender's seat as the
  // peer. The payload goes through unchanged.
  socket_.Send(*receiver.address,
               RelayEnvelope{seat->second, 0, sender.seat, envelope->payload}.Seal(receiver.key, buffer));
}

}  // namespace pelvanto::server
