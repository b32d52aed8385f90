#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

/// Plays a whole championship and a whole tournament through the menus, with qualifying for the first round. It keeps
/// its own books from the race results, and throws as soon as the game's differ.
Report Season(const Options& options);

}  // namespace pelvanto::rig
