#pragma once

#include <vector>

#include "platform/core/random.hpp"

namespace pelvanto {

/// The same bytes with a few changed, cut short or padded; or, now and then, nothing like them.
inline std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, Random& random) {
  if (random.Chance(0.3f)) bytes.resize(random.Int(0, int(bytes.size()) + 40));
  const int changes = random.Chance(0.1f) ? 4 * int(bytes.size()) : random.Int(1, 4);
  for (int i = 0; i < changes && !bytes.empty(); ++i)
    bytes[random.Int(0, int(bytes.size()))] = std::uint8_t(random.Next());
  return bytes;
}

}  // namespace pelvanto
