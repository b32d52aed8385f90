/*
 * Copies values to and from the flat bytes of a message, checking the bounds before each copy: the
 * writer throws when its buffer is full, the reader returns false.
 */
#include "platform/net/wire.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/utf8.hpp"

namespace pelvanto {

void WireWriter::Append(const void* data, std::size_t size) {
  if (size > buffer_.size() - size_) throw std::length_error("a network message is too long");
  std::memcpy(buffer_.data() + size_, data, size);
  size_ += size;
}

void WireWriter::Put(const std::string& text) {
  // With 254 ASCII letters and then a two-byte character, the cut at 255 would split that
  // character, so the size steps back to 254.
  std::size_t size = std::min(text.size(), kLongestText);
  while (size > 0 && (text[size] & 0xC0) == 0x80) --size;  // Not through the middle of a character.
  Put(std::uint8_t(size));
  Append(text.data(), size);
}

bool WireReader::Take(void* data, std::size_t size) {
  if (size > rest_.size()) return false;
  std::copy_n(rest_.begin(), size, static_cast<std::uint8_t*>(data));
  rest_ = rest_.subspan(size);
  return true;
}

bool WireReader::Get(bool& value) {
  // Read as a number first, since a bool may not hold other values than 0 and 1.
  std::uint8_t byte = 0;
  if (!Get(byte) || byte > 1) return false;
  value = byte == 1;
  return true;
}

bool WireReader::Get(std::string& text) {
  std::uint8_t size = 0;
  if (!Get(size)) return false;
  text.resize(size);
  if (!Take(text.data(), size)) return false;
  text = utf8::Repair(text);
  return true;
}

}  // namespace pelvanto
