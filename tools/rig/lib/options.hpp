#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace pelvanto::rig {

/// What the commands share. An option that is not given leaves the game's default.
struct Options {
  std::uint64_t seed = 1;
  std::optional<int> circuit;
  std::string circuit_file;
  std::optional<int> car;
  bool upgraded = false;  ///< Models 0 to 10 have every upgrade.
  std::optional<int> laps;
  std::optional<int> difficulty;
  std::optional<int> driving;
  int weather = 1;  ///< Clear.
  bool wet_start = false;
  std::optional<int> hour;
  std::optional<int> graphics;
  std::optional<int> language;
  IVec2 size{1280, 720};
  bool touch = false;
  /// Otherwise the consent form counts as answered.
  bool ask_consent = false;
  /// Empty uses a fresh folder that is removed afterwards.
  std::string data_dir;
};

}  // namespace pelvanto::rig
