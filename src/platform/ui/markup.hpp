#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.hpp"

namespace pelvanto {

struct StyledCharacter {
  char32_t code = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Rgba> color;
};

/// Replaces `characters` with those of `text`. With `tags`, it obeys <b>, <i> and <color=…>; any other tag is shown.
void ReadMarkup(std::string_view text, bool tags, bool capitals, std::vector<StyledCharacter>& characters);

/// Makes outside text (a name, a server's reply) safe to put in markup: it will be shown as it stands, on one line.
std::string EscapeMarkup(std::string_view text);

}  // namespace pelvanto
