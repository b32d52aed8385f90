#pragma once

#include "platform/core/color.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

enum class Shadows { kNone, kHard, kSoft };

/// The sun: it shines along its object's forward axis. A scene has one; with none it gets an afternoon sun.
class Light : public Component {
 public:
  Color color = Color::Hex(0xFFF6E6);
  float intensity = 1;
  Shadows shadows = Shadows::kSoft;
  float shadow_strength = 1;  ///< 0..1
  /// Against a surface shadowing itself: in texels of the shadow map, towards the light and along the normal.
  float shadow_bias = 0;
  float shadow_normal_bias = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvanto
