/*
 * Packs, reads and checks relay datagrams laid out as header, payload and seal. Seal returns a
 * view of the caller's buffer and Peek's payload is a view of the datagram, so neither outlives
 * the bytes beneath it.
 */
#include "platform/net/relay_envelope.hpp"

#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <algorithm>

namespace pelvanto {
namespace {

constexpr std::size_t kHeaderSize = 8 + 4 + 1;
constexpr std::size_t kSealSize = 16;

std::array<std::uint8_t, 32> Sign(Bytes contents, std::string_view key) {
  std::array<std::uint8_t, 32> signature{};
  HMAC(EVP_sha256(), key.data(), int(key.size()), contents.data(), contents.size(), signature.data(), nullptr);
  return signature;
}

}  // namespace

Bytes RelayEnvelope::Seal(std::string_view key, DatagramBuffer& buffer) const {
  const std::size_t size = kHeaderSize + payload.size();
  // 13 bytes of header and 16 of seal leave a payload the buffer's size less 29.
  if (size + kSealSize > buffer.size()) return {};
  std::ranges::copy(WireWriter().Write(member, counter, peer).bytes(), buffer.begin());
  std::ranges::copy(payload, buffer.begin() + kHeaderSize);
  // Signs header and payload together and keeps the first 16 of the 32 bytes.
  std::copy_n(Sign({buffer.data(), size}, key).begin(), kSealSize, buffer.begin() + size);
  return {buffer.data(), size + kSealSize};
}

std::optional<RelayEnvelope> RelayEnvelope::Peek(Bytes datagram) {
  // Keeps the subtraction below from wrapping; exactly 29 bytes give an empty payload.
  if (datagram.size() < kHeaderSize + kSealSize) return std::nullopt;
  RelayEnvelope envelope{.payload = datagram.subspan(kHeaderSize, datagram.size() - kHeaderSize - kSealSize)};
  WireReader(datagram).Read(envelope.member, envelope.counter, envelope.peer);
  return envelope;
}

bool RelayEnvelope::IsAuthentic(Bytes datagram, std::string_view key) {
  if (datagram.size() < kHeaderSize + kSealSize) return false;
  const auto expected = Sign(datagram.first(datagram.size() - kSealSize), key);
  // Takes the same time wherever the bytes differ, unlike memcmp.
  return CRYPTO_memcmp(expected.data(), datagram.last(kSealSize).data(), kSealSize) == 0;
}

}  // namespace pelvanto
