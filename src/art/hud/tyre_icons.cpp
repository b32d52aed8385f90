#include "art/hud/tyre_icons.hpp"

#include <array>

#include "art/painter.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {

TexturePtr TyreIcon(int compound) {
  struct Badge {
    const char* letter;
    std::uint32_t band;
  };
  constexpr std::array<Badge, 6> kBadges{
      {{"S", 0xF03A32}, {"M", 0xFFD23C}, {"H", 0xF2F2F2}, {"I", 0x3CC850}, {"W", 0x3C8CFF}, {"O", 0xFF9A28}}};
  const auto paint = [badge = kBadges.at(compound)] {
    const Color rubber = Color::Hex(0x0E0F12);
    const Vec2 centre(64);
    Painter painter(128, 128, rubber.WithAlpha(0));
    painter.Ellipse(centre, Vec2(63), rubber);
    painter.Ellipse(centre, Vec2(57), Color::Hex(badge.band));
    painter.Ellipse(centre, Vec2(43), rubber);
    painter.Text(badge.letter, centre, {60, 50}, kWhite);
    return painter.Finish();
  };
  const std::string name = "tyre icon " + std::to_string(compound);
  return Resources::Cached<Texture>(name, [&] { return Texture::Painted(name, paint, {.repeat = false}); });
}

}  // namespace pelvanto
