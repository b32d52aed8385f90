/*
 * Builds the studio lighting, whose reflected softboxes are a painted cloud tile, and returns
 * lighting and quality to their defaults when a scene is unloaded.
 */
#include "platform/render/environment.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

Bitmap PaintSoftboxes() {
  constexpr int kSide = 128;
  Bitmap tile(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Four strips fill the width, and `across` is the distance from a strip's middle: column 16
      // is fully red, column 0 not at all.
      const float across = std::abs(Repeat(4 * (x + 0.5f) / kSide, 1) - 0.5f);
      // The added half centres one box on the tile's top and bottom edge, where it wraps round,
      // and the other at mid-height.
      const float along = std::abs(Repeat(2 * (y + 0.5f) / kSide + 0.5f, 1) - 0.5f);
      tile.at(x, y) = Rgba::From({SmoothStep(0.3f, 0.05f, across) * SmoothStep(0.48f, 0.3f, along), 1, 0});
    }
  }
  return tile;
}

}  // namespace

Lighting Lighting::Studio() {
  return {.sky_color = Color::Hex(0xF4F7FF),
          .equator_color = Color::Hex(0xB4B8C2),
          .ground_color = Color::Hex(0x5A5C62),
          .fog_color = Color::Hex(0x1A1C21),
          .fog_density = 0.01f,
          .fog_strength = 1,
          .sky = {.zenith = Color::Hex(0x101114),
                  .horizon = Color::Hex(0x3A3E48),
                  .ground = Color::Hex(0x2A2C30),
                  .glow = kTransparent,
                  .sun_disc = 0,
                  .clouds = Texture::Painted("softboxes", PaintSoftboxes, {.is_color = false}),
                  .cloud_cover = 0.7f,
                  .cloud_softness = 0.6f,
                  .cloud_glare = 3,
                  .clouds_only_reflected = true}};
}

Environment::Environment(World& world) {
  world.on_scene_unloaded.Subscribe(&lifetime_, [this] {
    lighting = {};
    quality = {};
  });
}

}  // namespace pelvanto
