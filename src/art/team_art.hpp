#pragma once

#include <array>
#include <cstdint>

namespace pelvanto {

/// 0xRRGGBB.
struct TeamColors {
  std::uint32_t main, accent;
};

/// What tells the teams apart at a glance: a brighter kin of each team's paint, and an accent of its own.
inline constexpr std::array<TeamColors, 11> kTeamColors{{
    {0xb3161c, 0xffffff},  // Falcon
    {0x7a3d08, 0xffa41f},  // Sun
    {0x1f56c9, 0xcfe9ff},  // Wave
    {0x14286b, 0xffe11f},  // Lightning
    {0x10203c, 0x2fd4ff},  // Compass
    {0x1b5e25, 0xa8ee3a},  // Pine
    {0x12524b, 0x3ff0c4},  // Turbine
    {0x4d535c, 0xdfe4ea},  // Peaks
    {0x2a2a2f, 0xff5ba8},  // Fox
    {0x101010, 0xe2b644},  // Crown
    {0x140f1f, 0xa678ff},  // Crescent
}};

/// Makes the default emblem of each team and icon of each driver known to Resources.
void RegisterTeamArt();

}  // namespace pelvanto
