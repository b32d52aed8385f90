#pragma once

// What the driver has in hand. A steering wheel lies in the x-y plane and is seen along +z.

#include "art/cars/loft.hpp"

namespace pelvanto {

inline constexpr int kShiftLights = 3;
/// How far out a single-seater's wheel is held.
inline constexpr float kGripRadius = 0.129f;
inline constexpr float kForearmLength = 0.3f;

/// How finely the driver's wheel, gloves and forearms are made. Plain is for the lowest graphics level, where from the
/// seat it cannot be told from fine.
enum class Grain { kFine, kPlain };

/// Textured by PaintWheelFace.
MeshData RacingWheel(Grain grain = Grain::kFine);
Bitmap PaintWheelFace();
/// Five lamps of the strip along its top, lit.
MeshData ShiftLight(int group, Grain grain = Grain::kFine);
MeshData RoundWheel(float radius, Grain grain = Grain::kFine);
/// A round one with the display on its boss.
MeshData ClassicWheel(Grain grain = Grain::kFine);

/// A right glove closed round an upright grip at the origin; its wrist is at kWrist.
MeshData Glove(Grain grain = Grain::kFine);
inline const Vec3 kWrist{0.018f, -0.012f, -0.06f};
/// From the elbow along +z, kForearmLength long.
MeshData Forearm(Grain grain = Grain::kFine);

/// A speed dial of radius 1 whose scale starts at kDialRest and takes 0.621 degrees for each km/h, clockwise.
MeshData Dial();
Bitmap PaintDial();
MeshData Needle();
inline constexpr float kDialRest = 124;

/// What a mirror shows when no camera draws it.
Bitmap PaintMirror();

}  // namespace pelvanto
