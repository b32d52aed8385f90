/*
 * Translates SDL events into InputFeed calls. The constructor sets the hints and opens the
 * devices, after which Poll drains the event queue and offers each event to the key, pointer and
 * controller handlers, which ignore types that are not theirs. Quit and focus changes are returned
 * to the caller instead. Codes missing from the tables become Key::kNone, which is still passed
 * on.
 */
#include "platform/engine/desktop_input.hpp"

#include <SDL.h>

#include <utility>

#include "platform/engine/window.hpp"
#include "platform/input/input.hpp"

namespace pelvanto {
namespace {

using Phase = PointerEvent::Phase;

// Letters are absent because HandleKey computes them. Two codes may share one Key, as both Enter
// keys do.
constexpr std::pair<int, Key> kKeys[] = {
    {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},
    {SDLK_UP, Key::kUp},
    {SDLK_DOWN, Key::kDown},
    {SDLK_SPACE, Key::kSpace},
    {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter},
    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_TAB, Key::kTab},
    {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_DELETE, Key::kDelete},
    {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},
    {SDLK_LSHIFT, Key::kLeftShift},
    {SDLK_RSHIFT, Key::kRightShift},
    {SDLK_LCTRL, Key::kLeftControl},
    {SDLK_RCTRL, Key::kRightControl},
};

constexpr std::pair<int, Key> kMouseButtons[] = {{SDL_BUTTON_RIGHT, Key::kMouseRight},
                                                 {SDL_BUTTON_MIDDLE, Key::kMouseMiddle}};

constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::kPadSouth},          {SDL_CONTROLLER_BUTTON_B, Key::kPadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::kPadWest},           {SDL_CONTROLLER_BUTTON_Y, Key::kPadNorth},
    {SDL_CONTROLLER_BUTTON_START, Key::kPadStart},      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::kPadRight},
};

Key Lookup(std::span<const std::pair<int, Key>> table, int code) {
  const auto found = std::ranges::find(table, code, &std::pair<int, Key>::first);
  return found == table.end() ? Key::kNone : found->second;
}

std::string GetClipboard() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL hands over ownership of the text, so it is freed once copied; a null pointer reads as
  // empty and is harmless to free.
  SDL_free(text);
  return copy;
}

// Opens the first accelerometer that will open and leaves it open, since SDL sends sensor events
// only for open sensors. Having none is not an error.
void OpenTiltSensor() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

}  // namespace

DesktopInput::DesktopInput(Window& window) : window_(window) {
  // Without this SDL would also report each touch as a mouse event, and one finger would arrive as
  // two pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front count as a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  OpenTiltSensor();
  InputFeed::UseClipboard(GetClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

DesktopInput::News DesktopInput::Poll() {
  News news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    HandleKey(event);
    HandlePointer(event);
    HandleController(event);
    if (event.type == SDL_QUIT) news.quit = true;
    // With several focus changes in one call the last one wins; with none, focused stays empty.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.focused = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) news.focused = false;
    if (event.type == SDL_SENSORUPDATE) {
      // A resting accelerometer reads about +9.8 m/s² upwards. Negating and dividing turns that
      // into the direction of gravity in units of g: lying face up gives about (0, 0, -1).
      InputFeed::SetTilt(-Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                         SDL_STANDARD_GRAVITY);
    }
  }
  return news;
}

void DesktopInput::HandleKey(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) InputFeed::Type(event.text.text);
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;

  const SDL_Keycode code = event.key.keysym.sym;
  // SDL's letter codes are consecutive, and the sum needs Key to list its letters in the same
  // order: SDLK_c gives kA + 2.
  const Key key = code >= SDLK_a && code <= SDLK_z ? Key(int(Key::kA) + code - SDLK_a) : Lookup(kKeys, code);
  // Returning here keeps a held key from counting as a new press, and a held F11 from toggling
  // full screen again and again.
  if (event.key.repeat) return InputFeed::RepeatKey(key);
  InputFeed::SetKey(key, event.type == SDL_KEYDOWN);
  if (code == SDLK_F11 && event.type == SDL_KEYDOWN) window_.ToggleFullScreen();
}

void DesktopInput::HandlePointer(const SDL_Event& event) {
  // Takes a share of the window measured from the top left and gives pixels from the bottom left.
  // In a 1280x720 window with 2560x1440 pixels, a mouse at (320, 180) has the share (0.25, 0.25)
  // and lands on (640, 1080).
  const auto point = [this](Phase phase, int id, Vec2 share) {
    InputFeed::Point({phase, id, Vec2(share.x, 1 - share.y) * Vec2(window_.pixel_size())});
  };
  const auto mouse = [&](Phase phase, int x, int y) { point(phase, kMousePointer, Vec2(x, y) / Vec2(window_.size())); };
  const auto finger = [&](Phase phase) {
    // SDL's finger ids are 64 bits wide; the low 16 fit an int without turning negative.
    point(phase, int(event.tfinger.fingerId & 0xFFFF), {event.tfinger.x, event.tfinger.y});
  };

  switch (event.type) {
    case SDL_MOUSEMOTION: return mouse(Phase::kMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
    case SDL_FINGERDOWN: return finger(Phase::kDown);
    case SDL_FINGERMOTION: return finger(Phase::kMove);
    case SDL_FINGERUP: return finger(Phase::kUp);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_LEFT)
        mouse(down ? Phase::kDown : Phase::kUp, event.button.x, event.button.y);
      return InputFeed::SetKey(Lookup(kMouseButtons, event.button.button), down);
    }
    default: return;
  }
}

void DesktopInput::HandleController(const SDL_Event& event) {
  switch (event.type) {
    // For an added device, which is a device index; for a removed one it is an instance id, hence
    // the lookup below.
    case SDL_CONTROLLERDEVICEADDED: return void(SDL_GameControllerOpen(event.cdevice.which));
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      return InputFeed::ReleaseAll();
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return InputFeed::SetKey(Lookup(kPadButtons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION: {
      const float value = float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) InputFeed::SetPadAxis(PadAxis::kLeftStickX, value);
      // SDL counts a stick pushed down as positive, so the sign is turned to make up positive.
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) InputFeed::SetPadAxis(PadAxis::kLeftStickY, -value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) InputFeed::SetPadAxis(PadAxis::kLeftTrigger, value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) InputFeed::SetPadAxis(PadAxis::kRightTrigger, value);
      return;
    }
    default: return;
  }
}

}  // namespace pelvanto
