/*
 * Paints one tile of clouds and describes the day, sunset, night and rain skies that share it.
 * PaintClouds sums swell and heaps into a thickness field, then turns that into two channels,
 * amount and light. Each sky sets its own cover, softness and colours over the same cached
 * texture, so a change to the tile shows in all of them.
 */
#include "art/weather/skies.hpp"

#include "platform/core/random.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

// Must be a power of two for the mask in Field::at, and a multiple of every cell count used below.
constexpr int kSide = 512;

/// A square of numbers that repeats.
struct Field {
  // The mask wraps both ways, -1 to 511 and 512 to 0, so whatever is drawn over one edge comes in
  // at the opposite one.
  float& at(int x, int y) { return values[(y & (kSide - 1)) * kSide + (x & (kSide - 1))]; }
  std::vector<float> values = std::vector<float>(kSide * kSide);
};

// Round heaps, one to a cell: piled up in several sizes they make the cauliflower edge of a cumulus.
void AddHeaps(Field& field, int cells, float height, Random& random) {
  Field nearest{std::vector<float>(kSide * kSide, 1)};
  const int cell = kSide / cells;
  for (int i = 0; i < cells * cells; ++i) {
    // Braces fix the order of the two draws; as function arguments they could be evaluated either
    // way round and give another sky.
    const IVec2 centre = IVec2(i % cells, i / cells) * cell + IVec2{random.Int(0, cell), random.Int(0, cell)};
    const float lowered = random.Range(0, 0.3f);
    // One cell each way is enough: farther out the squared distance exceeds 1 and can't beat the
    // starting value.
    for (int y = -cell; y <= cell; ++y) {
      for (int x = -cell; x <= cell; ++x) {
        float& distance = nearest.at(centre.x + x, centre.y + y);
        // The squared distance makes a dome, and the minimum lets the higher heap win where two
        // meet, which leaves a crease. With cells of 32 texels, a point 16 from a centre lowered
        // by 0.1 gets 0.1 + 0.25 = 0.35.
        distance = std::min(distance, lowered + float(x * x + y * y) / float(cell * cell));
      }
    }
  }
  // A heap's top adds up to 0.4 of the height, and ground that no heap reaches loses 0.6 of it.
  for (std::size_t i = 0; i < field.values.size(); ++i) field.values[i] += (0.4f - nearest.values[i]) * height;
}

// Smooth hills and hollows, which decide where the clouds gather.
void AddSwell(Field& field, int cells, float height, Random& random) {
  std::vector<float> corners(cells * cells);
  for (float& corner : corners) corner = random.Range(-height, height);
  // The modulo makes the last cell lean on the first corners, so the swell repeats without a seam.
  const auto corner = [&](int x, int y) { return corners[y % cells * cells + x % cells]; };
  const int cell = kSide / cells;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int left = x / cell, top = y / cell;
      // SmoothStep is level at both ends of a cell, which avoids visible creases along the grid.
      const float across = SmoothStep(0, float(cell), float(x % cell));
      field.at(x, y) += Lerp(Lerp(corner(left, top), corner(left + 1, top), across),
                             Lerp(corner(left, top + 1), corner(left + 1, top + 1), across),
                             SmoothStep(0, float(cell), float(y % cell)));
    }
  }
}

Bitmap PaintClouds() {
  // One generator runs through all layers, so adding or reordering one changes those after it.
  Random random(41);
  Field thickness;
  for (const auto& [cells, height] : {std::pair(4, 0.13f), {8, 0.2f}, {16, 0.1f}, {32, 0.04f}, {128, 0.012f}}) {
    AddSwell(thickness, cells, height, random);
  }
  for (const auto& [cells, height] : {std::pair(16, 0.15f), {32, 0.11f}, {64, 0.065f}, {128, 0.03f}}) {
    AddHeaps(thickness, cells, height, random);
  }

  // Shading looks at neighbouring texels, so the thickness must be complete by now.
  Bitmap tile(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The sun stands towards -z: what has thick cloud on that side lies in its shade.
      const float here = thickness.at(x, y);
      // Three taps at growing distances, a little to either side, soften the edge of the shade.
      const float sunward = (thickness.at(x, y - 2) + thickness.at(x + 1, y - 5) + thickness.at(x - 1, y - 9)) / 3;
      // Red is how much cloud there is, green how brightly it is lit. On level cloud, a thickness
      // of 0.08 gives a green of 0.88 and 0.2 about 0.59; at 0.03 or less it stops rising, at 1.
      tile.at(x, y) =
          Rgba::From({0.47f + here, 0.88f + (here - sunward) * 2.6f - std::max(here - 0.08f, -0.05f) * 2.4f, 0});
    }
  }
  return tile;
}

TexturePtr Clouds() {
  return Resources::Cached<Texture>("art/clouds",
                                    [] { return Texture::Painted("clouds", PaintClouds, {.is_color = false}); });
}

}  // namespace

// The offsets shift the shared tile, so the three days don't show the same clouds in the same
// place. Fields left out keep the defaults of Sky.
std::vector<Sky> DaySkies() {
  return {{.clouds = Clouds(), .cloud_cover = 0.4f, .cloud_softness = 0.13f},
          {.clouds = Clouds(), .cloud_cover = 0.45f, .cloud_softness = 0.13f, .cloud_offset = {0.3f, 0.55f}},
          {.zenith = Color::Hex(0x3F80D4),
           .clouds = Clouds(),
           .cloud_cover = 0.5f,
           .cloud_softness = 0.2f,
           .cloud_offset = {0.7f, 0.2f}}};
}

Sky SunsetSky() {
  return {.zenith = Color::Hex(0x34508F),
          .horizon = Color::Hex(0xFFB27A),
          .ground = Color::Hex(0x40362F),
          .glow = Color::Hex(0xFFC878, 1.1f),
          .sun_disc = 2.5f,
          .sun_height = 0.25f,
          .clouds = Clouds(),
          .cloud_cover = 0.46f,
          .cloud_softness = 0.22f,
          .cloud_lit = Color::Hex(0xFFB48C),
          .cloud_shade = Color::Hex(0x7C6080)};
}

Sky NightSky() {
  return {.zenith = Color::Hex(0x040816),
          .horizon = Color::Hex(0x1F2C4E),
          .ground = Color::Hex(0x34363C),
          .glow = Color::Hex(0xB8C8F0, 0.1f),
          .sun_disc = 0.4f,
          .sun_height = 0.4f,
          .stars = 0.9f,
          .clouds = Clouds(),
          .cloud_cover = 0.42f,
          .cloud_softness = 0.3f,
          .cloud_lit = Color::Hex(0x2A334A),
          .cloud_shade = Color::Hex(0x10151F),
          .cloud_glare = 8};
}

// A transparent glow and a disc of size 0 take the sun away, and the widest cover of all these
// skies closes the gaps.
Sky RainSky() {
  return {.zenith = Color::Hex(0x98A1AB),
          .horizon = Color::Hex(0xAEB6BE),
          .ground = Color::Hex(0x3E4346),
          .glow = kTransparent,
          .sun_disc = 0,
          .clouds = Clouds(),
          .cloud_cover = 0.85f,
          .cloud_softness = 0.6f,
          .cloud_lit = Color::Hex(0x6C7580),
          .cloud_shade = Color::Hex(0x535B66)};
}

}  // namespace pelvanto
