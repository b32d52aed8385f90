#pragma once

// Cars are drawn standing on y = 0, with z = 0 midway between their axles.

#include "art/cars/loft.hpp"

namespace pelvanto {

inline constexpr int kCarDesigns = 12;
inline constexpr float kAxleZ = 1.5f;
inline constexpr float kHalfTrack = 0.8f;
inline constexpr float kTyreRadius = 0.33f;

struct Wing {
  float half_span = 0;  ///< 0 leaves it off.
  float z = 0, y = 0;   ///< Of the leading edge, on the centre line.
  float chord = 0.4f;   ///< Of all its elements together.
  int elements = 2;
  float angle = 30;    ///< Of the last element, in degrees.
  float sweep = 0;     ///< How far back its tips are,
  float rise = 0;      ///< and how much higher.
  float plate = 0.2f;  ///< The height of its endplates.
};

enum class Rim { kCovered, kTenSpoke, kMesh, kFiveSpoke, kDished };

struct Wheels {
  float front_width, rear_width;
  float rim_radius;
  Rim rim;
  std::uint32_t rim_color;
};

/// What a car has besides its hulls and wings.
enum Fitting : unsigned {
  kHalo = 1 << 0,
  kFin = 1 << 1,
  kBargeboards = 1 << 2,
  kWingPylons = 1 << 3,
  kBareEngine = 1 << 4,
  kRollHoop = 1 << 5,
  kWindscreen = 1 << 6,
  kChimneys = 1 << 7,
  kNoseIntake = 1 << 8,
  kWheelBrows = 1 << 9,
  kWinglets = 1 << 10,
  kLouvres = 1 << 11,
  kWheelFairings = 1 << 12,
  kClassicWheel = 1 << 13,
};

/// The pattern of a default livery.
enum class Scheme { kSweep, kChevron, kStripes, kTwoTone, kSlashes, kNoseBand };

struct CarDesign {
  Hull fuselage;
  Hull pod = {};    ///< The right one.
  Hull cover = {};  ///< Over the engine.
  Hull airbox = {};
  Hull cabin = {};  ///< Only the stock car has one.
  Wing front_wing = {}, rear_wing = {};
  float floor = 0;  ///< Half its width.
  Wheels wheels;
  unsigned fittings = 0;
  Scheme scheme;
  int sponsor;  ///< The first of those it carries.

  bool Has(Fitting fitting) const { return fittings & fitting; }
  bool closed() const { return !cabin.empty(); }
};

/// Throws std::out_of_range for a model that does not exist.
const CarDesign& DesignOf(int model);

/// Where the driver sits.
struct DrivingPosition {
  Vec3 head, wheel;
  Vec3 mirror;  ///< The middle of the right one's glass.
  Vec2 mirror_size;
  Vec3 dial;  ///< The middle of the speed dial's face.
  float dial_radius;
};

const DrivingPosition& SeatOf(const CarDesign& design);

}  // namespace pelvanto
