#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>

namespace pelvanto {

static_assert(std::endian::native == std::endian::little, "numbers travel as they lie in memory");

using Bytes = std::span<const std::uint8_t>;

/// The longest message between two games.
inline constexpr std::size_t kLongestMessage = 1024;
/// A longer text is cut when it is written. Bytes.
inline constexpr std::size_t kLongestText = 255;

template <class T>
concept WireScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Lays values end to end, little-endian. A record takes part by having `static auto Fields(auto& self)`, which ties
/// its fields in order.
class WireWriter {
 public:
  template <class... T>
  WireWriter& Write(const T&... values) {
    (Put(values), ...);
    return *this;
  }

  Bytes bytes() const { return {buffer_.data(), size_}; }

 private:
  /// Throws std::length_error beyond kLongestMessage.
  void Append(const void* data, std::size_t size);

  void Put(WireScalar auto value) { Append(&value, sizeof value); }
  void Put(const std::string& text);
  template <class Record>
  requires requires(const Record& record) { Record::Fields(record); }
  void Put(const Record& record) {
    std::apply([this](const auto&... fields) { Write(fields...); }, Record::Fields(record));
  }

  std::array<std::uint8_t, kLongestMessage> buffer_;
  std::size_t size_ = 0;
};

/// Reads what a WireWriter wrote, from bytes that anyone may have made up.
class WireReader {
 public:
  explicit WireReader(Bytes bytes) : rest_(bytes) {}

  /// False when the bytes run out or a number is not finite. Texts come out as valid UTF-8.
  template <class... T>
  bool Read(T&... values) {
    return (Get(values) && ...);
  }
  /// As Read, and nothing may be left over.
  template <class... T>
  bool ReadLast(T&... values) {
    return Read(values...) && rest_.empty();
  }

 private:
  bool Take(void* data, std::size_t size);

  bool Get(bool& value);
  bool Get(std::string& text);
  template <WireScalar T>
  bool Get(T& value) {
    if (!Take(&value, sizeof value)) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(value);
    return true;
  }
  template <class Record>
  requires requires(Record& record) { Record::Fields(record); }
  bool Get(Record& record) {
    return std::apply([this](auto&... fields) { return Read(fields...); }, Record::Fields(record));
  }

  Bytes rest_;
};

}  // namespace pelvanto
