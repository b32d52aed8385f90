#pragma once

#include "platform/core/handle.hpp"
#include "platform/render/light.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

/// What is seen behind everything, and mirrored by whatever is glossy. Its colours are shown as given.
struct Sky {
  Color zenith = Color::Hex(0x3474D0);
  Color horizon = Color::Hex(0xB4D4F0);
  Color ground = Color::Hex(0x4A4E4C);  ///< Only ever seen in reflections.

  /// The halo round the sun; its alpha is its strength.
  Color glow = Color::Hex(0xFFF4DC, 0.5f);
  float sun_disc = 1;    ///< 0 hides it.
  float sun_height = 1;  ///< Below 1 the sun is shown lower than the light comes from.
  float stars = 0;       ///< 0..1

  /// A tile laid overhead: red is its thickness, green how well it is lit. Null leaves the sky clear.
  TexturePtr clouds;
  float cloud_cover = 0.45f;     ///< 0..1
  float cloud_softness = 0.18f;  ///< The range of thickness over which an edge fades in.
  Vec2 cloud_offset{};
  Color cloud_lit = kWhite;
  Color cloud_shade = Color::Hex(0xAEBDD2);
  float cloud_glare = 1.6f;  ///< How much brighter than white they are in reflections.
  bool clouds_only_reflected = false;
};

/// Ambient light, fog and sky. The default is a clear afternoon.
struct Lighting {
  /// The ambient gradient: the light from above, from the sides and from below.
  Color sky_color = Color::Hex(0xCFE8FF);
  Color equator_color = Color::Hex(0xB4B9BE);
  Color ground_color = Color::Hex(0x74746E);
  Color ambient_color = kWhite;  ///< Tints the whole gradient.
  float ambient_intensity = 1;

  bool fog = true;
  Color fog_color = Color::Hex(0xBCD4EA);
  float fog_density = 0.0015f;  ///< Exponential, per metre.
  float fog_strength = 0.4f;    ///< Scales the density as drawn, to suit the size of a scene.

  Sky sky;

  /// Seen from above, how much of the sun's light reaches each place (red): pools of floodlight. Null lights all.
  TexturePtr light_map;
  Vec4 light_map_area{0, 0, 1, 1};  ///< The world x and z of its first texel, then its size along both.

  /// A dark room under long softboxes, for showing off paintwork.
  static Lighting Studio();
};

/// What the picture may cost.
struct Quality {
  /// The steps of `shader_detail`.
  static constexpr int kLowDetail = 100;     ///< Only paint and water reflect; no detail textures or normal maps.
  static constexpr int kMediumDetail = 200;  ///< Every material as it is described.
  static constexpr int kHighDetail = 300;    ///< And finer filtering of textures and shadows.

  int shader_detail = kMediumDetail;
  Shadows shadows = Shadows::kSoft;  ///< The most that a light may have.
  int shadow_resolution = 2048;
  float shadow_distance = 40;  ///< m
  bool anti_aliasing = true;
  /// Scales the distances at which models give way to plainer ones.
  float detail_reach = 1;
};

/// The scene's own settings, `world.Use<Environment>()`. Each scene starts from the defaults.
class Environment : public System {
 public:
  explicit Environment(World& world);

  Lighting lighting;
  Quality quality;

 private:
  Tracked lifetime_;
};

}  // namespace pelvanto
