#pragma once

#include "art/figures/driver_figure.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/object.hpp"

namespace pelvanto {

struct DriverModel {
  MaterialPtr suit, helmet;  ///< Its own, for PintarRopa and PintarCasco.
  Object* head = nullptr;
  /// Upright points inside the fists. A celebrating driver holds the right one up.
  Object *right_hand = nullptr, *left_hand = nullptr;
};

/// A driver who stands on `stand` and faces its forward axis.
DriverModel AddDriverModel(Object& stand, Stance stance);

}  // namespace pelvanto
