#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

/// Builds what lines a lap: stands, fences, bridges, boards, marshals' posts, floodlights and the tunnel.
void BuildTrackside(Site& site);

/// A row of the advert sheet, so many times over.
UvRect AdvertRow(int row, float repeats);
/// A catch fence on top of a wall, `out` from the sweep's frames.
void AddFence(Site& site, const Sweep& sweep, float out, float height);
/// An advert bridge over the road, with its legs `reach` from the centreline on each Side.
void AddGantry(Site& site, float distance, const std::array<float, 2>& reach, float clearance, int advert_row);

inline constexpr Vec2 kHoardingSize{16, 4};
inline constexpr Vec2 kDistanceBoardSize{2.4f, 1.8f};
inline constexpr float kDistanceBoardLift = 1.4f;
inline constexpr float kTunnelHeight = 7;

}  // namespace pelvanto
