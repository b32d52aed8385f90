#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.hpp"
#include "platform/ui/font.hpp"

namespace pelvanto {

/// A text as glyphs broken into lines, in ems. It reuses its memory, so a label that changes in every frame allocates
/// nothing.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.22f;

  struct Style {
    bool bold = false;
    bool italic = false;
    bool capitals = false;
    bool markup = true;
    float tracking = 0;
    float line_height = kLineHeight;
    friend bool operator==(const Style&, const Style&) = default;
  };

  struct Glyph : ShapedGlyph {
    Typeface typeface = Typeface::kRegular;
    char32_t code = 0;  ///< Of its first character; 0 for the icon.
    float scale = 1;
    std::optional<Rgba> color;
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool cut = false;  ///< The ellipsis follows.
  };

  /// `icon`, unless it is 0, goes before the text.
  void Shape(std::string_view text, std::uint32_t icon, const Style& style);
  /// Breaks at line ends and, with `wrap`, between words. Returns whether the result fits in `room`.
  bool Break(const Vec2& room, bool wrap);
  /// Drops what does not fit in `room`, and marks the lines that lost something.
  void Cut(const Vec2& room);

  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Line>& lines() const { return lines_; }
  const Glyph& ellipsis() const { return ellipsis_; }
  Vec2 size() const;

 private:
  void AddLine(std::size_t begin, std::size_t end);

  Style style_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Glyph ellipsis_;
};

}  // namespace pelvanto
