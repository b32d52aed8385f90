#pragma once

#include <string>

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

struct PortraitOptions {
  std::string out;
  int team = 0;
  std::string views;  ///< Empty for all.
  bool studio = false;
};

/// Pictures of the chosen car model, or of every one, from all sides and from its cockpit; of the teams from afar; and
/// of a driver.
Report Portrait(const Options& options, const PortraitOptions& portrait);

}  // namespace pelvanto::rig
