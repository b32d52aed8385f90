#pragma once

#include "scenes/cars/car_model.hpp"

namespace pelvanto {

// Each hangs the model on a car that has its rules already, and adds the components that paint it. A computer car is
// plainer from afar at the saved graphics level 0.
CarModel DressPlayerCar(Object& car, int model);
CarModel DressComputerCar(Object& car, int model);

}  // namespace pelvanto
