/*
 * Turns text into glyphs, the glyphs into lines, and shortens lines that do not fit. The calls
 * build on each other: Shape fills the glyphs, Break divides them into lines and may be repeated
 * for other rooms, and Cut trims the lines of the latest Break. All lengths are in ems, so a
 * change of font size needs no new shaping.
 */
#include "platform/ui/text_layout.hpp"

#include "platform/ui/markup.hpp"

namespace pelvanto {
namespace {

constexpr float kIconBesideText = 1.12f;  // Ems.
constexpr float kIconGap = 0.36f;
// Absorbs rounding, so that text given exactly its own measured size still fits.
constexpr float kSlack = 1e-3f;

TextLayout::Glyph Icon(std::uint32_t id, bool alone) {
  const float scale = alone ? 1 : kIconBesideText;
  // An icon fills the em square above the baseline; this centres it on the capitals.
  const ShapedGlyph shape{id, 0, alone ? scale : scale + kIconGap, {0, (font::kCapHeight - scale) / 2}};
  return {shape, Typeface::kIcons, 0, scale};
}

}  // namespace

void TextLayout::Shape(std::string_view text, std::uint32_t icon, const Style& style) {
  constexpr std::size_t kUsualLength = 24;
  // These buffers are shared by all layouts to spare allocations, so Shape must not run on two
  // threads at once.
  static std::vector<StyledCharacter> characters;
  static std::u32string run;
  const auto typeface_of = [&](const StyledCharacter& character) {
    return font::Choose(character.code, style.bold || character.bold, style.italic || character.italic);
  };

  style_ = style;
  ReadMarkup(text, style.markup, style.capitals, characters);
  glyphs_.clear();
  glyphs_.reserve(kUsualLength);
  if (icon) glyphs_.push_back(Icon(icon, characters.empty()));
  // Each pass takes the longest run in one typeface. It holds at least the character at `first`,
  // so the loop advances.
  for (std::size_t first = 0; first < characters.size(); first += run.size()) {
    const Typeface typeface = typeface_of(characters[first]);
    run.clear();
    for (std::size_t i = first; i < characters.size() && typeface_of(characters[i]) == typeface; ++i) {
      // A line break is shaped as a space, while its glyph keeps the code '\n' by which Break
      // finds it.
      run += characters[i].code == '\n' ? U' ' : characters[i].code;
    }
    for (ShapedGlyph shape : font::Shape(typeface, run)) {
      // Shaping counts from the start of the run; this makes it an index into all the characters.
      shape.character += std::uint32_t(first);
      shape.advance += style.tracking;
      const StyledCharacter& character = characters[shape.character];
      glyphs_.push_back({shape, typeface, character.code, 1, character.color});
    }
  }
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += glyphs_[i].advance;
  lines_.push_back({begin, end, width});
}

bool TextLayout::Break(const Vec2& room, bool wrap) {
  lines_.clear();
  std::size_t begin = 0;
  std::size_t last_space = 0;
  float width = 0;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    const char32_t code = glyphs_[i].code;
    width += glyphs_[i].advance;
    if (code == ' ') last_space = i;
    // A single word wider than the room is not split; it overruns, and the result is then false.
    // Spaces before `begin` belong to earlier lines and do not count.
    const bool overruns = wrap && width > room.x + kSlack && last_space > begin;
    if (code != '\n' && !overruns) continue;
    // Goes back to the last space, which belongs to neither line. With glyphs 1 wide and a room of
    // 5, "ab cd ef" becomes "ab cd" and "ef".
    if (code != '\n') i = last_space;
    AddLine(begin, i);
    begin = i + 1;
    width = 0;
  }
  // Adds a line even when there are no glyphs, so Cut and size find at least one.
  AddLine(begin, glyphs_.size());
  return size().x <= room.x + kSlack && size().y <= room.y + kSlack;
}

void TextLayout::Cut(const Vec2& room) {
  const Typeface typeface = font::Choose(U'…', style_.bold, style_.italic);
  ellipsis_ = {font::Shape(typeface, U"…")[0], typeface, U'…'};

  // The first line takes 1 em and each further one line_height: a room of 3 at 1.2 holds two,
  // which need 2.2. One line stays however low the room is.
  const auto most_lines =
      std::size_t(1 + std::clamp((room.y + kSlack - 1) / style_.line_height, 0.0f, float(lines_.size())));
  if (lines_.size() > most_lines) {
    lines_.resize(most_lines);
    // Gets an ellipsis even if it is short enough, to show that lines are missing below.
    lines_.back().cut = true;
  }
  for (Line& line : lines_) {
    line.cut |= line.width > room.x + kSlack;
    if (!line.cut) continue;
    // Makes room for the ellipsis first, then drops glyphs from the end until both fit. The glyphs
    // stay stored, so another Break can start afresh.
    line.width += ellipsis_.advance;
    while (line.end > line.begin && line.width > room.x) line.width -= glyphs_[--line.end].advance;
  }
}

Vec2 TextLayout::size() const {
  float width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  return {width, 1 + style_.line_height * (float(lines_.size()) - 1)};
}

}  // namespace pelvanto
