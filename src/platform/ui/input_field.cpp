/*
 * Keeps the text twice, as characters_ for editing by index and as text_ in UTF-8 for the label
 * and the signals; SetText is where both change together. The selection lies between caret_ and
 * anchor_, and is empty when they are equal. Interface owns the focus and passes typing to Type,
 * where edits go through ReplaceSelection. OnLateFrame then brings the caret, the highlight and
 * the line's scroll position up to date.
 */
#include "platform/ui/input_field.hpp"

#include "platform/core/time.hpp"
#include "platform/core/utf8.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/interface.hpp"

namespace pelvanto {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1.1f;

// Drops control characters, so pasted line breaks and tabs vanish: "a", tab, "b" becomes "ab".
std::u32string Printable(std::string_view text) {
  std::u32string characters = utf8::Decode(text);
  std::erase_if(characters, [](char32_t code) { return code < ' ' || code == 0x7F; });
  return characters;
}

}  // namespace

// The label must be set by now. Text given earlier is still in text_ and reaches the label here.
void InputField::OnCreate() {
  label->markup = false;
  label->may_be_empty = true;
  label->SetText(text_);
  // The label has no width of its own: it starts at its parent's left side, and slides to keep the caret in view.
  Rect& line = *label->Get<Rect>();
  line.anchor_min.x = line.anchor_max.x = line.position.x = line.size_delta.x = 0;

  // As a child of the label it slides along with the text. The one image serves as both caret and
  // selection highlight.
  Rect& cursor = label->object().AddChild("Cursor").Add<Rect>();
  cursor.pivot.x = 0;
  cursor.size_delta.y = label->font_size * TextLayout::kLineHeight;
  cursor_ = cursor.object().Add<Image>();
}

// The limit counts characters, not bytes. The caret goes to the end, so callers that want it
// elsewhere move it afterwards.
void InputField::SetText(std::string_view text) {
  characters_ = Printable(text).substr(0, character_limit);
  text_ = utf8::Encode(characters_);
  caret_ = anchor_ = characters_.size();
  if (label) label->SetText(text_);
}

bool InputField::focused() const { return world().Use<Interface>().focus() == this; }

void InputField::Focus() {
  world().Use<Interface>().SetFocus(this);
  anchor_ = 0;
  MoveCaret(characters_.size(), true);
}

void InputField::EndEditing() {
  if (focused()) world().Use<Interface>().SetFocus(nullptr);
}

// Gives up the focus without raising on_end_edit, unlike EndEditing.
void InputField::OnDisable() {
  Control::OnDisable();
  world().Use<Interface>().DropFocus(this);
}

std::size_t InputField::CaretAt(const Vec2& pixels) const {
  return label->CaretAt(PlacementOf(label->object()).FromScreen(pixels).x);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!usable()) return;
  world().Use<Interface>().SetFocus(this);
  MoveCaret(CaretAt(event.position), false);
}

void InputField::OnPointerDrag(const PointerEvent& event) {
  if (focused()) MoveCaret(CaretAt(event.position), true);
}

// Callers may pass one past the end, which is cut back here. Noting the time restarts the blink,
// so a moving caret stays visible.
void InputField::MoveCaret(std::size_t to, bool selecting) {
  caret_ = std::min(to, characters_.size());
  if (!selecting) anchor_ = caret_;
  moved_at_ = Time::real_now();
}

void InputField::ReplaceSelection(std::string_view replacement) {
  if (read_only) return;
  const std::size_t begin = selection_begin();
  std::u32string edited = characters_;
  edited.erase(begin, selection_end() - begin);
  // Room is counted after the selection is gone: with a limit of 64, 60 characters and 10 of them
  // selected, 14 fit. The inner min keeps the unsigned subtraction from wrapping when the limit
  // was lowered below the present length.
  const std::u32string added =
      Printable(replacement).substr(0, character_limit - std::min(edited.size(), character_limit));
  edited.insert(begin, added);

  // Compared before SetText overwrites characters_. The signal comes last, when text and caret are
  // final.
  const bool changed = edited != characters_;
  SetText(utf8::Encode(edited));
  MoveCaret(begin + added.size(), false);
  if (changed) on_change.Emit(text_);
}

void InputField::Shortcut(Key key) {
  const std::u32string selection = characters_.substr(selection_begin(), selection_end() - selection_begin());
  // An empty selection leaves the clipboard as it was. In a read-only field, cutting only copies.
  if ((key == Key::kC || key == Key::kX) && !selection.empty()) Input::SetClipboard(utf8::Encode(selection));
  if (key == Key::kX) ReplaceSelection({});
  if (key == Key::kV) ReplaceSelection(Input::clipboard());
  if (key == Key::kA) Focus();
}

void InputField::Type(const TypingEvent& event) {
  if (!event.text.empty()) return ReplaceSelection(event.text);
  if (event.control) return Shortcut(event.key);

  // With 2 to 5 selected, Left without Shift goes to 2 and Right to 5, wherever the caret was.
  const bool collapses = caret_ != anchor_ && !event.shift;
  const std::size_t before = caret_ - (caret_ > 0);
  switch (event.key) {
    case Key::kLeft: return MoveCaret(collapses ? selection_begin() : before, event.shift);
    case Key::kRight: return MoveCaret(collapses ? selection_end() : caret_ + 1, event.shift);
    case Key::kHome: return MoveCaret(0, event.shift);
    case Key::kEnd: return MoveCaret(characters_.size(), event.shift);
    case Key::kEscape: return EndEditing();
    // The focus goes first, so that on_end_edit is raised before on_submit.
    case Key::kEnter: EndEditing(); return on_submit.Emit(text_);
    case Key::kBackspace:
    case Key::kDelete:
      // With nothing selected, selects the one neighbouring character for ReplaceSelection to
      // erase. At either end of the text nothing gets selected and nothing changes.
      if (caret_ == anchor_ && !read_only) MoveCaret(event.key == Key::kDelete ? caret_ + 1 : before, true);
      return ReplaceSelection({});
    default: return;
  }
}

void InputField::OnLateFrame() {
  if (!usable()) EndEditing();
  if (placeholder) placeholder->object().SetActive(text_.empty());
  cursor_->object().SetActive(focused());
  Rect& line = *label->Get<Rect>();
  if (!focused()) {
    line.position.x = 0;
    return;
  }

  const float room = PlacementOf(*label->object().parent()).box.size().x - kCaretWidth;
  const float caret = label->CaretOffset(caret_);
  // Moves the line no further than needed. With room for 100, a text of 150 and the caret at its
  // end, it goes to -50; a caret then moved to 30 brings it to -30. The text's own width keeps a
  // gap from opening on the right after a deletion, and the 0 holds short text at the left.
  line.position.x =
      std::min(std::max({line.position.x, -caret, room - label->text_size().x}), std::min(room - caret, 0.0f));

  Rect& cursor = *cursor_->Get<Rect>();
  cursor.position.x = label->CaretOffset(selection_begin());
  // With no selection the width is 0 and becomes that of the caret.
  cursor.size_delta.x = std::max(label->CaretOffset(selection_end()) - cursor.position.x, kCaretWidth);
  const bool lit = Repeat(float(Time::real_now() - moved_at_), kBlinkSeconds) < kBlinkSeconds / 2;
  cursor_->color = caret_ != anchor_ ? selection_color : lit ? label->color : kTransparent;
}

}  // namespace pelvanto
