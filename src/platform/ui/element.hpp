#pragma once

#include "platform/core/color.hpp"
#include "platform/ui/rect.hpp"

namespace pelvanto {

class Brush;

/// What an interface object takes from its ancestors and hands on to its descendants.
struct Surroundings {
  Placement placement;
  Area clip;  ///< Pixels.
  float alpha = 1;
  bool takes_pointers = true;
  /// Laid over this object's own images alone: how a control shows hover and press.
  Color wash = kTransparent;
};

/// A component that takes part in drawing a canvas or in pointing at it.
class Element : public Component {
 public:
  /// Runs for all of an object's elements before any of them is painted.
  virtual void Influence(Surroundings&) const {}
  virtual void Paint(Brush&, const Surroundings&) const {}
  virtual bool StopsPointers() const { return false; }
};

}  // namespace pelvanto
