#pragma once

#include "art/cars/cockpit.hpp"
#include "scenes/cars/car_model.hpp"

namespace pelvanto {

/// Plain at the saved graphics level if it is the lowest.
Grain SavedGrain();

/// The steering wheel, its lights or the dial, and the driver's arms. `parent` is in the art's axes.
void AddControls(CockpitModel& cockpit, Object& parent, int model, Grain grain);
/// The speed and the gear on the wheel.
void AddDisplay(CockpitModel& cockpit);
void AddLiveMirrors(CockpitModel& cockpit, Object& parent, int model);
/// The points that the race cameras follow. `car` is a chassis.
void AddViewPoints(CockpitModel& cockpit, Object& car, int model);
/// Gives the bodywork and the dial, which do not move in the car, cuts to be drawn from each cockpit point: only what
/// can be seen from there. The wheel, the gloves and the helmet move, and theirs keep what may be seen in any place
/// that they take. A plain cockpit also sees its front wheels plainer. After AddViewPoints.
void CutForViewPoints(const CarModel& car, int model, Grain grain);

}  // namespace pelvanto
