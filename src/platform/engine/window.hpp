#pragma once

#include "platform/render/bitmap.hpp"

struct SDL_Window;

namespace pelvanto {

/// A window, on the desktop or offscreen, with a current OpenGL ES 3.0 context.
class Window {
 public:
  /// Throws std::runtime_error with a message for the player.
  Window(IVec2 size, bool offscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// In pixels, which on a high-DPI display are more than the desktop's units.
  IVec2 pixel_size() const;
  IVec2 size() const;
  void Resize(IVec2 size);
  void ToggleFullScreen();
  void SetIcon(const Bitmap& icon);
  /// 0 when it is not known.
  int refresh_rate() const;
  /// Shows what was drawn.
  void Present();

 private:
  void Open(IVec2 size);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_;
};

}  // namespace pelvanto
