/*
 * Paints the circuit's textures in code, with no image files. Surfaces such as asphalt and grass
 * go through Mottled, which computes pixels from layered noise; signs, crowds and buildings go
 * through Drawn, which hands a Painter to a function. Both wrap the work in a closure with a name
 * and pass it to Texture::Painted, and so does the glow. Random numbers come from fixed seeds, so
 * a texture comes out the same when it is painted again.
 */
#include "art/circuit/circuit_textures.hpp"

#include <fmt/core.h>

#include "art/circuit/circuit_look.hpp"
#include "art/painter.hpp"
#include "platform/core/random.hpp"

namespace pelvanto {
namespace {

/// Smooth noise in -1..1 that repeats with the texture, with so many cells across and down.
class TilingNoise {
 public:
  // Draws its values from the caller's generator, so the number and order of the octaves affect
  // all that is drawn after them.
  TilingNoise(Random& random, IVec2 cells) : cells_(cells), values_(std::size_t(cells.x) * cells.y) {
    for (float& value : values_) value = random.Range(-1, 1);
  }

  float operator()(Vec2 uv) const {
    const Vec2 place = uv * Vec2(cells_);
    // The modulo makes the last cell blend into the first, which hides the seam. With 5 cells, 0.9
    // falls at 4.5, halfway between values 4 and 0. The position has to stay below 1, or `low`
    // would index past the last cell.
    const IVec2 low(place), high = (low + 1) % cells_;
    // Easing the fraction flattens the slope at the cell borders, which would otherwise show as
    // creases.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, place - Vec2(low));
    const auto row = [&](int y) {
      return glm::mix(values_[y * cells_.x + low.x], values_[y * cells_.x + high.x], t.x);
    };
    return glm::mix(row(low.y), row(high.y), t.y);
  }

 private:
  IVec2 cells_;
  std::vector<float> values_;
};

struct Octave {
  IVec2 cells;
  float strength;
};

/// A colour with grain in each pixel and coarser mottling; `shade` lays a pattern over it.
TexturePtr Mottled(std::string name, IVec2 size, Color color, float grain, std::vector<Octave> octaves,
                   float (*shade)(Vec2 uv) = nullptr) {
  // Captures by value, so the closure needs nothing from the caller's scope when it runs. That is
  // also why `shade` is a plain function pointer.
  return Texture::Painted(std::move(name), [=] {
    // The seed comes from the red channel, so 0.5 gives 500. Textures with the same red start from
    // the same sequence and differ by their octaves, grain or size.
    Random random(std::uint64_t(color.r * 1000));
    std::vector<TilingNoise> noises;
    noises.reserve(octaves.size());
    for (const Octave& octave : octaves) noises.emplace_back(random, octave.cells);
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Vec2 uv = Vec2(x, y) / Vec2(size);
        // Brightness varies around 1. For asphalt the grain and octaves add up to 0.255, so it
        // stays between 0.745 and 1.255 times the base colour.
        float light = 1 + random.Range(-grain, grain);
        for (std::size_t i = 0; i < noises.size(); ++i) light += noises[i](uv) * octaves[i].strength;
        bitmap.at(x, y) = Rgba::From(color.Scaled(shade ? light * shade(uv) : light));
      }
    }
    return bitmap;
  });
}

// The closure holds `paint` as a const copy, so a mutable lambda will not compile. The lambda
// should capture by value, as those below do, because a reference could outlive what it refers to.
template <class Paint>
TexturePtr Drawn(std::string name, IVec2 size, Color background, Paint paint) {
  return Texture::Painted(std::move(name), [=] {
    Painter painter(size.x, size.y, background);
    paint(painter);
    return painter.Finish();
  });
}

enum class Emblem { kSlashes, kRing, kDiamond, kWave };

struct Sponsor {
  const char* name;
  std::uint32_t paper, ink, spot;
  Emblem emblem;
};

