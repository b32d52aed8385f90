#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

struct ListenOptions {
  float seconds = 20;  ///< Of the race, from lights out.
  std::string out;     ///< A WAV file of the mix; empty keeps none.
};

/// Hears a quick race from the grid to some seconds after lights out, as the player would, and measures the mix.
Report Listen(const Options& options, const ListenOptions& listen);

}  // namespace pelvanto::rig
