#pragma once

#include <optional>

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Smears the scenery by the camera's movement. Things that move themselves stay sharp.
struct MotionBlur {
  float shutter_angle = 25;  ///< Degrees; 360 keeps the shutter open for a whole frame at 30 frames a second.
};

/// The effects for the whole scene, while it runs.
class PostProcessVolume : public Component {
 public:
  std::optional<MotionBlur> motion_blur = MotionBlur{};
  float vignette = 0.22f;  ///< How much darker the corners are, 0..1.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Beside a Camera: while it is enabled, that camera shows the volume's effects.
class PostProcessLayer : public Component {};

}  // namespace pelvanto