// The first entry has a special part: it heads each advert sheet, while the other rows choose
// among the rest.
constexpr Sponsor kSponsorList[kSponsors] = {
    {"PELVANTO", 0x1D1F24, 0xFFFFFF, 0xC83232, Emblem::kSlashes},
    {"KORVIKA", 0xF2C51D, 0x17181C, 0xC42A22, Emblem::kRing},
    {"ORBELUNE", 0x0F5A3C, 0xF4F0DC, 0xD9B44A, Emblem::kDiamond},
    {"ZUNDAVIA", 0xC4262B, 0xFFFFFF, 0xFFFFFF, Emblem::kWave},
    {"NIMBRIX", 0xF3F3F0, 0x16408F, 0x2CA6E0, Emblem::kRing},
    {"TAVIXO", 0x163C8C, 0xFFFFFF, 0xF28A1E, Emblem::kSlashes},
    {"QUELLORA", 0x16A5B0, 0xFFFFFF, 0x10314A, Emblem::kWave},
    {"BRISKOLT", 0xEE7420, 0x1B1B1F, 0xFFFFFF, Emblem::kDiamond},
    {"VOLTRUNA", 0xF3F3F0, 0x1B1B1F, 0x3DA548, Emblem::kSlashes},
};
constexpr IVec2 kAdvertSize{512, 128};

// `top` is where the 128-pixel strip begins, so the same code paints a single sign at 0 and the
// rows of a sheet further down. The emblem is centred at 78 and the name at 302.
void PaintSponsor(Painter& painter, const Sponsor& sponsor, float top) {
  const Color paper = Color::Hex(sponsor.paper), spot = Color::Hex(sponsor.spot);
  const Vec2 mark(78, top + 64);
  painter.Gradient({0, top}, kAdvertSize, paper, paper.Scaled(0.9f));
  switch (sponsor.emblem) {
    case Emblem::kSlashes:
      // Bars 16 wide and 24 apart, which leaves gaps of 8; each leans 16 to the right over its
      // height.
      for (const float x : {-38, -14, 10}) {
        painter.Polygon(
            {mark + Vec2(x, 32), mark + Vec2(x + 16, -32), mark + Vec2(x + 32, -32), mark + Vec2(x + 16, 32)}, spot);
      }
      break;
    case Emblem::kRing:
      painter.Ellipse(mark, Vec2(36), spot);
      // A disc of paper colour cuts the hole. It sits off centre, up and to the right, so the ring
      // is thickest at the lower left.
      painter.Ellipse(mark + Vec2(7, -5), Vec2(21), paper);
      break;
    case Emblem::kDiamond:
      painter.Polygon({mark + Vec2(0, -40), mark + Vec2(34, 0), mark + Vec2(0, 40), mark + Vec2(-34, 0)}, spot);
      // A strip of paper colour across the middle splits the diamond into two halves.
      painter.Rectangle(mark - Vec2(36, 4), {72, 8}, paper);
      break;
    case Emblem::kWave:
      for (const float y : {-22, 0, 22})
        painter.Polygon(
            {mark + Vec2(-38, y + 12), mark + Vec2(-4, y - 10), mark + Vec2(40, y - 8), mark + Vec2(2, y + 4)}, spot);
      break;
  }
  painter.Text(sponsor.name, {302, top + 64}, {330, 62}, Color::Hex(sponsor.ink), sponsor.emblem != Emblem::kDiamond);
}

