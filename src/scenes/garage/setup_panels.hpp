#pragma once

#include "menus/garage/panel_ajustes_coche.hpp"
#include "scenes/kit/widget.hpp"

namespace pelvanto {

// The two set-up panels, for the garage and for a race. Each is on an object that fills `canvas`, and starts hidden.

PanelAjustesCoche& AddStandardSetup(kit::Box canvas);
PanelAjustesCoche& AddSimulationSetup(kit::Box canvas);

}  // namespace pelvanto
