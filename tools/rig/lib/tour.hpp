#pragma once

#include <string>

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

/// From a first start, visits every screen and panel that needs no server, and looks for faults in their labels. It
/// writes a picture of each into the folder `out`, unless that is empty.
Report Tour(const Options& options, const std::string& out);

}  // namespace pelvanto::rig
