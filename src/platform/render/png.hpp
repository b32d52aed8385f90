#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/bitmap.hpp"

namespace pelvanto {

/// Safe on any bytes. Empty when they are not a whole, sound PNG, or when its header gives a side above `max_side`.
std::optional<Bitmap> DecodePng(std::string_view bytes, int max_side = 8192);

/// Throws std::runtime_error for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace pelvanto
