#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

struct MonkeyOptions {
  int events = 0;
  bool rich = false;    ///< It starts late in a wealthy career.
  bool online = false;  ///< A server of its own answers on loopback.
  bool draw = false;
};

/// Plays with random taps, drags, keys, text, resizes and losses of focus. A screen with no way on counts as an
/// error. Afterwards this process finds no program on its PATH and no server but the monkey's own.
Report Monkey(const Options& options, const MonkeyOptions& monkey);

}  // namespace pelvanto::rig
