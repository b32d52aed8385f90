#pragma once

#include <array>
#include <string_view>

#include "art/svg.hpp"

namespace pelvanto {

/// One of the pictures in assets/hud.
inline TexturePtr HudPicture(std::string_view name, IVec2 size = {128, 128}) {
  return SvgTexture("hud/" + std::string(name) + ".svg", size);
}

/// Clear, cloudy, rain, clear night.
inline std::array<TexturePtr, 4> WeatherPictures() {
  return {HudPicture("sun"), HudPicture("cloud"), HudPicture("rain"), HudPicture("moon")};
}

}  // namespace pelvanto
