#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/render/overlay.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

class Renderer;
class Window;

struct EngineOptions {
  enum class Display {
    kNone,       ///< Nothing can be drawn.
    kOffscreen,  ///< Draws the same pixels with no display.
    kWindow,     ///< A window on the desktop, with its input and the sound device.
  };

  Display display = Display::kNone;
  IVec2 size{1280, 720};
  /// Empty keeps the preferences in memory and refuses files.
  std::filesystem::path data_folder;
  std::uint64_t seed = 1;
  bool mouse_is_finger = false;
};

/// The platform, assembled: the world with its storage, input, sound and window. One at a time.
class Engine {
 public:
  /// Throws std::runtime_error with a message for the player when the display cannot be had.
  explicit Engine(const EngineOptions& options);
  ~Engine();

  World& world() { return *world_; }
  /// Null with no display.
  Renderer* renderer() { return renderer_.get(); }

  /// Runs one frame of so much real time on the input fed since the last. Draws nothing.
  void Tick(float seconds);
  /// Draws the world as it stands, and shows the picture drawn before once it is whole. A picture is filled while the
  /// next frame is ticked and begun, and shown by the next Draw.
  void Draw();
  /// Draws, and reads the picture back.
  Bitmap Capture();
  void Resize(IVec2 size);
  void SetFocused(bool focused);
  void SetIcon(const Bitmap& icon);

  /// When the last picture was shown.
  std::chrono::steady_clock::time_point last_shown() const { return last_shown_; }

  /// Plays in the window, at the target frame rate, until it is closed or the game asks to quit.
  void Run();

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<World> world_;
  Overlay overlay_;
  bool scene_is_unprepared_ = false;
  std::chrono::steady_clock::time_point last_shown_ = std::chrono::steady_clock::now();
  Tracked lifetime_;
};

}  // namespace pelvanto
