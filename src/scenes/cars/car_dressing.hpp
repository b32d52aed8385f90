#pragma once

#include "scenes/cars/car_model.hpp"

namespace pelvanto {

// Each hangs the model on a car that has its rules already, and adds the components that paint it.
CarModel DressPlayerCar(Object& car, int model);
CarModel DressComputerCar(Object& car, int model);

}  // namespace pelvanto
