/*
 * Paints hexagonal badges with a metal rim, an enamel face, an icon and sometimes a number.
 * AchievementBadge and LockedBadge only choose a Design; BadgeTexture hands it to PaintBadge,
 * which builds the picture from the outside in.
 */
#include "art/menus/badges.hpp"

#include <cairo.h>

#include <array>

#include "art/painter.hpp"
#include "platform/ui/font.hpp"

namespace pelvanto {
namespace {

constexpr int kSide = 256;
const Vec2 kCentre(kSide / 2.0f);

// A page of eight achievements has one enamel; the rim is of a better metal for each harder step.
constexpr std::array kEnamels{Color::Hex(0x4A5568), Color::Hex(0x1F8A4C), Color::Hex(0x1F62C9), Color::Hex(0x7A35C2),
                              Color::Hex(0xC82828)};
constexpr std::array kMetals{Color::Hex(0xCD8A52), Color::Hex(0xC9CED6), Color::Hex(0xF2C14E), Color::Hex(0x9FF0F0),
                             Color::Hex(0xFFB0E6)};

struct Design {
  const char* icon;
  Color enamel, metal;
  std::string number;
};

// The hexagon is a clip over a gradient that spans the whole picture, so a smaller one shows only
// the middle of the ramp. Restoring the context lifts the clip; otherwise it would also cut
// whatever is painted next.
void FillHexagon(Painter& painter, float radius, const Color& top, const Color& bottom) {
  cairo_t* context = painter.context();
  cairo_save(context);
  for (int corner = 0; corner < 6; ++corner) {
    const float angle = float(corner) * kPi / 3;
    cairo_line_to(context, kCentre.x + radius * std::sin(angle), kCentre.y + radius * std::cos(angle));
  }
  cairo_clip(context);
  painter.Gradient({}, Vec2(kSide), top, bottom);
  cairo_restore(context);
}

void PaintIcon(Painter& painter, const char* name, const Vec2& centre, float size, const Color& color) {
  const GlyphCoverage glyph = font::Rasterise(Typeface::kIcons, font::FindIcon(name), size, 1);
  // Whole pixels, so that each coverage value lands on exactly one pixel instead of smearing over
  // its neighbours.
  const Vec2 corner = glm::round(centre - Vec2(glyph.size) / 2.0f);
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      const float coverage = float(glyph.pixels[std::size_t(y) * glyph.size.x + x]) / 255;
      if (coverage > 0) painter.Rectangle(corner + Vec2(x, y), Vec2(1), color.WithAlpha(coverage));
    }
  }
}

Bitmap PaintBadge(const Design& design) {
  Painter painter(kSide, kSide, design.metal.WithAlpha(0));
  FillHexagon(painter, 126, Lerp(design.metal, kWhite, 0.35f), design.metal.Scaled(0.55f));
  // The gradient is dark at the top, opposite to the rim's, so this narrow ring looks like a
  // groove between rim and enamel.
  FillHexagon(painter, 111, design.metal.Scaled(0.35f), design.metal);
  FillHexagon(painter, 106, design.enamel, design.enamel.Scaled(0.35f));
  if (design.number.empty()) {
    PaintIcon(painter, design.icon, kCentre, 120, design.metal);
  } else {
    PaintIcon(painter, design.icon, kCentre - Vec2(0, 28), 100, design.metal);
    painter.Text(design.number, kCentre + Vec2(0, 46), {116, 42}, kWhite, true);
  }
  return painter.Finish();
}

TexturePtr BadgeTexture(Design design) {
  // Every badge has this same name, so it cannot serve as a cache key. The lambda owns its design
  // and does not depend on the caller's.
  return Texture::Painted("badge", [design = std::move(design)] { return PaintBadge(design); }, {.repeat = false});
}

}  // namespace

// Eight achievements make a page. Number 13 is page 1, place 5: the second icon, enamel 1 and
// metal 1. On page 0 the first five places go through all five metals, and the last three have
// their own icons and no number: number 6 gets "build" and metal 2. From 40 on, the enamel lookup
// throws.
TexturePtr AchievementBadge(int achievement, int target) {
  constexpr int kTitleSteps = 5;
  constexpr const char* kGarageIcons[] = {"garage", "build", "engineering"};
  const int page = achievement / 8;
  const int place = achievement % 8;
  if (page > 0)
    return BadgeTexture(
        {place < 4 ? "sports_score" : "military_tech", kEnamels.at(page), kMetals[place % 4], std::to_string(target)});
  if (place < kTitleSteps) return BadgeTexture({"emoji_events", kEnamels[0], kMetals[place], std::to_string(target)});
  return BadgeTexture({kGarageIcons[place - kTitleSteps], kEnamels[0], kMetals[place - kTitleSteps + 1]});
}

TexturePtr LockedBadge() { return BadgeTexture({"lock", Color::Hex(0x2C3038), Color::Hex(0x666C78)}); }

}  // namespace pelvanto
