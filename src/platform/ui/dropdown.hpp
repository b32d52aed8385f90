#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// A button that shows one of its options and, when clicked, opens a list to choose another from.
///
/// The list is made anew each time, as "Dropdown List/Viewport/Content" with an item for each option. An item has a
/// Toggle and the children "Item Background", "Item Checkmark" and "Item Label".
class Dropdown : public Button {
 public:
  Handle<Label> caption;
  Color list_color = kBlack;
  Color mark_color = kWhite;
  float item_height = 56;
  Signal<int> on_change;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  void SetValue(int index);
  void SetValueSilently(int index);

  bool open() const { return popup_; }
  void Close();
  void Click() override;

 private:
  void OnDisable() override;
  void Open();
  Rect& AddItem(Object& content, int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Object> popup_;
};

}  // namespace pelvanto
