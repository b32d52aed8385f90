#pragma once

// The road itself. A place on it is a `distance` from the start line in driving order (any value: it wraps, so the
// grid lies at negative distances) and a `lateral` offset from the centreline, positive to the right. Both are metres.

#include <array>
#include <vector>

#include "art/circuit/circuit_file.hpp"

namespace pelvanto {

enum Side { kLeftSide, kRightSide };
inline constexpr Side kSides[] = {kLeftSide, kRightSide};

/// The sign of lateral offsets on that side.
constexpr float Sign(Side side) { return side == kLeftSide ? -1.0f : 1.0f; }
constexpr Side Opposite(Side side) { return side == kLeftSide ? kRightSide : kLeftSide; }

/// A point as on a map: its x and z.
inline Vec2 OnMap(const Vec3& point) { return {point.x, point.z}; }

struct TrackSample {
  Vec3 position;                ///< On the centreline.
  Vec3 right;                   ///< Level, of unit length.
  float curvature = 0;          ///< 1 / radius, positive in a right-hander.
  float bank = 0;               ///< Rise for each metre to the right.
  std::array<float, 2> wall{};  ///< From the centreline to the face of each Side's wall.

  Vec3 forward() const { return {-right.z, 0, right.x}; }
};

struct Track {
  /// Where a point of the map lies in relation to the road.
  struct Place {
    float distance = 0;
    float lateral = 0;
    float beyond_wall = 0;  ///< Negative between the walls.
  };

  std::vector<TrackSample> samples;  ///< Evenly spaced, the first on the start line.
  float length = 0;
  float half_width = 0;

  int count() const { return int(samples.size()); }
  float spacing() const { return length / float(count()); }
  /// The index wraps.
  const TrackSample& operator[](int index) const { return samples[(index % count() + count()) % count()]; }

  TrackSample At(float distance) const;
  /// On the ground, which is level beyond the road's edges.
  Vec3 Point(float distance, float lateral) const;
  /// As Point, upright and facing the way of the race.
  Pose PoseAt(float distance, float lateral) const;
  /// `distance` wrapped to within half a lap of the start line.
  float FromStart(float distance) const { return Repeat(distance + length / 2, length) - length / 2; }
  /// Searches the whole lap: not for every frame.
  Place Locate(const Vec2& point) const;
};

/// Blurs a closed series with a bell curve `sigma` entries wide.
template <class T>
std::vector<T> SmoothLoop(const std::vector<T>& values, float sigma) {
  const int count = int(values.size()), reach = int(3 * sigma) + 1;
  std::vector<T> smooth(values.size(), T(0));
  float total = 0;
  for (int offset = -reach; offset <= reach; ++offset) {
    const float weight = std::exp(-0.5f * float(offset * offset) / (sigma * sigma));
    total += weight;
    for (int i = 0; i < count; ++i) smooth[i] += values[((i + offset) % count + count) % count] * weight;
  }
  for (T& value : smooth) value /= total;
  return smooth;
}

/// Rounds the file's polygon into a road, as yet without walls. Throws CircuitError when it cannot be raced.
Track TraceTrack(const CircuitFile& file);

}  // namespace pelvanto
