#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace pelvanto {

enum class Key {
  kNone,
  // clang-format off
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kLeft, kRight, kUp, kDown, kSpace, kEnter, kEscape, kTab, kBackspace, kDelete, kHome, kEnd,
  kLeftShift, kRightShift, kLeftControl, kRightControl,
  kMouseLeft, kMouseRight, kMouseMiddle,
  kPadSouth, kPadEast, kPadWest, kPadNorth, kPadStart, kPadLeft, kPadRight,
  // clang-format on
  kCount,
};

enum class PadAxis { kLeftStickX, kLeftStickY, kLeftTrigger, kRightTrigger, kCount };

/// The pointer id of the mouse; fingers count from 0.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
  enum class Phase { kDown, kMove, kUp, kCancel };
  Phase phase = Phase::kMove;
  int id = kMousePointer;
  Vec2 position{};  ///< Pixels from the bottom left of the screen.
};

/// A key press, a key repeat or some typed text, for text fields.
struct TypingEvent {
  Key key = Key::kNone;
  std::string text;
  bool shift = false;
  bool control = false;
  std::size_t after_pointer_events = 0;  ///< How many of the frame's pointer events came before it.
};

struct Touch {
  int id = 0;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  bool began = false;
};

/// The player's input as of this frame.
class Input {
 public:
  static bool Held(Key key);
  /// Went down, or came up, since the last frame.
  static bool Pressed(Key key);
  static bool Released(Key key);

  /// -1..1, not smoothed. "Horizontal" and "Vertical" are the arrows, WASD and a controller's stick and triggers;
  /// "Mouse X" and "Mouse Y" are the mouse's movement, a tenth for each pixel. Any other name reads 0.
  static float Axis(std::string_view name);
  /// "ERS" is a controller's lower face button.
  static bool ButtonPressed(std::string_view name);

  static Vec2 mouse_position();
  /// The phone edition on a desktop.
  static bool MouseIsFinger();
  /// Notches since the last frame; positive is away from the player.
  static float wheel();
  static std::span<const Touch> touches();
  /// Gravity in the screen's axes, in g: x is positive with the right edge lowered.
  static Vec3 tilt();

  /// What happened since the last frame, in order.
  static std::span<const PointerEvent> pointer_events();
  static std::span<const TypingEvent> typing_events();

  static std::string clipboard();
  static void SetClipboard(const std::string& text);
};

/// The one seam through which input arrives: from the window, the rig or a test. What is fed shows in the next frame.
class InputFeed {
 public:
  static void SetKey(Key key, bool down);
  static void RepeatKey(Key key);
  static void Type(std::string text);
  /// A mouse pointer that goes down or up also sets Key::kMouseLeft.
  static void Point(const PointerEvent& event);
  static void Scroll(float notches);
  static void SetPadAxis(PadAxis axis, float value);
  static void SetTilt(const Vec3& gravity);
  /// Lets go of every key and pointer, as when the window loses the focus.
  static void ReleaseAll();

  /// The phone edition on a desktop: the mouse also acts as a finger.
  static void SetMouseIsFinger(bool finger);
  /// Replaces the process's own clipboard with the desktop's.
  static void UseClipboard(std::string (*get)(), void (*set)(const std::string&));

  /// Makes what was fed this frame's input. The engine calls it before each frame.
  static void Publish();
  static void Reset();
};

}  // namespace pelvanto
