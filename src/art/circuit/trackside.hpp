#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

/// Builds what lines a lap: stands, fences, bridges, boards, marshals' posts, floodlights and the tunnel.
void BuildTrackside(Site& site);

/// A row of the advert sheet, so many times over.
UvRect AdvertRow(int row, float repeats);
/// A catch fence on top of a wall, `out` from the sweep's frames.
void AddFence(Site& site, const Sweep& sweep, float out, float height);
/// A bridge over the road, with its legs `reach` from the centreline on each Side. Returns the frame of its face, in
/// the middle of the lower edge.
Pose AddGantry(Site& site, float distance, const std::array<float, 2>& reach, float clearance, float banner_height);
/// The look's vaults, sails or gables, one for each bay of a roof whose front edge is at (outward, upward) `lip`.
void CrownRoof(Site& site, const Sweep& sweep, Vec2 lip, float depth);
/// The country's flag, flying towards the road from a pole at `foot` within the frame.
void AddFlag(Site& site, const Pose& frame, const Vec3& foot, float pole);

inline constexpr Vec2 kHoardingSize{16, 4};
inline constexpr Vec2 kDistanceBoardSize{2.4f, 1.8f};
inline constexpr float kDistanceBoardLift = 1.4f;
inline constexpr float kTunnelHeight = 7;

}  // namespace pelvanto
