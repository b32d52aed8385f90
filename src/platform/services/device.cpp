/*
 * Answers questions about the machine from environment variables, SDL and OpenGL. Nothing is
 * stored between calls, so each answer is worked out afresh.
 */
#include "platform/services/device.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "platform/input/input.hpp"

namespace pelvanto {

std::string Device::Language() {
  // The order in which a desktop's other programs choose their language.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with text decides, even if it then gives no
    // language.
    if (!value || !*value) continue;
    const std::string locale = value;
    // "pt_BR.UTF-8" is cut to "pt", and a list such as "de:en" to its first entry, "de".
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    return language == "C" || language == "POSIX" ? "" : language;
  }
  return {};
}

Device::Hardware Device::DescribeHardware() {
  Hardware hardware{.cores = SDL_GetCPUCount(), .memory_mb = SDL_GetSystemRAM()};
  // Without a current context there is no OpenGL to ask, so the display fields keep their zeros.
  if (!SDL_GL_GetCurrentContext()) return hardware;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(0, &mode);
  hardware.refresh_rate = mode.refresh_rate;
  hardware.screen_width = mode.w;
  const auto get_integer = reinterpret_cast<PFNGLGETINTEGERVPROC>(SDL_GL_GetProcAddress("glGetIntegerv"));
  get_integer(GL_MAX_TEXTURE_SIZE, &hardware.largest_texture);
  return hardware;
}

void Device::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool Device::HasFeature(std::string_view feature) {
  return feature == kPersonalComputerFeature && !Input::MouseIsFinger();
}

}  // namespace pelvanto
