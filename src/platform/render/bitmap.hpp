#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"

namespace pelvanto {

/// One pixel or vertex colour: sRGB with straight alpha.
struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static Rgba From(const Color& color) {
    // Never negative, so adding a half rounds. A channel that is not a number counts as 0.
    const auto byte = [](float channel) {
      const float share = channel > 0 ? std::min(channel, 1.0f) : 0.0f;
      return std::uint8_t(share * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// A picture in memory. Row 0 is the top, and texture coordinate (0, 0) its top left corner.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill = {})
      : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

  Rgba& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

}  // namespace pelvanto
