#pragma once

#include "platform/render/texture.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Draws the world as seen along its object's forward axis. Every field may change at any time.
class Camera : public Component {
 public:
  float field_of_view = 60;  ///< Vertical, degrees.
  /// Above 0 it sees without perspective, this many metres above and below its axis.
  float orthographic_size = 0;
  /// It draws no sky: what is already on the screen shows wherever it sees nothing.
  bool see_through = false;
  float near_plane = 0.3f;
  float far_plane = 3000;
  /// The part of the screen it fills: x, y from the bottom left, width, height, each 0..1.
  Vec4 viewport{0, 0, 1, 1};
  /// Lower is drawn first.
  int order = 0;
  /// The layers it sees, one bit each.
  std::uint32_t layers = ~0u;
  /// Draws into this texture (Texture::Target) in place of the screen.
  TexturePtr target;

  float aspect() const;
  /// x and y run 0..1 over the viewport from its bottom left; z is the distance ahead, negative behind.
  Vec3 WorldToViewport(const Vec3& point) const;
  /// The direction from the camera through a screen position.
  Vec3 DirectionThrough(const Vec2& screen_position) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvanto
