#pragma once

#include "rig/lib/options.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

/// Seconds from the lights going out to a quit or a kill.
inline constexpr float kEarlyEnd = 4;

struct DuelOptions {
  /// Each way, between the two games.
  int delay_ms = 0;
  /// The share of datagrams that is lost each way.
  float loss = 0;
  /// How each duel ends, separated by commas: "flag", "host-quits", "guest-quits", "host-killed" or "guest-killed".
  std::string endings = "flag";
  /// Afterwards each game that is still alive starts a single-player race.
  bool then_race = false;
  /// A folder for the guest's pictures of the lobby, the grid and the result.
  std::string out;
};

/// Starts the server and two game processes, which meet by code and race, in real time. The report is of the last duel.
Report Duel(const Options& options, const DuelOptions& duel);

/// One of those two processes. They pass each other the lobby's code, and leave their records, in `meeting_folder`.
Report Duellist(const Options& options, const DuelOptions& duel, bool is_host, const std::string& meeting_folder);

}  // namespace pelvanto::rig
