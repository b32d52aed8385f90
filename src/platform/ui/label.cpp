/*
 * Shapes a string and an optional icon into glyphs, fits them to a box and paints them as textured
 * quads. The setters drop the kept shaping when their input changes; measuring, caret queries and
 * painting then go through LayOut, which redoes what is stale. The layout works in ems, so its
 * lengths become canvas units when multiplied by fitted_size_. Painting keeps its recorded quads
 * too, and repeats them while nothing they depend on has changed.
 */
#include "platform/ui/label.hpp"

#include "platform/core/log.hpp"
#include "platform/ui/brush.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kShadowOpacity = 0.6f;
constexpr float kShadowDrop = 0.03f;  // Ems.

// Relies on the order of Align: start, centre and end give 0, 0.5 and 1 of the room left over.
float Share(Label::Align align) { return float(align) / 2; }

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // An empty optional equals no style, so the next LayOut shapes again even if every field is the
  // same.
  shaped_as_.reset();
}

void Label::SetIcon(std::string_view name) {
  const std::uint32_t icon = name.empty() ? 0 : font::FindIcon(name);
  if (icon == 0 && !name.empty()) Log::Error("There is no icon called \"{}\"", name);
  if (std::exchange(icon_, icon) != icon) shaped_as_.reset();
}

// Keeps two stages apart: a new text, icon or style needs shaping, while a new room or font size
// needs just the fitting below, on the glyphs already shaped.
void Label::LayOut(const Vec2& room) const {
  const TextLayout::Style style{bold, italic, capitals, markup, tracking, line_height};
  const Fitting fitting{room, font_size, smallest_share, wrap};
  if (shaped_as_ == style && fitted_as_ == fitting) return;
  ++layout_count_;
  if (shaped_as_ != style) layout_.Shape(text_, icon_, style);
  shaped_as_ = style;
  fitted_as_ = fitting;

  const Vec2 limit(room.x > 0 ? room.x : kInfinity, room.y > 0 ? room.y : kInfinity);
  // The floor of 1 keeps the divisions by fitted_size_ away from zero. With a font size of 32 and
  // a share of 0.6, the sizes tried are 32, 30.08 and so on down to about 19.5, and at last 19.2.
  const float smallest = std::max(font_size * smallest_share, 1.0f);
  fitted_size_ = std::max(font_size, 1.0f);
  // Breaking is repeated at each size, because smaller text has more ems of room and may wrap
  // elsewhere. The loop ends at the first size that fits, or with clipped_ set at the smallest.
  while ((clipped_ = !layout_.Break(limit / fitted_size_, wrap)) && fitted_size_ > smallest) {
    fitted_size_ = std::max(fitted_size_ * kShrinkStep, smallest);
  }
  if (clipped_) layout_.Cut(limit / fitted_size_);
}

bool Label::clipped() const {
  LayOut();
  // Even an empty layout has one line an em high, which may not fit a low box; that does not count
  // as clipped text.
  return clipped_ && !empty();
}

Vec2 Label::text_size() const {
  LayOut();
  return layout_.size() * fitted_size_;
}

// Counts characters as ReadMarkup left them, not bytes of text(). A character past the end gives
// the whole width.
float Label::CaretOffset(std::size_t character) const {
  LayOut();
  float offset = 0;
  for (const TextLayout::Glyph& glyph : layout_.glyphs()) offset += glyph.character < character ? glyph.advance : 0;
  return offset * fitted_size_;
}

std::size_t Label::CaretAt(float offset) const {
  LayOut();
  for (const TextLayout::Glyph& glyph : layout_.glyphs()) {
    // The middle of a glyph decides: with glyphs 10 wide, an offset of 4 gives the first character
    // and 6 the second. Beyond the middle of the last glyph the result is npos, which CaretOffset
    // turns into the end of the text.
    if (offset < glyph.advance * fitted_size_ / 2) return glyph.character;
    offset -= glyph.advance * fitted_size_;
  }
  return std::string::npos;
}

