#pragma once

// A driver 1.8 m tall, who stands on the origin and faces +z.

#include "art/sculptor.hpp"

namespace pelvanto {

enum class Stance { kStanding, kCelebrating };

struct Figure {
  MeshData suit;
  MeshData leather;  ///< Gloves and boots, in vertex colours.
  Pose head;
  Vec3 right_hand, left_hand;
};

Figure BuildFigure(Stance stance);

/// The pieces of a suit's texture. Each is upright, with its front in the middle.
enum class SuitPiece { kTorso, kRightArm, kLeftArm, kRightLeg, kLeftLeg };
UvRect SuitRect(SuitPiece piece);
/// In the key colours of a team.
Bitmap PaintSuit();

}  // namespace pelvanto