// Parts are painted from back to front: shirt, arm, face, then hair or cap. The number of random
// draws varies with the arm and the shirt, so changing a chance here also changes the people
// painted afterwards.
void PaintSpectator(Painter& painter, Random& random, Vec2 seat, Color team) {
  constexpr std::uint32_t kShirts[] = {0xF0F0EC, 0xF0F0EC, 0xC83232, 0x24407E, 0x22242A,
                                       0xE8C53A, 0xE87A26, 0x4C9BD6, 0x3C8A50, 0x8C8F96};
  constexpr std::uint32_t kSkins[] = {0xE9BC98, 0xD9A279, 0xB27A52, 0x754A30};
  // One in five wears the colour of the seats, and the others take one from the list; the
  // brightness varies so that equal shirts do not look copied.
  const Color shirt = (random.Chance(0.2f) ? team : Color::Hex(random.Pick(kShirts))).Scaled(random.Range(0.75f, 1));
  const Color skin = Color::Hex(random.Pick(kSkins));
  const Vec2 head = seat + Vec2(random.Range(-2, 2), random.Range(-27, -21));
  painter.Ellipse(head + Vec2(0, 14), {7.5f, 11}, shirt);
  if (random.Chance(0.12f)) painter.Line(head + Vec2(6, 8), head + Vec2(10, -8), 3, skin);
  painter.Ellipse(head, {4, 4.6f}, skin);
  // The same ellipse serves as a cap in the shirt's colour or, six times in ten, as dark hair.
  painter.Ellipse(head - Vec2(0, 3), {4.2f, 2.6f}, random.Chance(0.4f) ? shirt : Color::Hex(0x33261C));
}

// Inset and size are shares of the bay, so a style keeps its proportions if the cell changes.
// Darkness dims the glass and trim to 0.24, but not the lamplight, which is painted over them.
void PaintWindow(Painter& painter, Random& random, int style, Vec2 corner, Vec2 cell, bool dark, bool lit) {
  // Where the glass is within a bay, and its colour by day.
  const struct {
    Vec2 inset, size;
    std::uint32_t glass;
  } styles[kFacadeStyles] = {{{0.3f, 0.22f}, {0.4f, 0.56f}, 0x35424E},
                             {{0.02f, 0.3f}, {0.96f, 0.46f}, 0x3E5668},
                             {{0.03f, 0.04f}, {0.94f, 0.9f}, 0x6FA0C4},
                             {{0.1f, 0.03f}, {0.8f, 0.94f}, 0x3A5560}};
  const auto& [inset, size, glass] = styles[style];
  const float daylight = dark ? 0.24f : 1;
  const Color color = Color::Hex(glass).Scaled(random.Range(0.85f, 1.12f) * daylight);
  // The panel spans 0.16 to 0.84 of the bay and the glass, painted after it, 0.3 to 0.7, so a
  // strip of 0.14 shows on either side.
  if (style == 0) {
    painter.Rectangle(corner + cell * Vec2(0.16f, inset.y), cell * Vec2(0.68f, size.y),
                      Color::Hex(0x7E9488).Scaled(daylight));
  }
  painter.Gradient(corner + cell * inset, cell * size, color.Scaled(0.8f), color.Scaled(1.1f));
  if (lit) {
    // Only the top of a pane is bright, where the ceiling lights are.
    const Color lamp = Color::Hex(style == 2 ? 0xD8E8F4 : 0xFFD494).Scaled(random.Range(0.6f, 0.95f));
    // Panes up to 0.56 of the bay high are lit from top to bottom; the taller ones of styles 2 and
    // 3 keep dark glass below that.
    painter.Gradient(corner + cell * inset, cell * Vec2(size.x, std::min(size.y, 0.56f)), lamp, lamp.Scaled(0.5f));
  }
  if (style == 0)
    painter.Rectangle(corner + cell * Vec2(0.1f, 0.78f), cell * Vec2(0.8f, 0.06f), kSteel.Scaled(daylight));
}

}  // namespace

TexturePtr AsphaltTexture(int kind) {
  // There is one tone for each kind, so a new kind needs its entry here.
  constexpr std::uint32_t kTones[kAsphaltKinds] = {0x5A5C61, 0x6A6A6B, 0x63615F};
  // Long thin cells: streaks are all that is left of a road's grain at a driver's shallow angle.
  return Mottled(fmt::format("asphalt {}", kind), {512, 1024}, Color::Hex(kTones[kind]), 0.11f,
                 {{{96, 5}, 0.04f}, {{22, 3}, 0.035f}, {{5, 9}, 0.03f}, {{128, 256}, 0.04f}});
}

