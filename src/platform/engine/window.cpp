#include "platform/engine/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace pelvanto {
namespace {

const IVec2 kSmallestSize{640, 360};
// Room for the frame that the desktop puts round a window, which is only known once it is shown.
const IVec2 kFrameAllowance{16, 48};

// With no display SDL falls back to drawing nowhere, without a word.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// A window larger than the screen would hang off its edges, out of reach: keep it and its frame inside, at its own
// shape.
IVec2 FittingScreen(IVec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 room = Vec2(usable.w, usable.h) - Vec2(kFrameAllowance);
  const float scale = std::min({1.0f, room.x / float(size.x), room.y / float(size.y)});
  return glm::max(IVec2(Vec2(size) * scale), kSmallestSize);
}

SDL_Window* CreateWindow(IVec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return SDL_CreateWindow("Pelvanto", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The GL driver keeps a few allocations of its own to the end of the process. Under the address sanitizer, once SDL has
// unloaded it, the leak checker finds them with no name to them and fails the run; held loaded, they stay reachable.
void HoldDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> driver;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.find("/libEGL") != path.npos || path.find("/dri/") != path.npos)
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        return 0;
      },
      &driver);
  for (const std::string& path : driver) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Window(IVec2 size, bool offscreen) : offscreen_(offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
  }
  try {
    Open(size);
  } catch (...) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(IVec2 size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!offscreen_ && !HasDisplay())) {
    throw std::runtime_error("Pelvanto needs a display, and none was found. Start it from a desktop session.");
  }
  window_ = CreateWindow(offscreen_ ? size : FittingScreen(size));
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) throw std::runtime_error(std::string("Pelvanto needs OpenGL ES 3.0: ") + SDL_GetError());
  HoldDriverLoaded();
  if (offscreen_) return;
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // Wait for the display, unless the frame is late.
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

IVec2 Window::pixel_size() const {
  IVec2 pixels;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  return glm::max(pixels, 1);
}

IVec2 Window::size() const {
  IVec2 units;
  SDL_GetWindowSize(window_, &units.x, &units.y);
  return glm::max(units, 1);
}

void Window::Resize(IVec2 size) {
  if (!offscreen_) return SDL_SetWindowSize(window_, size.x, size.y);
  // An offscreen surface cannot change size: move the context to a new one.
  SDL_Window* resized = CreateWindow(size);
  if (!resized || SDL_GL_MakeCurrent(resized, context_) != 0) throw std::runtime_error(SDL_GetError());
  SDL_DestroyWindow(window_);
  window_ = resized;
}

void Window::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

int Window::refresh_rate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  return mode.refresh_rate;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace pelvanto
