#pragma once

#include <vector>

#include "platform/render/environment.hpp"

namespace pelvanto {

/// From a few fair-weather clouds to a busy sky.
std::vector<Sky> DaySkies();
Sky SunsetSky();
Sky NightSky();
Sky RainSky();

}  // namespace pelvanto
