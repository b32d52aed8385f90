#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Circles an object by drag, and slowly by itself when left alone.
class CamaraOrbital : public Component {
 public:
  Handle<Object> target;
  float distance = 5;      ///< m
  float heightOffset = 0;  ///< m above the target
  float xSpeed = 120;
  float ySpeed = 120;
  float yMinLimit = -20;       ///< Degrees of pitch.
  float yMaxLimit = 80;        ///< Degrees of pitch.
  float autoRotateSpeed = 10;  ///< Degrees a second.

 private:
  void OnStart() override;
  void OnLateFrame() override;

  float x_ = 0;                         // Yaw.
  float y_ = 0;                         // Pitch.
  bool pulsacion_en_interfaz_ = false;  // A drag that began on a slider or a panel is not for the camera.
};

/// For the garage and the team page; it switches itself off anywhere else.
class CamaraOrbitalCoche : public CamaraOrbital {
 public:
  CamaraOrbitalCoche() { ModificarParametrosCamaraEdicionCasco(false); }

  /// True closes in on the driver's helmet.
  void ModificarParametrosCamaraEdicionCasco(bool b) {
    distance = b ? 1 : 5;
    heightOffset = b ? 1.5f : 0.8f;
  }

 private:
  void OnCreate() override;
};

class CamaraOrbitalMenuEquipo : public CamaraOrbital {
 public:
  CamaraOrbitalMenuEquipo() { heightOffset = 1; }
};

}  // namespace pelvanto
