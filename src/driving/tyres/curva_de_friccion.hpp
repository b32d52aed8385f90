#pragma once

#include "platform/physics/wheel_collider.hpp"

namespace pelvanto {

/// A car's grip on new tyres in the dry, under one driving model.
struct CurvaDeFriccion {
  FrictionCurve forward_friction;
  FrictionCurve sideways_friction;
};

}  // namespace pelvanto
