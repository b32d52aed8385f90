/*
 * Paints a tyre badge as three nested discs and a letter, and caches one texture per compound.
 * Both functions read the same table, so the icon's band and TyreColor agree; a compound outside
 * 0..5 throws std::out_of_range.
 */
#include "art/hud/tyre_icons.hpp"

#include <array>

#include "art/painter.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

struct Badge {
  const char* letter;
  std::uint32_t band;
};
constexpr std::array<Badge, 6> kBadges{
    {{"S", 0xF03A32}, {"M", 0xFFD23C}, {"H", 0xF2F2F2}, {"I", 0x3CC850}, {"W", 0x3C8CFF}, {"O", 0xFF9A28}}};

}  // namespace

Color TyreColor(int compound) { return Color::Hex(kBadges.at(compound).band); }

TexturePtr TyreIcon(int compound) {
  const auto paint = [badge = kBadges.at(compound)] {
    const Color rubber = Color::Hex(0x0E0F12);
    const Vec2 centre(128);
    // Transparent, but in the rubber's colour, so that no foreign tint bleeds into the edge.
    Painter painter(256, 256, rubber.WithAlpha(0));
    painter.Ellipse(centre, Vec2(126), rubber);
    painter.Ellipse(centre, Vec2(114), Color::Hex(badge.band));
    painter.Ellipse(centre, Vec2(86), rubber);
    painter.Text(badge.letter, centre, {120, 100}, kWhite);
    return painter.Finish();
  };
  const std::string name = "tyre icon " + std::to_string(compound);
  return Resources::Cached<Texture>(name, [&] { return Texture::Painted(name, paint, {.repeat = false}); });
}

}  // namespace pelvanto
