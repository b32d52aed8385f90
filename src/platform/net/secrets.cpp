/*
 * Makes text and UUIDs from OpenSSL's random bytes, one byte to a character, and throws if the
 * generator fails.
 */
#include "platform/net/secrets.hpp"

#include <openssl/rand.h>

#include <stdexcept>

namespace pelvanto {

std::string RandomText(std::size_t length, std::string_view alphabet) {
  std::string text(length, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(text.data()), int(length)) != 1) {
    throw std::runtime_error("the system has no random numbers");
  }
  // With 16 characters, byte 47 picks number 15. Sizes that divide 256 make all characters equally
  // likely.
  for (char& character : text) character = alphabet[static_cast<unsigned char>(character) % alphabet.size()];
  return text;
}

std::string RandomUuid() {
  // The 4 marks a random UUID; 8, 9, a or b marks the standard variant.
  return RandomText(8) + "-" + RandomText(4) + "-4" + RandomText(3) + "-" + RandomText(1, "89ab") + RandomText(3) +
         "-" + RandomText(12);
}

}  // namespace pelvanto