// Most labels say the same in the same place from one frame to the next, so their corners are kept.
void Label::Paint(Brush& brush, const Surroundings& surroundings) const {
  if (empty() || color.a <= 0) return;
  // Must come before the Look is built, since a fresh layout raises layout_count_ and so makes the
  // old painting stale.
  LayOut(surroundings.placement.box.size());
  const Placement& placement = surroundings.placement;
  const Look look{layout_count_,  color,     icon_color,         shadow,         align,
                  vertical_align, placement, surroundings.alpha, Canvas::scale()};
  if (painted_as_ == look && brush.Repeat(painting_)) return;
  painted_as_ = look;
  brush.Record(painting_, [&] {
    // The halos of all glyphs go first, so that none of them darkens a neighbouring letter.
    if (shadow) PaintGlyphs(brush, surroundings, true);
    PaintGlyphs(brush, surroundings, false);
  });
}

void Label::PaintGlyphs(Brush& brush, const Surroundings& surroundings, bool halo) const {
  const Placement& placement = surroundings.placement;
  // Glyphs are made for the canvas's scale, so that an object that pulses does not fill the atlas.
  const float scale = Canvas::scale();
  // Screen pixels for one pixel of a glyph's picture. An object without turn or scale of its own
  // gets exactly one for one.
  const Vec2 across = placement.x_axis / scale;
  const Vec2 upward = placement.y_axis / scale;

  const auto paint = [&](const TextLayout::Glyph& glyph, const Vec2& pen) {
    const Atlas::Entry& entry = brush.atlas().Find(glyph.typeface, glyph.id, fitted_size_ * glyph.scale * scale, halo);
    // A glyph without a picture, such as a space, draws nothing; the caller still moves the pen
    // past it.
    if (entry.pixels.size().x <= 0) return;
    // Code 0 marks the icon, as the layout gives it no character.
    const Color own = glyph.code == 0 ? icon_color.value_or(color) : color;
    Color tint = glyph.color ? glyph.color->ToColor() * kWhite.WithAlpha(own.a) : own;
    if (halo) tint = kBlack.WithAlpha(tint.a * kShadowOpacity);
    const Rgba ink = Rgba::From(tint.WithAlpha(tint.a * surroundings.alpha));

    Vec2 at = placement.ToScreen(pen + (glyph.offset - Vec2(0, halo ? kShadowDrop : 0)) * fitted_size_);
    // Level text gets its baseline on a whole pixel row. Turned text is left alone, where rounding
    // each glyph would make the line uneven.
    if (placement.upright()) at.y = std::round(at.y);
    const auto& [low, high] = entry.pixels;
    // Counter-clockwise from the bottom left. The lower corners take uv.max.y, because v grows
    // downwards in the atlas while y grows upwards here.
    const Overlay::Corner corners[] = {{at + across * low.x + upward * low.y, {entry.uv.min.x, entry.uv.max.y}, ink},
                                       {at + across * high.x + upward * low.y, entry.uv.max, ink},
                                       {at + across * high.x + upward * high.y, {entry.uv.max.x, entry.uv.min.y}, ink},
                                       {at + across * low.x + upward * high.y, entry.uv.min, ink}};
    brush.Fan(brush.atlas().texture(), corners);
  };

  const Area& box = placement.box;
  // For text 40 high in a box of 100, the top lies 0, 30 or 60 below the box's top.
  const float top = box.max.y - (box.size().y - layout_.size().y * fitted_size_) * Share(vertical_align);
  // Centres the capitals, not the whole em, within the first line's em.
  float baseline = top - fitted_size_ * (1 + font::kCapHeight) / 2;
  for (const TextLayout::Line& line : layout_.lines()) {
    Vec2 pen(box.min.x + (box.size().x - line.width * fitted_size_) * Share(align), baseline);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      paint(layout_.glyphs()[i], pen);
      pen.x += layout_.glyphs()[i].advance * fitted_size_;
    }
    // The ellipsis is not among the line's glyphs, but line.width already includes it, so
    // alignment holds.
    if (line.cut) paint(layout_.ellipsis(), pen);
    baseline -= line_height * fitted_size_;
  }
}

}  // namespace pelvanto
