/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own style, and
 * escapes text so that it passes through unchanged in look. ReadMarkup walks the text once: Tags
 * consumes what it recognises and keeps the open styles, and everything else becomes characters
 * stamped with them. EscapeMarkup relies on ReadMarkup dropping zero-width spaces when tags are
 * on.
 */
#include "platform/ui/markup.hpp"

#include <utf8proc.h>

#include <array>
#include <charconv>

#include "platform/core/utf8.hpp"

namespace pelvanto {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kReplacement = 0xFFFD;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"grey", 0x9AA0A8},   {"red", 0xFF4A4A},
    {"orange", 0xFFA500}, {"yellow", 0xFFE03C}, {"lime", 0x7CFC3C},   {"green", 0x3CD264},
    {"cyan", 0x3CE0FF},   {"blue", 0x4A8CFF},   {"purple", 0xB45AFF}, {"magenta", 0xFF4AFF}};

// Takes a listed name, #RRGGBB or #RRGGBBAA, with or without double quotes. Anything else gives
// none, which leaves the tag to be shown as text.
std::optional<Rgba> ReadColor(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Rgba::From(Color::Hex(rgb));
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t value = 0;
  // Parsing must reach the end, so a stray letter as in #12G456 is refused rather than read as
  // 0x12.
  if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return {};
  // With nine characters the last two digits are the opacity: #FF000080 is red at 128/255, about
  // half.
  return Rgba::From(text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255));
}

/// The tags that are open.
class Tags {
 public:
  /// False when `tag` is not one.
  bool Obey(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "/b") {
      // Bold is counted, so nested tags need as many closings; italic below is a plain flag that
      // one closing ends. A closing too many does nothing.
      bold_ = std::max(bold_ + (tag == "b" ? 1 : -1), 0);
    } else if (tag == "i" || tag == "/i") {
      italic_ = tag == "i";
    } else if (tag == "/color") {
      depth_ -= depth_ > 0;
    } else if (const auto color = tag.starts_with(kColor) ? ReadColor(tag.substr(kColor.size())) : std::nullopt) {
      // Slot 0 stays unset and stands for no colour, leaving seven levels. An eighth nested colour
      // replaces the seventh instead of running past the array.
      depth_ += depth_ + 1 < colors_.size();
      colors_[depth_] = color;
    } else {
      return false;
    }
    return true;
  }

  StyledCharacter Style(char32_t code) const { return {code, bold_ > 0, italic_, colors_[depth_]}; }

 private:
  int bold_ = 0;
  bool italic_ = false;
  std::array<std::optional<Rgba>, 8> colors_;
  std::size_t depth_ = 0;
};

// Needs a non-empty text. A malformed byte gives one replacement character and is skipped alone,
// so the caller's loop moves on every time.
char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), utf8proc_ssize_t(text.size()), &code);
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? char32_t(code) : kReplacement;
}

}  // namespace

void ReadMarkup(std::string_view text, bool tags, bool capitals, std::vector<StyledCharacter>& characters) {
  characters.clear();
  Tags open;
  while (!text.empty()) {
    const std::size_t tag_end = tags && text.front() == '<' ? text.find('>') : text.npos;
    // A tag that is refused falls through, and its '<' is read as an ordinary character.
    if (tag_end != text.npos && open.Obey(text.substr(1, tag_end - 1))) {
      text.remove_prefix(tag_end + 1);
      continue;
    }
    char32_t code = TakeCharacter(text);
    if (tags && (code == kZeroWidthSpace || code == kEmojiSelector || code == '\r')) continue;
    // The one-to-one mapping below cannot make two letters of one, so the first S is added here
    // and the second by the usual path: "straße" becomes "STRASSE".
    if (capitals && code == U'ß') characters.push_back(open.Style(code = 'S'));
    if (capitals) code = char32_t(utf8proc_toupper(utf8proc_int32_t(code)));
    characters.push_back(open.Style(code == '\t' ? ' ' : code));
  }
}

// "<b>" gets a zero-width space after the '<', so Obey refuses it and the reader then drops the
// space. Control characters, line breaks among them, become spaces.
std::string EscapeMarkup(std::string_view text) {
  std::u32string safe;
  for (const char32_t code : utf8::Decode(text)) {
    safe += code < ' ' ? U' ' : code;
    if (code == '<') safe += kZeroWidthSpace;  // No tag begins with one.
  }
  return utf8::Encode(safe);
}

}  // namespace pelvanto
