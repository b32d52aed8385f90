/*
 * Works on UTF-8 text by decoding it into code points with utf8proc, changing those and encoding
 * them again. Lengths and counts are therefore in code points, not bytes, and an accent stored as
 * a separate combining mark counts on its own.
 */
#include "platform/core/utf8.hpp"

#include <utf8proc.h>

namespace pelvanto::utf8 {

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto used =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    characters.push_back(used > 0 ? char32_t(character) : U'\uFFFD');
    // An error skips a single byte, so the loop always advances and decoding resumes at the next
    // byte.
    text.remove_prefix(used > 0 ? used : 1);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
  }
  return text;
}

std::string Repair(std::string_view text) { return Encode(Decode(text)); }

std::string ToUpper(std::string_view text) {
  std::u32string characters = Decode(text);
  for (char32_t& character : characters) character = char32_t(utf8proc_toupper(utf8proc_int32_t(character)));
  return Encode(characters);
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // For "  ab " first is 2 and the last non-blank is 3, so 3 + 1 - 2 = 2 bytes are kept.
  return first == text.npos ? "" : Repair(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::string Left(std::string_view text, std::size_t count) { return Encode(Decode(text).substr(0, count)); }

std::size_t Length(std::string_view text) { return Decode(text).size(); }

}  // namespace pelvanto::utf8
