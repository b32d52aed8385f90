#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Text within its Rect. It understands <b>…</b> and <color=#RRGGBB> or <color=name>…</color>.
class Label : public Component {
 public:
  Color color = kWhite;
  float font_size = 32;  ///< Canvas units.

  const std::string& text() const { return text_; }
  /// Cheap when the text is the same, and allocates nothing once the label has held a text as long.
  void SetText(std::string_view text) {
    if (text != text_) text_ = text;
  }

 private:
  std::string text_;
};

/// Makes outside text (a name, a server's reply) safe to put in markup: it will be shown as it stands, on one line.
std::string EscapeMarkup(std::string_view text);

}  // namespace pelvanto
