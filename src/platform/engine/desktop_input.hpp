#pragma once

#include <optional>

union SDL_Event;

namespace pelvanto {

class Window;

/// Feeds the window's keyboard, mouse, touch screen, controllers and tilt sensor to InputFeed.
class DesktopInput {
 public:
  struct News {
    bool quit = false;
    std::optional<bool> focused;
  };

  explicit DesktopInput(Window& window);

  /// Handles everything that has happened since the last call.
  News Poll();

 private:
  void HandleKey(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  static void HandleController(const SDL_Event& event);

  Window& window_;
};

}  // namespace pelvanto
