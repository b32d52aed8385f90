#pragma once

#include <string>

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

struct SurveyOptions {
  std::string out;
  int pictures = 8;
  float from = -60;     ///< Metres from the start line.
  float height = 2.2f;  ///< Of the camera over the road.
  float turn = 0;       ///< Degrees to the right of the way of the race.
};

/// Pictures from the middle of the road, evenly spaced round a circuit.
Report Survey(const Options& options, const SurveyOptions& survey);

}  // namespace pelvanto::rig