TexturePtr GrassTexture(bool mown) {
  // Two full sine waves fit the height, which gives four bands and a clean repeat. The factor 8
  // and the clamp flatten the wave into even stripes with short soft edges, between 0.89 and 1.01.
  const auto stripes = [](Vec2 uv) { return 0.95f + 0.06f * std::clamp(8 * std::sin(uv.y * 4 * kPi), -1.0f, 1.0f); };
  // Lawn and meadow share colour, and so seed, and octaves: their grain is the same and the
  // stripes are the difference. The unary plus turns the lambda into a function pointer, which
  // works only while it captures nothing.
  return Mottled(mown ? "lawn" : "meadow", {512, 512}, kWhite.Scaled(0.9f), 0.08f,
                 {{{170, 170}, 0.06f}, {{40, 40}, 0.04f}, {{9, 9}, 0.03f}}, mown ? +stripes : nullptr);
}

TexturePtr EarthTexture() {
  return Mottled("earth", {256, 256}, Color::Hex(0xF0A078), 0.1f, {{{30, 30}, 0.12f}, {{7, 7}, 0.12f}});
}

TexturePtr GravelTexture() {
  return Mottled("gravel", {256, 256}, kWhite.Scaled(0.89f), 0.12f, {{{24, 3}, 0.04f}, {{12, 12}, 0.03f}});
}

TexturePtr TarmacTexture() {
  return Mottled("tarmac", {256, 256}, kWhite.Scaled(0.9f), 0.06f, {{{20, 3}, 0.03f}, {{6, 6}, 0.03f}});
}

TexturePtr WaterTexture() {
  // No grain, so the surface stays smooth. The finer octave has cells about 21 pixels wide and 5
  // high, which read as flat ripples.
  return Mottled("water", {256, 256}, kWhite.Scaled(0.85f), 0, {{{12, 48}, 0.08f}, {{5, 9}, 0.06f}});
}

TexturePtr KerbTexture() {
  return Drawn("kerb", {64, 256}, kChalk, [](Painter& painter) {
    // Red fills the upper half and chalk is left in the lower, so repeating the texture alternates
    // the blocks.
    painter.Rectangle({0, 0}, {64, 128}, Color::Hex(0xCC2A26));
    for (float y = 0; y < 256; y += 32) painter.Gradient({14, y}, {50, 32}, kBlack.WithAlpha(0.16f), kTransparent);
    // The strips are 4, 10, 16 and 22 wide and overlap at the left edge, so four faint layers add
    // up there and fade out in steps.
    for (float width = 4; width < 24; width += 6) painter.Rectangle({0, 0}, {width, 256}, kBlack.WithAlpha(0.05f));
  });
}

TexturePtr SponsorTexture(int sponsor) {
  return Drawn(kSponsorList[sponsor].name, kAdvertSize, kWhite, [sponsor](Painter& painter) {
    PaintSponsor(painter, kSponsorList[sponsor], 0);
    painter.Gradient({0, 104}, {512, 24}, kTransparent, kBlack.WithAlpha(0.35f));
  });
}

TexturePtr BarrierTexture(Color accent) {
  // Half the advert size, 256 by 64: one half in the accent colour, the other chalk, with joints
  // 64 pixels apart.
  return Drawn("barrier", kAdvertSize / 2, kChalk, [accent](Painter& painter) {
    painter.Rectangle({0, 0}, {128, 64}, accent);
    for (float x = 0; x < 256; x += 64) painter.Rectangle({x, 0}, {2, 64}, kBlack.WithAlpha(0.35f));
    for (const float y : {18, 42}) painter.Rectangle({0, y}, {256, 3}, kBlack.WithAlpha(0.22f));
    painter.Gradient({0, 44}, {256, 20}, kTransparent, kBlack.WithAlpha(0.35f));
  });
}

TexturePtr AdvertSheetTexture(int variant) {
  return Drawn(fmt::format("adverts {}", variant), kAdvertSize * IVec2(1, kAdvertRows), kWhite,
               [variant](Painter& painter) {
                 for (int row = 0; row < kAdvertRows; ++row) {
                   // Row 0 shows the first sponsor, and the + 1 outside the modulo keeps the other
                   // rows off it. A variant goes on where the one before stopped: with 4 rows and
                   // 9 sponsors, variant 0 would show 2, 3, 4 and variant 1 would show 5, 6, 7,
                   // wrapping after 8.
                   const int sponsor = row == 0 ? 0 : 1 + (variant * (kAdvertRows - 1) + row) % (kSponsors - 1);
                   PaintSponsor(painter, kSponsorList[sponsor], float(row * kAdvertSize.y));
                 }
               });
}

