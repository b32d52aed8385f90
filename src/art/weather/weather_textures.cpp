/*
 * Paints the textures of wet and dark weather: drops on the screen, a blurred skyline for wet
 * surfaces to reflect, and a map of floodlight seen from above. The first two compute a colour for
 * each place in a square. The map is built up by LightPainter, which gathers pools of light in
 * floats and converts them to pixels at the end.
 */
#include "art/weather/weather_textures.hpp"

#include "art/painter.hpp"

namespace pelvanto {
namespace {

constexpr TextureOptions kClamped{.repeat = false};

// Clear in the middle, dark along one rim and bright along the other, with a glint.
Color DropColor(Vec2 place, float shape) {
  // The noise is sampled by direction, not by angle, so the outline closes on itself without a
  // jump.
  const Vec2 outward = glm::normalize(place);
  // 1 at the drop's wobbly edge. Where the noise is 0.5 the edge lies at 0.79, so a place 0.4 from
  // the centre has a reach of about 0.51.
  const float reach = glm::length(place) / (0.6f + 0.38f * PerlinNoise(outward.x * 0.7f + shape, outward.y * 0.7f));
  const float rim = SmoothStep(0.35f, 0.92f, reach);
  const float glint = SmoothStep(0.2f, 0.03f, glm::distance(place, Vec2(-0.22f, -0.3f)));
  // Brightness follows y: 0.1 of the way to white at -0.5 and all the way at 0.5. The glint sits
  // on the dark side, where it stands out.
  const Color water = Lerp(Color::Hex(0x1C232B), Color::Hex(0xEEF4FA), 0.55f + place.y * 0.9f + glint);
  return water.WithAlpha((0.13f + 0.42f * rim + 0.6f * glint) * SmoothStep(1, 0.86f, reach));
}

Color SkylineColor(Vec2 place) {
  const Vec2 bearing = glm::normalize(place);
  const auto around = [&](float detail) { return PerlinNoise(bearing.x * detail + 7.3f, bearing.y * detail + 2.1f); };
  // The rim of the square's inner circle is the horizon and its middle the sky overhead; the
  // corners fall below 0 and become land.
  const float height = 1 - glm::length(place);
  const float skyline = 0.1f * SmoothStep(0.35f, 0.75f, around(5) * 0.6f + around(19) * 0.4f);
  const Color sky = Color::Hex(0xA4ADB7).Scaled(0.82f + 0.3f * PerlinNoise(place.x * 7 + 3.3f, place.y * 4));
  const Color land = Lerp(Color::Hex(0x5A6268), sky, SmoothStep(skyline - 0.03f, skyline + 0.05f, height));
  // Fine noise picks scattered bearings for the lamps, which are full up to a height of 0.08 and
  // gone by 0.26.
  const float lamp = SmoothStep(0.7f, 0.82f, around(23)) * SmoothStep(0.26f, 0.08f, height);
  return Lerp(land, Color::Hex(0xFFFBF0), lamp).WithAlpha(1);
}

/// Paints pools of light on the red channel of a map.
class LightPainter {
 public:
  static constexpr int kSide = 512;

  // `area` holds the corner's x and z, then the extent along x and z, in metres.
  explicit LightPainter(const Vec4& area) : corner_(area), texel_(Vec2(area.z, area.w) / float(kSide)) {}

  /// Calls `mix(light, closeness)` for each texel within reach; the closeness is 1 up to `core` metres away.
  void Pool(const Vec3& point, float core, float reach, const auto& mix) {
    const Vec2 centre = Vec2(point.x, point.z) - corner_;
    // Only the texels around the pool are visited, and what lies beyond the map is cut off.
    const IVec2 low = glm::max(IVec2((centre - reach) / texel_), 0);
    const IVec2 high = glm::min(IVec2((centre + reach) / texel_), kSide - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const float closeness = InverseLerp(reach, core, glm::distance((Vec2(x, y) + 0.5f) * texel_, centre));
        // Squared for a softer tail: halfway between core and reach the light is a quarter.
        mix(light_[y * kSide + x], closeness * closeness);
      }
    }
  }

  Bitmap Finish(float darkest) const {
    Bitmap bitmap(kSide, kSide);
    // Halved so that overlapping lights up to 2 fit into the channel; whoever reads the map has to
    // double it.
    for (std::size_t i = 0; i < light_.size(); ++i) bitmap.pixels[i] = Rgba::From({(darkest + light_[i]) / 2, 0, 0});
    return bitmap;
  }

 private:
  Vec2 corner_, texel_;
  std::vector<float> light_ = std::vector<float>(kSide * kSide);
};

}  // namespace

std::vector<TexturePtr> ScreenDropTextures() {
  std::vector<TexturePtr> drops;
  for (const float shape : {1.7f, 5.3f, 9.6f, 14.2f}) {
    const auto paint = [shape] { return PaintSquare(128, [shape](Vec2 place) { return DropColor(place, shape); }); };
    drops.push_back(Texture::Painted("screen drop", paint, kClamped));
  }
  return drops;
}

TexturePtr WetReflectionTexture() {
  return Texture::Painted("wet reflection", [] { return PaintSquare(256, SkylineColor); },
                          {.repeat = false, .mipmaps = false});
}

FloodlightMap MapFloodlights(std::vector<Vec3> road, std::vector<Vec3> lamps) {
  constexpr float kSpill = 75, kMoonlight = 0.03f;
  Bounds bounds;
  for (const Vec3& point : road) bounds.Include(point);
  // A margin of 150 m on every side, twice the reach of the road's light, keeps that light off the
  // border. Lamps don't widen the area.
  const Vec3 corner = bounds.min - 2 * kSpill, size = bounds.size() + 4 * kSpill;
  const Vec4 area(corner.x, corner.z, size.x, size.z);

  // The lambda owns both lists, since it may run after this function has returned.
  const auto paint = [area, road = std::move(road), lamps = std::move(lamps)] {
    LightPainter painter(area);
    for (const Vec3& point : road) {
      // Road points overlap, so the brightest wins; a sum would depend on how densely they are
      // spaced. This must come before the lamps, which add to it: right under one lamp on the road
      // the light is 0.55 + 0.85 = 1.4.
      painter.Pool(point, 12, kSpill,
                   [](float& light, float closeness) { light = std::max(light, 0.55f * closeness); });
    }
    for (const Vec3& lamp : lamps) {
      painter.Pool(lamp, 12, 48, [](float& light, float closeness) { light += 0.85f * closeness; });
    }
    return painter.Finish(kMoonlight);
  };
  // The area goes back with the texture because it is what ties texels to places in the world.
  return {Texture::Painted("floodlight map", paint, {.repeat = false, .mipmaps = false, .is_color = false}), area};
}

}  // namespace pelvanto
