/*
 * Runs SCTP in user space and makes a queue of whole messages out of it. Outgoing packets reach
 * `send_` through the library's output callback; incoming ones enter by Receive, which passes
 * finished messages to `deliver_`. The library has no threads of its own here, so lost packets are
 * repeated only if RunTimers is called regularly. The set of living streams and the timer clock
 * are shared without a lock, so all streams belong on one thread.
 */
#include "platform/net/sctp_stream.hpp"

#include <usrsctp.h>

#include <cerrno>
#include <chrono>
#include <set>
#include <stdexcept>

namespace pelvanto {
namespace {

constexpr std::uint16_t kPort = 5000;
constexpr std::uint32_t kPathMtu = 1150;
constexpr std::uint16_t kNeverGiveUp = 1000;  // The transport decides when a peer is gone.

// The library's timers can still speak for a stream that has ended.
std::set<void*> living_streams;

template <class Value>
void SetOption(struct socket* socket, int level, int name, const Value& value) {
  usrsctp_setsockopt(socket, level, name, &value, sizeof value);
}

}  // namespace

void SctpStream::StartLibrary() {
  static bool started = false;
  if (started) return;
  started = true;
  const auto output = [](void* stream, void* packet, std::size_t size, std::uint8_t, std::uint8_t) {
    if (living_streams.contains(stream))
      static_cast<SctpStream*>(stream)->send_({static_cast<std::uint8_t*>(packet), size});
    return 0;
  };
  usrsctp_init_nothreads(0, output, nullptr);
  usrsctp_sysctl_set_sctp_ecn_enable(0);
  usrsctp_sysctl_set_sctp_auto_asconf(0);
  usrsctp_sysctl_set_sctp_asconf_enable(0);
  usrsctp_sysctl_set_sctp_auth_enable(0);
  usrsctp_sysctl_set_sctp_reconfig_enable(0);
}

SctpStream::SctpStream(Sink send, Sink deliver) : send_(std::move(send)), deliver_(std::move(deliver)) {
  StartLibrary();
  socket_ = usrsctp_socket(AF_CONN, SOCK_STREAM, IPPROTO_SCTP, nullptr, nullptr, 0, nullptr);
  if (!socket_) throw std::runtime_error("SCTP is not available");
  // Must come before connecting, which sends the first packet through the output callback; that
  // drops packets of streams not in the set.
  living_streams.insert(this);
  usrsctp_register_address(this);
  Configure();

  sockaddr_conn address{};
  address.sconn_family = AF_CONN;
  address.sconn_port = htons(kPort);
  address.sconn_addr = this;
  auto* both_ends = reinterpret_cast<sockaddr*>(&address);
  // Both ends connect to the same port at once, and SCTP merges the two attempts into one
  // association. EINPROGRESS is the normal answer of a non-blocking socket.
  broken_ = usrsctp_bind(socket_, both_ends, sizeof address) != 0 ||
            (usrsctp_connect(socket_, both_ends, sizeof address) != 0 && errno != EINPROGRESS);
}

SctpStream::~SctpStream() {
  // Comes first, so that a packet sent by the closing socket no longer reaches `send_`.
  living_streams.erase(this);
  usrsctp_close(socket_);
  usrsctp_deregister_address(this);
}

// The standard timers suit a file transfer: a lost message would wait seconds. Times are milliseconds.
void SctpStream::Configure() {
  usrsctp_set_non_blocking(socket_, 1);
  // Closing drops unsent data at once instead of waiting for it.
  SetOption(socket_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  SetOption(socket_, IPPROTO_SCTP, SCTP_NODELAY, 1);
  // Until a round trip is measured, the wait doubles up to the maximum: 300, 600, then 600 again.
  SetOption(socket_, IPPROTO_SCTP, SCTP_RTOINFO, sctp_rtoinfo{.srto_initial = 300, .srto_max = 600, .srto_min = 100});
  SetOption(socket_, IPPROTO_SCTP, SCTP_DELAYED_SACK, sctp_sack_info{.sack_delay = 0, .sack_freq = 1});
  SetOption(socket_, IPPROTO_SCTP, SCTP_ASSOCINFO, sctp_assocparams{.sasoc_asocmaxrxt = kNeverGiveUp});
  SetOption(socket_, IPPROTO_SCTP, SCTP_INITMSG,
            sctp_initmsg{.sinit_num_ostreams = 1,
                         .sinit_max_instreams = 1,
                         .sinit_max_attempts = kNeverGiveUp,
                         .sinit_max_init_timeo = 600});
  // The fixed path MTU holds only while its discovery is off.
  SetOption(socket_, IPPROTO_SCTP, SCTP_PEER_ADDR_PARAMS,
            sctp_paddrparams{.spp_pathmtu = kPathMtu, .spp_flags = SPP_PMTUD_DISABLE, .spp_pathmaxrxt = kNeverGiveUp});
}

bool SctpStream::open() const {
  sctp_status status{};
  socklen_t size = sizeof status;
  return usrsctp_getsockopt(socket_, IPPROTO_SCTP, SCTP_STATUS, &status, &size) == 0 &&
         status.sstat_state == SCTP_ESTABLISHED;
}

void SctpStream::Receive(Bytes packet) {
  usrsctp_conninput(this, packet.data(), packet.size(), 0);
  std::array<std::uint8_t, kLongestMessage> message;
  // One packet can complete several messages or none, so this reads until the socket has nothing
  // more.
  while (!broken_) {
    sctp_rcvinfo info{};
    socklen_t info_size = sizeof info;
    unsigned info_type = 0;
    int flags = 0;
    const ssize_t size =
        usrsctp_recvv(socket_, message.data(), message.size(), nullptr, nullptr, &info, &info_size, &info_type, &flags);
    if (size <= 0) return;
    // Without MSG_EOR this is only a piece of a message, for instance one longer than the buffer.
    // It is not delivered, and the stream counts as broken.
    broken_ = !(flags & MSG_EOR);
    if (!broken_ && !(flags & MSG_NOTIFICATION)) deliver_({message.data(), std::size_t(size)});
  }
}

void SctpStream::RunTimers() {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last = Clock::now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last);
  // Moves on by whole milliseconds and leaves the fraction for the next call: steps of 2.6 ms
  // count as 2, then 3.
  last += elapsed;
  // After a halt of 5 s the timers advance by just 1 s.
  if (!living_streams.empty()) usrsctp_handle_timers(std::uint32_t(std::min<long>(elapsed.count(), 1000)));
}

void SctpStream::Send(Bytes message) {
  // A full send buffer counts as a failure too, and `|=` keeps an earlier one.
  broken_ |= usrsctp_sendv(socket_, message.data(), message.size(), nullptr, 0, nullptr, 0, SCTP_SENDV_NOINFO, 0) < 0;
}

}  // namespace pelvanto
