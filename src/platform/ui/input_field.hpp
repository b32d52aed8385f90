#pragma once

#include <string>
#include <string_view>

#include "platform/core/signal.hpp"
#include "platform/ui/control.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// One line of text that the player can type, select, copy and paste. Enter, Esc or a press elsewhere ends the editing.
class InputField : public Control {
 public:
  /// Shows the text. Its parent, which should have a Mask, is the room it has.
  Handle<Label> label;
  /// Optional: shown while the text is empty.
  Handle<Label> placeholder;
  Color selection_color = kWhite.WithAlpha(0.3f);
  std::size_t character_limit = 64;
  /// The text can still be selected and copied.
  bool read_only = false;

  Signal<const std::string&> on_change;
  Signal<const std::string&> on_end_edit;
  /// After on_end_edit, when Enter ended it.
  Signal<const std::string&> on_submit;

  const std::string& text() const { return text_; }
  /// Raises no event.
  void SetText(std::string_view text);

  bool focused() const;
  /// Takes the keyboard, with all its text selected.
  void Focus();
  void EndEditing();
  void Type(const TypingEvent& event);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void Shortcut(Key key);
  void MoveCaret(std::size_t to, bool selecting);
  void ReplaceSelection(std::string_view replacement);
  std::size_t CaretAt(const Vec2& pixels) const;
  std::size_t selection_begin() const { return std::min(caret_, anchor_); }
  std::size_t selection_end() const { return std::max(caret_, anchor_); }

  std::string text_;
  std::u32string characters_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // The other end of the selection.
  double moved_at_ = 0;
  Handle<Image> cursor_;
};

}  // namespace pelvanto
