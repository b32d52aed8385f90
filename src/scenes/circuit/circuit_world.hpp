#pragma once

#include <array>
#include <vector>

#include "art/circuit/circuit_layout.hpp"
#include "art/circuit/circuit_look.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

inline constexpr int kOffRoadLayer = 3;  ///< "Piano", "Acera" and "Base".
inline constexpr int kRoadLayer = 6;     ///< "Carretera" and "CarreteraPitlane".
inline constexpr int kWallLayer = 7;     ///< "Muro".

/// The parts of a circuit's world that the rules of a race switch or listen to.
struct CircuitWorld {
  std::array<Handle<Object>, 5> start_lights;  ///< Active is lit; they start dark.
  Handle<Object> floodlight_glow;              ///< Starts off.
  Handle<Object> lamps_lit;                    ///< Starts off.
  Handle<Object> lamps_unlit;
  std::vector<Vec3> floodlights;  ///< Where the lamps are.
  Handle<Object> tunnel;          ///< Carries a trigger that fills it; empty without a tunnel.
  std::vector<Vec3> crowds;       ///< The middle of each stand, those by the grid first.
  Handle<Object> fine_detail;     ///< What the lowest graphics level does without.
  MaterialPtr wet_road;
};

/// Adds all that stands still at a circuit, solid and visible. The ground answers rays as soon as this returns.
CircuitWorld BuildCircuitWorld(World& world, const CircuitLayout& layout, Scenery scenery = Scenery::kFull);

/// The scenery that the saved graphics level draws: plain at the lowest, which does without what it would hardly show.
Scenery SavedScenery();

}  // namespace pelvanto
