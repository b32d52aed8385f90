/*
 * Gathers input into one snapshot, `next`, while the game reads another, `current`. Publish copies
 * the first over the second, then clears what belongs to a single frame, such as presses, deltas
 * and events, but keeps held keys, pad axes and fingers. What the game reads therefore stays the
 * same from one Publish to the next. All of this is global state without a lock, so feeding,
 * publishing and reading must not overlap across threads.
 */
#include "platform/input/input.hpp"

#include <array>
#include <bitset>
#include <vector>

namespace pelvanto {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr int kMouseFinger = 0;

using Keys = std::bitset<std::size_t(Key::kCount)>;

struct Snapshot {
  Keys held, pressed, released;
  std::array<float, std::size_t(PadAxis::kCount)> pad{};
  Vec2 mouse{};
  Vec2 mouse_delta{};
  float wheel = 0;
  Vec3 tilt{0, 0, -1};
  std::vector<Touch> touches;
  std::vector<PointerEvent> pointer_events;
  std::vector<TypingEvent> typing_events;
};

Snapshot current;
Snapshot next;
bool mouse_is_finger = false;

std::string own_clipboard;
std::string (*get_clipboard)() = [] { return own_clipboard; };
void (*set_clipboard)(const std::string&) = [](const std::string& text) { own_clipboard = text; };

float Pad(PadAxis axis) {
  const float value = current.pad[std::size_t(axis)];
  // Stretches what lies beyond the dead zone over the full range, so that movement starts from 0
  // instead of jumping to 0.15: a raw 0.575 reads 0.5. copysign restores the direction.
  return std::copysign(InverseLerp(kStickDeadZone, 1, std::abs(value)), value);
}

// A number rather than a bool, so that Axis can subtract opposite keys: both held give 1 - 1 = 0,
// and the stick is read instead.
float AnyHeld(std::initializer_list<Key> keys) { return std::ranges::any_of(keys, Input::Held) ? 1 : 0; }

// An unknown name gives kNone, which SetKey refuses to record, so such a button never reads as
// pressed.
Key ButtonKey(std::string_view name) { return name == "ERS" ? Key::kPadSouth : Key::kNone; }

// Looks at the state being fed, not the published one, so that events within one frame build on
// each other.
bool IsDown(Key key) { return next.held[std::size_t(key)]; }

void TrackTouch(const PointerEvent& event) {
  const auto touch = std::ranges::find(next.touches, event.id, &Touch::id);
  const bool known = touch != next.touches.end();
  if (event.phase == PointerEvent::Phase::kDown && !known) {
    next.touches.push_back({event.id, event.position, {}, true});
  } else if (event.phase == PointerEvent::Phase::kMove && known) {
    // Adds up, since several moves may arrive in one frame: steps of 3 and 4 pixels read as 7.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
  } else if (event.phase != PointerEvent::Phase::kDown && known) {
    next.touches.erase(touch);
  }
}

}  // namespace

bool Input::Held(Key key) { return current.held[std::size_t(key)]; }
bool Input::Pressed(Key key) { return current.pressed[std::size_t(key)]; }
bool Input::Released(Key key) { return current.released[std::size_t(key)]; }

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") {
    const float keys = AnyHeld({Key::kRight, Key::kD, Key::kPadRight}) - AnyHeld({Key::kLeft, Key::kA, Key::kPadLeft});
    return keys != 0 ? keys : Pad(PadAxis::kLeftStickX);
  }
  if (name == "Vertical") {
    const float keys = AnyHeld({Key::kUp, Key::kW}) - AnyHeld({Key::kDown, Key::kS});
    const float triggers = Pad(PadAxis::kRightTrigger) - Pad(PadAxis::kLeftTrigger);
    // The pedals are all or nothing, so a stick held to one side must not also work them.
    const float stick = std::abs(Pad(PadAxis::kLeftStickY)) > 0.5f ? Pad(PadAxis::kLeftStickY) : 0;
    return keys != 0 ? keys : triggers != 0 ? triggers : stick;
  }
  if (name == "Mouse X") return current.mouse_delta.x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return current.mouse_delta.y * kMouseAxisPerPixel;
  return 0;
}

bool Input::ButtonPressed(std::string_view name) { return Pressed(ButtonKey(name)); }

