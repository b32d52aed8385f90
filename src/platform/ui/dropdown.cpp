/*
 * The chosen index always goes through SetValueSilently, which clamps it and updates the caption.
 * Open builds a popup on a canvas of its own, with a backdrop button, a masked scrolling list and
 * a Toggle for each option, and popup_ alone tells whether it is open. An item's click closes the
 * popup and then sets the value. New options and disabling close it too.
 */
#include "platform/ui/dropdown.hpp"

#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_list.hpp"

namespace pelvanto {
namespace {

constexpr int kPopupOrder = 10000;
constexpr float kMostItemsInView = 8.5f;  // The half shows that there are more.
constexpr float kTextInset = 20;
constexpr float kMarkWidth = 6;

Rect& AddRect(Object& parent, std::string name, Vec2 anchor_min = Vec2(0), Vec2 anchor_max = Vec2(1), Vec2 size = {}) {
  Rect& rect = parent.AddChild(std::move(name)).Add<Rect>();
  rect.anchor_min = anchor_min;
  rect.anchor_max = anchor_max;
  rect.size_delta = size;
  return rect;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Closed first, because the items hold indices into the old options.
  Close();
  options_ = std::move(options);
  SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueSilently(index);
  // Compares the clamped value: with three options and value 2, SetValue(9) emits nothing.
  if (value_ != before) on_change.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
  // Without options the upper bound is 0 rather than -1, so the value is 0 and the caption is
  // blank.
  value_ = std::clamp(index, 0, std::max(int(options_.size()) - 1, 0));
  if (caption) caption->SetText(options_.empty() ? std::string_view() : options_[value_]);
}

void Dropdown::Click() {
  if (!open() && !options_.empty()) Open();
  Button::Click();
}

void Dropdown::Close() {
  // popup_ is emptied before the object is touched, so a repeated or nested call does nothing.
  if (Object* popup = std::exchange(popup_, nullptr)) popup->SetActive(false).Destroy();
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::Open() {
  Object& popup = world().AddObject("Dropdown Popup");
  popup_ = popup;
  popup.Add<Canvas>().order = kPopupOrder;
  Button& backdrop = popup.Add<Button>();  // A click beside the list, or Esc, closes it.
  backdrop.key = Key::kEscape;
  backdrop.on_click.Subscribe(this, &Dropdown::Close);

  // Below the button where there is room, otherwise above it, and always on the screen.
  const Area own = PlacementOf(object()).bounds();
  // Bounds are in pixels, while the popup is laid out in canvas units.
  const Vec2 low = own.min / Canvas::scale();
  const Vec2 high = own.max / Canvas::scale();
  // At the default item height, 3 options take 168 units and 20 take 476, the rest being reached
  // by scrolling.
  const float height = item_height * std::min(float(options_.size()), kMostItemsInView);
  Rect& list = AddRect(popup, "Dropdown List", Vec2(0), Vec2(0), {high.x - low.x, height});
  list.pivot = Vec2(0);
  // With a height of 168, a button from 100 to 156 has no room below, so the list starts at 156.
  // On a screen 1080 high it starts no higher than 912, which keeps its top in view.
  list.position = {low.x,
                   low.y >= height ? low.y - height : std::min(high.y, Placement::OfScreen().box.size().y - height)};
  list.object().Add<Image>().color = list_color;

  Object& viewport = AddRect(list.object(), "Viewport").object();
  viewport.Add<Mask>();
  ScrollList& scroll = viewport.Add<ScrollList>();
  scroll.content = AddRect(viewport, "Content", {0, 1}, {1, 1}, {0, item_height * float(options_.size())});
  scroll.content->pivot.y = 1;
  scroll.thumb = AddRect(list.object(), "Thumb", {1, 0}, {1, 1}, {kMarkWidth, 0});
  scroll.thumb->pivot.x = 1;
  scroll.thumb->object().Add<Image>().color = kWhite.WithAlpha(0.35f);

  for (int index = 0; index < int(options_.size()); ++index) {
    const Rect& item = AddItem(scroll.content->object(), index);
    if (index == value_) scroll.Reveal(item);
  }
}

Rect& Dropdown::AddItem(Object& content, int index) {
  Rect& item = AddRect(content, "Item " + std::to_string(index), {0, 1}, {1, 1}, {0, item_height});
  // The middle of the row, measured down from the top of the content: -28 for item 0 and -84 for
  // item 1 at the default height.
  item.position.y = -item_height * (float(index) + 0.5f);
  item.object().Add<Image>().color = kTransparent;
  AddRect(item.object(), "Item Background").object().Add<Image>().color = kTransparent;

  Rect& mark = AddRect(item.object(), "Item Checkmark", {0, 0}, {0, 1}, {kMarkWidth, 0});
  mark.pivot.x = 0;
  mark.object().Add<Image>().color = mark_color;

  Label& label = AddRect(item.object(), "Item Label", Vec2(0), Vec2(1), {-2 * kTextInset, 0}).object().Add<Label>();
  if (caption) label.font_size = caption->font_size;
  label.may_be_empty = true;
  label.SetText(options_[index]);

  Toggle& toggle = item.object().Add<Toggle>();
  toggle.mark = mark.object();
  toggle.SetOnSilently(index == value_);
  // Closing comes first, so listeners to on_change find the dropdown closed. Choosing the current
  // option closes it and emits no change.
  toggle.on_click.Subscribe(this, [this, index] {
    Close();
    SetValue(index);
  });
  return item;
}

}  // namespace pelvanto