TexturePtr TitleTexture(const std::string& title, Color accent) {
  // The title is copied into the lambda, since the parameter is a reference that may be gone when
  // the painting runs.
  return Drawn("title", {768, 128}, accent, [title, accent](Painter& painter) {
    painter.Gradient({0, 0}, {768, 128}, accent.Scaled(0.85f), accent.Scaled(0.6f));
    painter.Text(title, {384, 64}, {700, 84}, kWhite, true);
  });
}

TexturePtr FenceTexture() {
  // The background is fully transparent but still steel in colour, so that filtering at the edge
  // of a wire does not blend in another tint.
  return Drawn("fence", {256, 128}, kSteel.WithAlpha(0), [](Painter& painter) {
    // Wires lean 128 sideways over the height, so they start that far outside both edges to fill
    // the corners. The spacing of 8 divides the width of 256, which lets the mesh repeat without a
    // break.
    for (float x = -128; x < 384; x += 8) {
      for (const float lean : {-128, 128}) painter.Line({x, 0}, {x + lean, 128}, 0.7f, kSteel.WithAlpha(0.6f));
    }
    for (float y = 2; y < 128; y += 31) painter.Rectangle({0, y}, {256, 1.5f}, kSteel);
  });
}

TexturePtr ChevronTexture() {
  return Drawn("chevrons", {64, 64}, kCharcoal, [](Painter& painter) {
    painter.Polygon({{6, 34}, {32, 6}, {58, 34}, {58, 58}, {32, 30}, {6, 58}}, Color::Hex(0xFFD21E));
  });
}

TexturePtr DistanceBoardTexture() {
  return Drawn("distance boards", {512, 96}, kChalk, [](Painter& painter) {
    painter.Rectangle({384, 0}, {128, 96}, Color::Hex(0x1F4FA8));
    // Four boards share the sheet, each 128 wide, with text centred at 64, 192, 320 and 448. Just
    // the last lies beyond 384, on the blue panel, and gets white letters.
    float x = 64;
    for (const char* text : {"150", "100", "50", "PIT"}) {
      painter.Text(text, {x, 48}, {104, 58}, x > 384 ? kWhite : kCharcoal);
      x += 128;
    }
  });
}

TexturePtr CrowdTexture(int variant, Color seats) {
  return Drawn(fmt::format("crowd {}", variant), {512, 512}, kConcrete.Scaled(0.55f), [=](Painter& painter) {
    constexpr float kRow = 32, kAisle = 34;
    Random random(variant);
    // Rows go from top to bottom so that people in front cover those behind. There are 16 rows,
    // and the last ends on the lower edge.
    for (float y = kRow; y <= 512; y += kRow) {
      painter.Gradient({kAisle, y - 20}, {512, 16}, seats, seats.Scaled(0.55f));
      // Two aisle steps to a row, each 12 high on a pitch of 16, with the dark background showing
      // between them as shadow.
      for (const float step : {0, 16}) painter.Rectangle({0, y - kRow + step}, {kAisle, 12}, kConcrete);
      for (float x = kAisle + 10; x < 506; x += 16) {
        // A row has 29 places, from 44 to 492; about one in seven stays empty.
        if (random.Chance(0.86f)) PaintSpectator(painter, random, {x, y}, seats);
      }
    }
  });
}

