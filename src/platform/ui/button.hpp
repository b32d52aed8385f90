#pragma once

#include "platform/core/signal.hpp"
#include "platform/ui/control.hpp"

namespace pelvanto {

/// Clicks when a pointer goes down and up on it, or when its key is pressed while a pointer could reach it.
class Button : public Control {
 public:
  Key key = Key::kNone;
  Signal<> on_click;

  /// Does what a click does.
  virtual void Click() { on_click.Emit(); }

  void OnPointerUp(const PointerEvent& event) override;
  bool YieldsToScrolling() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  /// Shown while it is on.
  Handle<Object> mark;
  Signal<bool> on_change;

  bool on() const { return on_; }
  void SetOn(bool on);
  void SetOnSilently(bool on);
  void Click() override;

 private:
  void OnCreate() override { SetOnSilently(on_); }

  bool on_ = false;
};

}  // namespace pelvanto
