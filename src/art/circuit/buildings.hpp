#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

/// A column of FacadeTexture.
enum class Facade { kMasonry, kRibbon, kBlueGlass, kDarkGlass };

inline constexpr float kStoreyHeight = 3.4f;

/// A flat-roofed block with windows, standing on `base` within `frame`.
void AddBlock(Site& site, const Pose& frame, const Vec3& base, const Vec3& size, Facade facade, Color tint);
/// A pastel house under a tiled roof.
void AddHouse(Site& site, const Pose& frame, const Vec2& plan, int storeys);
/// An office tower with set-backs.
void AddTower(Site& site, const Pose& frame, const Vec2& plan, float height);

/// Pitches the spectators' tents and motorhomes in the open country beside the lap.
void PitchCamps(Site& site);

/// Lines the streets with buildings and fills the blocks behind them, if the circuit runs through a town.
void BuildTown(Site& site);

}  // namespace pelvanto
