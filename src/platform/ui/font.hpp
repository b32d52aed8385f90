#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace pelvanto {

/// kSymbols, kHanKana (Chinese and Japanese) and kHangul (Korean) draw what the four faces lack, each opened only when
/// a text needs it.
enum class Typeface : std::uint8_t {
  kRegular,
  kBold,
  kItalic,
  kBoldItalic,
  kSymbols,
  kHanKana,
  kHangul,
  kIcons,
  kCount
};

/// Measures are in ems.
struct ShapedGlyph {
  std::uint32_t id = 0;
  std::uint32_t character = 0;  ///< Its place in the shaped text.
  float advance = 0;
  Vec2 offset{};
};

struct GlyphCoverage {
  IVec2 size{};
  IVec2 bearing{};                   ///< From the pen to the top left corner, y up.
  std::vector<std::uint8_t> pixels;  ///< The top row first.
};

/// The shipped typefaces, each opened on first use. Main thread only.
namespace font {

inline constexpr float kCapHeight = 0.711f;  ///< Ems.

/// The typeface that shows `character`: the one asked for, or the first fallback that has it.
Typeface Choose(char32_t character, bool bold, bool italic);
/// With kerning and figures of one width. The result lasts until the next call.
std::span<const ShapedGlyph> Shape(Typeface typeface, std::u32string_view text);
/// The glyph of Typeface::kIcons with that name; 0 when there is none.
std::uint32_t FindIcon(std::string_view name);
/// `stretch` times as wide as it should be, so that it can be drawn between pixels and stay sharp.
GlyphCoverage Rasterise(Typeface typeface, std::uint32_t glyph, float pixels_per_em, int stretch);

}  // namespace font
}  // namespace pelvanto
