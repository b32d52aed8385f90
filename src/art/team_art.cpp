/*
 * Registers an emblem for each team and icons for its two drivers, all of them SVGs coloured
 * through a style sheet made from kTeamColors.
 */
#include "art/team_art.hpp"

#include <fmt/core.h>

#include "art/svg.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

const IVec2 kIconSize{256, 256};

/// The files in assets/emblems/ take their two colours from the classes "main" and "accent".
void RegisterIcon(std::string path, const std::string& asset, TeamColors colors) {
  // Doubled braces print as single ones, so 0xb3161c becomes .main{color:#b3161c}. Padding to six
  // digits keeps leading zeros.
  const std::string style = fmt::format(".main{{color:#{:06x}}}.accent{{color:#{:06x}}}", colors.main, colors.accent);
  Resources::Register<Texture>(std::move(path), [asset, style] { return SvgTexture(asset, kIconSize, style); });
}

}  // namespace

void RegisterTeamArt() {
  for (std::size_t team = 0; team < kTeamColors.size(); ++team) {
    const TeamColors colors = kTeamColors[team];
    RegisterIcon(fmt::format("IconosEquipos/IconoEquipoPredeterminado_{}", team),
                 fmt::format("emblems/team_{}.svg", team), colors);
    // Team 3 owns drivers 6 and 7. They share one drawing, so the second swaps the colours to be
    // told apart.
    RegisterIcon(fmt::format("IconosPilotos/Icono_{}", 2 * team), "emblems/driver.svg", colors);
    RegisterIcon(fmt::format("IconosPilotos/Icono_{}", 2 * team + 1), "emblems/driver.svg",
                 {colors.accent, colors.main});
  }
}

}  // namespace pelvanto
