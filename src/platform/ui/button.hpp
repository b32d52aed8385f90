#pragma once

#include "platform/core/signal.hpp"
#include "platform/scene/component.hpp"
#include "platform/ui/pointer.hpp"

namespace pelvanto {

/// Clicks when a pointer goes down and up on it, or when its key is pressed while a pointer could reach it.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Key key = Key::kNone;
  Signal<> on_click;
};

}  // namespace pelvanto
