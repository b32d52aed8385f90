#pragma once

#include "art/circuit/circuit_layout.hpp"

namespace pelvanto {

/// Lays the waypoints of the lap and of the pit lane, and marks where cars must brake.
void PlanRoutes(CircuitLayout& layout);

}  // namespace pelvanto
