#pragma once

#include <string>
#include <string_view>

namespace pelvanto {

/// Unguessable text from the system's generator. `alphabet` has 2, 4, 8, ... or 256 characters.
std::string RandomText(std::size_t length, std::string_view alphabet = "0123456789abcdef");

/// A random UUID, as 8-4-4-4-12 lower-case hexadecimal digits.
std::string RandomUuid();

}  // namespace pelvanto
