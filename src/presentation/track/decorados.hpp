#pragma once

// Small components that show, hide or move one prop of a circuit.

#include <array>
#include <vector>

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Shows the pit-lane tower that belongs to the circuit, if one does.
class ElementosPitlane : public Component {
 public:
  std::array<Handle<Object>, 4> array_torres_pitlane;

 private:
  void OnStart() override;
};

/// Hides the grid's markings on an oval.
class Parrilla : public Component {
 public:
  std::vector<Handle<Object>> lineas_parrilla;

 private:
  void OnStart() override;
};

/// Turns about its own up axis.
class Rotor : public Component {
 public:
  float velocidad_rotacion = 0;  ///< degrees a second

 private:
  void OnFrame() override;
};

/// Circles another object.
class RotorPivot : public Component {
 public:
  Handle<Object> pivot;
  float velocidad_rotacion = 0;  ///< degrees a second

 private:
  void OnFrame() override;
};

/// Swings from side to side.
class GiroPeriodico : public Component {
 public:
  float velocidad_rotacion = 0;  ///< radians of phase a second
  float angulo_maximo = 0;       ///< degrees

 private:
  void OnFrame() override;
};

/// Stays level whatever its parent does.
class MantenerRotacion : public Component {
 private:
  void OnFrame() override { object().SetRotation({}); }
};

/// Runs the arrows of the bend markers.
class IndicadorCurva : public Component {
 public:
  float scrollSpeed = 0.5f;  ///< texture heights a second
  MaterialPtr mat;

 private:
  void OnFrame() override;
};

}  // namespace pelvanto
