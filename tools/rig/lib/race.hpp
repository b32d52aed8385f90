#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

/// One quick race to the flag, driven by the autopilot.
Report Race(const Options& options);

/// Full throttle from rest on level asphalt, on soft tyres.
Report Straight(const Options& options);

}  // namespace pelvanto::rig
