#pragma once

#include <vector>

#include "art/circuit/circuit_file.hpp"

namespace pelvanto {

enum class RunOff { kGravel, kPainted, kPaved };

/// How much of a circuit's scenery is built: all of it, or the plainer set that the lowest graphics level draws.
enum class Scenery { kFull, kPlain };

/// How a circuit's country looks: its setting's values, with the file's own laid over them.
struct CircuitLook {
  Color ground;
  Color fields;  ///< Patches of the ground.
  Color rock;
  Color accent;
  RunOff run_off = RunOff::kGravel;
  bool mown = true;     ///< The verges are lawn.
  float hills = 0;      ///< Metres, from a few hundred metres out.
  float mountains = 0;  ///< Metres, on the horizon.
  float woods = 0;      ///< Share of the land under trees, 0..1.
  float storeys = 0;    ///< Of a town's typical building; 0 in open country.
  int corner_stands = 0;
  float stand_depth = 0;  ///< Metres.
  std::vector<TreeKind> trees;
  Roof roof = Roof::kFlat;
};

CircuitLook LookOf(const CircuitFile& file);

// Shared by everything that is built around a circuit.
inline constexpr Color kConcrete = Color::Hex(0xB9B7B0);
inline constexpr Color kSteel = Color::Hex(0x8A9098);
inline constexpr Color kCharcoal = Color::Hex(0x2A2C31);
inline constexpr Color kChalk = Color::Hex(0xEEEDE8);
inline constexpr Color kTerracotta = Color::Hex(0xB0573A);

}  // namespace pelvanto
