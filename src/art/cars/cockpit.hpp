#pragma once

// What the driver has in hand. A steering wheel lies in the x-y plane and is seen along +z.

#include "art/cars/loft.hpp"

namespace pelvanto {

inline constexpr int kShiftLights = 3;
/// How far out a single-seater's wheel is held.
inline constexpr float kGripRadius = 0.129f;
inline constexpr float kForearmLength = 0.3f;

/// Textured by PaintWheelFace.
MeshData RacingWheel();
Bitmap PaintWheelFace();
/// Five lamps of the strip along its top, lit.
MeshData ShiftLight(int group);
MeshData RoundWheel(float radius);
/// A round one with the display on its boss.
MeshData ClassicWheel();

/// A right glove closed round an upright grip at the origin; its wrist is at kWrist.
MeshData Glove();
inline const Vec3 kWrist{0.018f, -0.012f, -0.06f};
/// From the elbow along +z, kForearmLength long.
MeshData Forearm();

/// A speed dial of radius 1 whose scale starts at kDialRest and takes 0.621 degrees for each km/h, clockwise.
MeshData Dial();
Bitmap PaintDial();
MeshData Needle();
inline constexpr float kDialRest = 124;

/// What a mirror shows when no camera draws it.
Bitmap PaintMirror();

}  // namespace pelvanto
