#pragma once

#include <string>

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class Body;

/// Slides a texture of a material with the velocity of its object's body.
class EfectoMaterialReflejado : public Component {
 public:
  MaterialPtr material_coche;
  std::string textureName{property::kDetail};
  float scrollSpeed = 0.5f;
  float scrollMultiplier = 0.1f;
  float smoothness = 0.5f;  ///< A second.

 private:
  void OnCreate() override;
  void OnFrame() override;

  Handle<Body> rigidbody_;
  std::string tiling_;  // The property that places that texture.
  Vec2 offset_{};
};

}  // namespace pelvanto