Vec2 Input::mouse_position() { return current.mouse; }
float Input::wheel() { return current.wheel; }
// The spans returned here and below point into the current snapshot and last only until the next
// Publish or Reset.
std::span<const Touch> Input::touches() { return current.touches; }
Vec3 Input::tilt() { return current.tilt; }
std::span<const PointerEvent> Input::pointer_events() { return current.pointer_events; }
std::span<const TypingEvent> Input::typing_events() { return current.typing_events; }
std::string Input::clipboard() { return get_clipboard(); }
void Input::SetClipboard(const std::string& text) { set_clipboard(text); }

void InputFeed::SetKey(Key key, bool down) {
  // Ignoring a key already in that state keeps a second down from counting as a new press. A press
  // and release within one frame set both flags, so a quick tap is still seen though Held is
  // false.
  if (key == Key::kNone || IsDown(key) == down) return;
  next.held[std::size_t(key)] = down;
  (down ? next.pressed : next.released).set(std::size_t(key));
  if (down) RepeatKey(key);
}

void InputFeed::RepeatKey(Key key) {
  // Depends on the order of Key: from kLeftShift on come the modifiers and the mouse and pad
  // buttons, which make no typing event.
  if (key == Key::kNone || key >= Key::kLeftShift) return;
  next.typing_events.push_back({.key = key,
                                .text = {},
                                .shift = IsDown(Key::kLeftShift) || IsDown(Key::kRightShift),
                                .control = IsDown(Key::kLeftControl) || IsDown(Key::kRightControl),
                                .after_pointer_events = next.pointer_events.size()});
}

void InputFeed::Type(std::string text) {
  next.typing_events.push_back({.text = std::move(text), .after_pointer_events = next.pointer_events.size()});
}

void InputFeed::Point(const PointerEvent& event) {
  if (event.id != kMousePointer) {
    TrackTouch(event);
    next.pointer_events.push_back(event);
    return;
  }
  const bool moves = event.phase == PointerEvent::Phase::kMove;
  next.mouse_delta += event.position - next.mouse;
  next.mouse = event.position;
  if (!mouse_is_finger) {
    next.pointer_events.push_back(event);
  } else if (!moves || IsDown(Key::kMouseLeft)) {  // A finger does not hover.
    // Calls itself with a finger's id, so this takes the touch branch above, and the mouse event
    // itself is not listed.
    Point({event.phase, kMouseFinger, event.position});
  }
  if (!moves) SetKey(Key::kMouseLeft, event.phase == PointerEvent::Phase::kDown);
}

void InputFeed::Scroll(float notches) { next.wheel += notches; }
void InputFeed::SetPadAxis(PadAxis axis, float value) { next.pad[std::size_t(axis)] = value; }
void InputFeed::SetTilt(const Vec3& gravity) { next.tilt = gravity; }

void InputFeed::ReleaseAll() {
  if (IsDown(Key::kMouseLeft)) Point({PointerEvent::Phase::kCancel, kMousePointer, next.mouse});
  // Ends because each cancel makes TrackTouch erase that touch. With the mouse as a finger, its
  // own cancel has already removed finger 0.
  while (!next.touches.empty()) {
    Point({PointerEvent::Phase::kCancel, next.touches.back().id, next.touches.back().position});
  }
  next.released |= next.held;
  next.held.reset();
  next.pad = {};
}

bool Input::MouseIsFinger() { return mouse_is_finger; }

void InputFeed::SetMouseIsFinger(bool finger) { mouse_is_finger = finger; }

void InputFeed::UseClipboard(std::string (*get)(), void (*set)(const std::string&)) {
  get_clipboard = get;
  set_clipboard = set;
}

void InputFeed::Publish() {
  current = next;
  next.pressed.reset();
  next.released.reset();
  next.mouse_delta = {};
  next.wheel = 0;
  next.pointer_events.clear();
  next.typing_events.clear();
  // Keeps the finger but puts delta and began back to their defaults, so began is true for one
  // published frame.
  for (Touch& touch : next.touches) touch = {touch.id, touch.position};
}

void InputFeed::Reset() {
  current = next = {};
  mouse_is_finger = false;
}

}  // namespace pelvanto
