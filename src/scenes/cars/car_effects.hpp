#pragma once

#include "scenes/cars/car_model.hpp"

namespace pelvanto {

// Each brings a dressed car to life. What they add to be seen hangs under the child "Efectos".
void AddPlayerEffects(Object& car, const CarModel& looks, int model);
void AddComputerEffects(Object& car, const CarModel& looks);

/// Sets up the physics layer of wreckage, which meets the ground and the walls but never a car.
void AddWreckageLayer(World& world);

}  // namespace pelvanto
