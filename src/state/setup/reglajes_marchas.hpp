#pragma once

// The automatic gearboxes. A preset lists the speeds in km/h at which the car changes up; the engine's torque is
// divided by the ratio of the gear it is in.

#include <array>
#include <span>

namespace pelvanto {

template <class Caja>
struct PresetsMarchas {
  /// Any index but 0 or 1 gives the longest gears.
  static constexpr std::span<const int> GetReglajesMarchas(int indice) {
    return indice == 0 ? Caja::array_reglajes_0 : indice == 1 ? Caja::array_reglajes_1 : Caja::array_reglajes_2;
  }
};

/// The single-seaters' eight gears.
struct ReglajesMarchas : PresetsMarchas<ReglajesMarchas> {
  static constexpr std::array array_reglajes_0{80, 110, 155, 185, 215, 245, 275};
  static constexpr std::array array_reglajes_1{90, 120, 165, 195, 225, 255, 285};
  static constexpr std::array array_reglajes_2{100, 130, 175, 205, 235, 265, 295};
  static constexpr std::array array_gear_ratio{2.2f, 2.1f, 1.9f, 1.7f, 1.5f, 1.3f, 1.1f, 0.9f};
};

/// The stock car's five.
struct ReglajesMarchasNascar : PresetsMarchas<ReglajesMarchasNascar> {
  static constexpr std::array array_reglajes_0{70, 130, 160, 230};
  static constexpr std::array array_reglajes_1{80, 140, 170, 240};
  static constexpr std::array array_reglajes_2{90, 150, 180, 250};
  static constexpr std::array array_gear_ratio{2.6f, 2.5f, 2.0f, 1.6f, 1.4f};
};

}  // namespace pelvanto
