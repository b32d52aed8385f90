/*
 * Runs an OpenSSL DTLS session over two callbacks instead of a socket. Receive parks a datagram in
 * arriving_, SSL_read fetches it through a custom BIO, and the decrypted records go to deliver_;
 * whatever OpenSSL writes leaves through send_. Update has to be called regularly until the
 * channel is open, since it starts the handshake and drives its resends. OpenSSL holds pointers to
 * this object and its key, so the object must stay where it was built.
 */
#include "platform/net/dtls_channel.hpp"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/net/udp_socket.hpp"

namespace pelvanto {
namespace {

constexpr int kLinkMtu = 1280;
constexpr unsigned kRetryMicroseconds = 300'000;
constexpr std::uint8_t kHandshakeRecord = 22;
constexpr char kIdentity[] = "pelvanto";
constexpr std::size_t kRecordHeader = 13;
constexpr std::size_t kSealTag = 16;  // Poly1305

// OpenSSL 3.0 treats an encrypted record too short to hold its tag as its own fault, and ends the session rather than
// dropping the record. No peer of ours sends one, so a datagram with one is rubbish, or somebody's attack.
bool HoldsStuntedRecord(Bytes datagram) {
  while (datagram.size() >= kRecordHeader) {
    const bool encrypted = datagram[3] != 0 || datagram[4] != 0;  // Epoch 0 is the clear start of the handshake.
    const std::size_t length = std::size_t(datagram[11]) << 8 | datagram[12];
    if (encrypted && length < kSealTag) return true;
    // The header is 13 bytes with the length in its last two: 0x01 0x2C means 300, so the next
    // record starts 313 bytes on. The min keeps a length that overstates the datagram from
    // reaching past its end.
    datagram = datagram.subspan(std::min(datagram.size(), kRecordHeader + length));
  }
  return false;
}

unsigned CopyKey(SSL* ssl, unsigned char* psk, unsigned room) {
  const auto& key = *static_cast<const std::string*>(SSL_get_app_data(ssl));
  // A key that does not fit is refused, not cut short; OpenSSL takes a length of 0 as no key and
  // fails the handshake.
  if (key.size() > room) return 0;
  std::ranges::copy(key, psk);
  return unsigned(key.size());
}

SSL* MakeSsl() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(DTLS_method()), SSL_CTX_free);
  if (!context || !SSL_CTX_set_min_proto_version(context.get(), DTLS1_2_VERSION) ||
      !SSL_CTX_set_cipher_list(context.get(), "ECDHE-PSK-CHACHA20-POLY1305")) {
    return nullptr;
  }
  SSL_CTX_set_options(context.get(), SSL_OP_NO_QUERY_MTU | SSL_OP_NO_TICKET | SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_psk_server_callback(
      context.get(), [](SSL* ssl, const char*, unsigned char* psk, unsigned room) { return CopyKey(ssl, psk, room); });
  SSL_CTX_set_psk_client_callback(context.get(), [](SSL* ssl, const char*, char* identity, unsigned identity_room,
                                                    unsigned char* psk, unsigned room) {
    std::snprintf(identity, identity_room, "%s", kIdentity);
    return CopyKey(ssl, psk, room);
  });
  return SSL_new(context.get());
}

}  // namespace

DtlsChannel::DtlsChannel(bool is_server, std::string key, Sink send, Sink deliver)
    : key_(std::move(key)), send_(std::move(send)), deliver_(std::move(deliver)), ssl_(MakeSsl()) {
  if (!ssl_) throw std::runtime_error("DTLS is not available");
  BIO* bio = MakeBio();
  // One BIO serves both directions; SSL_set_bio takes over its single reference, and SSL_free
  // releases it.
  SSL_set_bio(ssl_, bio, bio);
  SSL_set_app_data(ssl_, &key_);
  DTLS_set_link_mtu(ssl_, kLinkMtu);
  // The wait grows by 0.3 s each time up to a ceiling: 0.3, 0.6, 0.9, 1.2, then 1.2 again.
  DTLS_set_timer_cb(ssl_,
                    [](SSL*, unsigned last) { return std::min(last + kRetryMicroseconds, 4 * kRetryMicroseconds); });
  is_server ? SSL_set_accept_state(ssl_) : SSL_set_connect_state(ssl_);
}

DtlsChannel::~DtlsChannel() { SSL_free(ssl_); }

// OpenSSL 3.0 has no memory BIO that keeps datagrams apart.
BIO* DtlsChannel::MakeBio() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_TYPE_DGRAM, "relayed datagrams");
    BIO_meth_set_write(made, [](BIO* bio, const char* data, int size) {
      static_cast<DtlsChannel*>(BIO_get_data(bio))
          ->send_({reinterpret_cast<const std::uint8_t*>(data), std::size_t(size)});
      return size;
    });
    BIO_meth_set_read(made, [](BIO* bio, char* data, int room) {
      const Bytes datagram = std::exchange(static_cast<DtlsChannel*>(BIO_get_data(bio))->arriving_, {});
      BIO_clear_retry_flags(bio);
      // A datagram too large for the buffer is dropped as if none had come. The retry flag tells
      // OpenSSL that the line is merely quiet; without it, -1 would count as a failed read.
      if (datagram.empty() || datagram.size() > std::size_t(room)) {
        BIO_set_retry_read(bio);
        return -1;
      }
      std::ranges::copy(datagram, data);
      return int(datagram.size());
    });
    // OpenSSL flushes during the handshake and gives up if that fails, so a flush must answer 1
    // though there is nothing to do.
    BIO_meth_set_ctrl(made, [](BIO*, int command, long, void*) { return long(command == BIO_CTRL_FLUSH); });
    return made;
  }();
  BIO* bio = BIO_new(method);
  BIO_set_data(bio, this);
  BIO_set_init(bio, 1);
  return bio;
}

bool DtlsChannel::Opens(Bytes datagram) { return !datagram.empty() && datagram.front() == kHandshakeRecord; }

bool DtlsChannel::open() const { return SSL_is_init_finished(ssl_); }

void DtlsChannel::Receive(Bytes datagram) {
  if (HoldsStuntedRecord(datagram)) return;
  arriving_ = datagram;
  DatagramBuffer record;
  // One datagram may hold several records, hence the loop; until the channel is open, the same
  // call advances the handshake. deliver_ runs inside it and so must not destroy this channel.
  for (int size = 0; (size = SSL_read(ssl_, record.data(), int(record.size()))) > 0;) {
    deliver_({record.data(), std::size_t(size)});
  }
  arriving_ = {};
  ERR_clear_error();  // The queue is shared with HTTPS.
}

void DtlsChannel::Update() {
  if (open()) return;
  // The first call starts the handshake; later ones resend the last flight, but only once its
  // timer has run out.
  SSL_in_before(ssl_) ? SSL_do_handshake(ssl_) : DTLSv1_handle_timeout(ssl_);
  ERR_clear_error();
}

void DtlsChannel::Send(Bytes record) {
  if (open() && SSL_write(ssl_, record.data(), int(record.size())) <= 0) ERR_clear_error();
}

}  // namespace pelvanto
