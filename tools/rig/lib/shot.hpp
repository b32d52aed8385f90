#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

struct ShotOptions {
  std::string scene;
  std::string out;
  float at = 0.5f;  ///< Seconds after the scene loads.
  std::optional<int> view;
};

/// One picture of a scene. A circuit is shown in a quick race that the autopilot drives.
Report Shot(Options options, const ShotOptions& shot);

}  // namespace pelvanto::rig
