#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/render/overlay.hpp"
#include "platform/scene/system.hpp"
#include "platform/ui/atlas.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {

class InputField;

/// Delivers pointers and keys to the canvases at the start of each frame, and draws them.
class Interface : public System {
 public:
  explicit Interface(World& world) : world_(world) {}

  /// Replaces the contents of `overlay`.
  void Draw(Overlay& overlay);

  /// The topmost object that would hear or stop a pointer at that place, or null.
  Object* ObjectAt(const Vec2& pixels) const;
  /// A place on the screen where a pointer would reach `object`; none when it is covered, cut off or inactive.
  std::optional<Vec2> Reach(const Object& object) const;

  /// The field that has the keyboard, or null.
  InputField* focus() const { return focus_; }
  /// The field that loses it ends its editing.
  void SetFocus(InputField* field);
  /// Takes the keyboard from `field`, if it has it, and raises no event.
  void DropFocus(const InputField* field);

 private:
  friend class Canvas;

  struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 pressed_at{};
    Handle<Object> over;
    Handle<Object> held;
  };

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas) { std::erase(canvases_, canvas); }

  void BeginFrame() override;
  void Deliver(const PointerEvent& event);
  void Hover(Pointer& pointer, Object* target);
  void Drag(Pointer& pointer, const PointerEvent& event);
  void Type(const TypingEvent& event);
  void DeliverKeys();
  Object* ListenerAt(const Vec2& pixels) const;

  World& world_;
  std::vector<Canvas*> canvases_;                 // The lowest first.
  mutable std::vector<const Element*> elements_;  // Of the object being visited.
  std::vector<Pointer> pointers_;
  Handle<InputField> focus_;
  bool keys_taken_ = false;  // By a field, this frame.
  std::optional<Atlas> atlas_;
};

}  // namespace pelvanto