TexturePtr GarageTexture() {
  return Drawn("garage", {512, 192}, kChalk, [](Painter& painter) {
    // The inside is painted in perspective: nobody gets past the door.
    painter.Gradient({36, 34}, {440, 158}, Color::Hex(0x24262B), Color::Hex(0x484B52));
    // The floor narrows from the door's full width, 36 to 476, to 120 to 392 at the back, where it
    // meets the lower edge of the wall painted next.
    painter.Polygon({{36, 192}, {120, 152}, {392, 152}, {476, 192}}, Color::Hex(0x8E9094));
    painter.Gradient({120, 62}, {272, 90}, Color::Hex(0x9A9DA3), Color::Hex(0x6C6F76));
    for (const float x : {110, 226, 342}) painter.Rectangle({x, 44}, {60, 5}, kWhite);
    for (const float x : {206, 242, 278}) painter.Rectangle({x, 80}, {30, 20}, Color::Hex(0x1B2A3C));
    painter.Rectangle({200, 120}, {112, 34}, kCharcoal);
    for (const float x : {72, 104, 380, 412}) {
      // Four slabs to a stack, 13 apart and 11.5 high, so a thin line separates them.
      for (float y = 122; y < 172; y += 13) painter.Rectangle({x, y}, {28, 11.5f}, Color::Hex(0x141518));
    }
  });
}

TexturePtr FacadeTexture(bool dark) {
  const Color wall = kChalk.Scaled(dark ? 0.26f : 1);
  return Drawn(dark ? "facades by night" : "facades", {1024, 512}, wall, [dark](Painter& painter) {
    constexpr int kBays = 6, kStoreys = 8;
    // The styles lie side by side in one texture, six bays each, so a cell's width depends on how
    // many there are while its height is 512 / 8 = 64.
    const Vec2 cell(1024.0f / (kFacadeStyles * kBays), 512.0f / kStoreys);
    Random random(1);
    for (int storey = 0; storey < kStoreys; ++storey) {
      bool lit = false;
      for (int bay = 0; bay < kFacadeStyles * kBays; ++bay) {
        // A window follows its neighbour: lit with a chance of 0.75 after a lit one and 0.25 after
        // a dark one. About half end up lit, in runs of four on average. By day no number is drawn
        // here, so the tints of the glass differ between the two versions.
        lit = dark && random.Chance(lit ? 0.75f : 0.25f);  // Rooms are several windows wide.
        // Whole-number division picks the style: bay 13 belongs to style 13 / 6 = 2.
        PaintWindow(painter, random, bay / kBays, cell * Vec2(bay, storey), cell, dark, lit);
      }
    }
  });
}

TexturePtr LampBaseTexture(int kind) {
  constexpr std::uint32_t kBands[kLampBaseKinds] = {0xC83232, 0x2E8B4F, 0x1FA6B8, 0x23408E, 0xE8C21A, 0xE87A26};
  return Drawn(fmt::format("lamp base {}", kind), {32, 128}, kChalk,
               [band = Color::Hex(kBands[kind])](Painter& painter) {
                 // Bands 28 high on a pitch of 48 leave 20 pixels of chalk between them.
                 for (const float y : {0, 48, 96}) painter.Rectangle({0, y}, {32, 28}, band);
               });
}

TexturePtr LampTexture(bool lit) {
  return Drawn(lit ? "lamps lit" : "lamps unlit", {128, 64}, lit ? Color::Hex(0xC9C4A8) : kCharcoal,
               [lit](Painter& painter) {
                 // Eight lamps in two rows of four; a radius of 13 in cells of 32 leaves 6 pixels
                 // between neighbours.
                 for (float x = 16; x < 128; x += 32) {
                   for (const float y : {16, 48})
                     painter.Ellipse({x, y}, Vec2(13), lit ? kWhite : Color::Hex(0xB4BCC4));
                 }
               });
}

TexturePtr GlowTexture() {
  return Texture::Painted("glow", [] {
    constexpr int kSize = 64;
    Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Measured from pixel centres, which keeps the glow symmetrical. The fade is 1 in the
        // middle and clamped to 0 in the corners, outside the circle. Cubing it draws the light
        // inwards: halfway out, 0.5 becomes an alpha of 0.125.
        const float fade = Clamp01(1 - glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f));
        bitmap.at(x, y) = Rgba::From(kWhite.WithAlpha(fade * fade * fade));
      }
    }
    return bitmap;
  });
}

}  // namespace pelvanto
