#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

struct FramesOptions {
  float seconds = 10;
  std::string out;  ///< Empty keeps no picture.
};

/// Draws every frame of a quick race from lights out, waiting for each to finish, and reports what they took.
Report Frames(const Options& options, const FramesOptions& frames);

}  // namespace pelvanto::rig
