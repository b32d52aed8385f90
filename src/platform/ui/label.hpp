#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.hpp"
#include "platform/ui/brush.hpp"
#include "platform/ui/element.hpp"
#include "platform/ui/markup.hpp"
#include "platform/ui/text_layout.hpp"

namespace pelvanto {

/// Text within its Rect. It understands <b>…</b>, <i>…</i> and <color=#RRGGBB> or <color=name>…</color>. Text that does
/// not fit is shrunk, and then cut short with an ellipsis; a side of length 0 sets no limit. Every field may change at
/// any time.
class Label : public Element {
 public:
  enum class Align { kStart, kCentre, kEnd };

  Color color = kWhite;
  float font_size = 32;  ///< Canvas units.
  bool bold = false;
  bool italic = false;
  bool capitals = false;
  bool markup = true;
  float tracking = 0;                           ///< Ems added between letters.
  float line_height = TextLayout::kLineHeight;  ///< Ems.
  Align align = Align::kStart;
  Align vertical_align = Align::kCentre;  ///< The start is the top.
  bool wrap = false;
  /// The share of `font_size` that it may shrink to.
  float smallest_share = 0.6f;
  /// A dark halo that keeps it legible over any picture.
  bool shadow = false;
  /// Of the icon, when that is not `color`.
  std::optional<Color> icon_color;
  /// It has nothing to say at times, so being empty is no fault.
  bool may_be_empty = false;

  const std::string& text() const { return text_; }
  /// Cheap when the text is the same, and allocates nothing once the label has held a text as long.
  void SetText(std::string_view text);
  /// An icon before the text, or alone, by its name in the icon font ("flag", "arrow_back"). Empty shows none.
  void SetIcon(std::string_view name);

  bool empty() const { return text_.empty() && icon_ == 0; }
  /// Some of the text is not shown.
  bool clipped() const;
  /// What the text covers, in canvas units.
  Vec2 text_size() const;

  /// In a single line: the distance from its start to the gap before a character, and the gap nearest to a distance.
  float CaretOffset(std::size_t character) const;
  std::size_t CaretAt(float offset) const;

 private:
  struct Fitting {
    Vec2 room{-1};
    float font_size = 0;
    float smallest_share = 0;
    bool wrap = false;
    friend bool operator==(const Fitting&, const Fitting&) = default;
  };

  /// All that its glyphs' corners follow from, but for the atlas.
  struct Look {
    unsigned layout = 0;
    Color color;
    std::optional<Color> icon_color;
    bool shadow = false;
    Align align = Align::kStart;
    Align vertical_align = Align::kStart;
    Placement placement;
    float alpha = 0;
    float scale = 0;
    friend bool operator==(const Look&, const Look&) = default;
  };

  void Paint(Brush& brush, const Surroundings& surroundings) const override;
  void PaintGlyphs(Brush& brush, const Surroundings& surroundings, bool halo) const;
  void LayOut(const Vec2& room) const;
  void LayOut() const { LayOut(PlacementOf(object()).box.size()); }

  std::string text_;
  std::uint32_t icon_ = 0;

  // Worked out when it is asked for, and kept until what it came from changes.
  mutable TextLayout layout_;
  mutable std::optional<TextLayout::Style> shaped_as_;
  mutable Fitting fitted_as_;
  mutable float fitted_size_ = 0;
  mutable bool clipped_ = false;
  mutable unsigned layout_count_ = 0;  // Of the times it was laid out afresh.
  mutable std::optional<Look> painted_as_;
  mutable Brush::Painting painting_;
};

}  // namespace pelvanto
