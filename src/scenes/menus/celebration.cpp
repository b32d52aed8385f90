/*
 * Adds decorations to a scene: still props, and a confetti cloud of three particle systems, one
 * for each colour, that share one material.
 */
#include "scenes/menus/celebration.hpp"

#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "scenes/kit/theme.hpp"

namespace pelvanto {

Object& AddProp(Object& parent, std::string name, const SetPiece& piece, const Vec3& position) {
  Object& prop = parent.AddChild(std::move(name)).SetLocalPosition(position);
  prop.Add<MeshRenderer>(piece.mesh, piece.material);
  return prop;
}

Object& AddConfetti(Object& parent, const Vec3& position, const Vec2& area, float piece_size) {
  constexpr float kFallSpeed = 22;  // Pieces a second.
  const MaterialPtr paper = MakeMaterial(Shading::kUnlit);
  paper->blend = Blend::kAlpha;
  Object& cloud = parent.AddChild("Confeti").SetLocalPosition(position).SetLocalRotation(FromEuler(90, 0, 0));
  for (const Color& color : {kit::kAccentInk, kit::kGold, kit::kInk}) {
    auto& shower = cloud.Add<ParticleSystem>();
    shower.material = paper;
    shower.box = {area.x, area.y, position.y};
    shower.rate = 36;
    shower.burst = 70;
    shower.max_particles = 240;
    shower.spread = 35;
    // Speed scales with the size of a piece, and lifetime is the time it takes to fall position.y
    // straight down: pieces of 0.1 move at 2.2 a second and, from a height of 4.4, live for 2
    // seconds. The height has to be above zero.
    shower.start_speed = kFallSpeed * piece_size;
    shower.lifetime = position.y / shower.start_speed;
    shower.start_size = shower.end_size = piece_size;
    shower.start_color = shower.end_color = color;
  }
  return cloud;
}

}  // namespace pelvanto
