#pragma once

// Everything that follows from a circuit file, as plain data: where the road, the walls, the grid, the pits, the route
// and the checkpoints are. Poses lie on the ground, upright, facing the way of the race.

#include <array>
#include <vector>

#include "art/circuit/track.hpp"

namespace pelvanto {

inline constexpr int kGridSlots = 22;
inline constexpr int kCheckpoints = 10;

/// A waypoint of the route that computer cars and the driving assists follow.
struct RoutePoint {
  Vec3 position;
  float distance = 0;  ///< Along the track.
  bool brake = false;
  int brake_level = 0;             ///< 0..4.
  bool skip_on_first_lap = false;  ///< A car that started from rest is slow enough already.
};

/// A cross-section of the circuit.
struct Gate {
  Pose pose;        ///< Midway between the walls.
  float width = 0;  ///< From wall to wall, the pit lane included.
};

struct PitBox {
  Pose stop;  ///< Where the car stands, beside the through lane.
  Gate lane;  ///< The whole width of the pit lane at this box.
};

struct PitLane {
  // Distances from the start line.
  static constexpr float kEntry = -360;      ///< The lane leaves the centreline.
  static constexpr float kWallStart = -235;  ///< It is clear of the road, behind the pit wall.
  static constexpr float kFirstBox = -200;
  static constexpr float kBoxSpacing = 13;  ///< Close enough for a car to wait for its neighbour to leave.
  /// Counted from the first box: the player's stands mid-row, so that one who comes in fast has room to slow for it.
  static constexpr int kPlayerBoxPlace = 11;
  static constexpr float kWallEnd = 100;  ///< The speed limit ends.
  static constexpr float kMerge = 200;    ///< It runs along the road's edge.
  static constexpr float kExit = 290;     ///< It is back on the centreline.

  /// The place in the row of a driver's box, by roster index.
  static constexpr int BoxPlace(int driver) {
    if (driver == 0) return kPlayerBoxPlace;
    return driver <= kPlayerBoxPlace ? driver - 1 : driver;
  }
  static constexpr float BoxDistance(int driver) { return kFirstBox + float(BoxPlace(driver)) * kBoxSpacing; }

  // Offsets from the road's edge.
  static constexpr float kWallOffset = 2.5f;
  static constexpr float kLaneOffset = 7.5f;
  static constexpr float kBoxOffset = 13;
  static constexpr float kGarageOffset = 17.5f;

  Side side = kRightSide;
  std::array<PitBox, kGridSlots> boxes;  ///< By roster index.
  std::vector<RoutePoint> route;         ///< From the entry along the through lane to the exit.
  int entry_waypoint = 0;                ///< The point of the main route after which `route` branches off.
  int rejoin_waypoint = 0;               ///< The point of the main route that follows the last of `route`.
};

struct CircuitLayout {
  CircuitFile file;
  Track track;
  std::array<Pose, kGridSlots> grid;  ///< Pole first, on the left.
  std::vector<RoutePoint> route;      ///< Closed; the first lies just ahead of the start line.
  PitLane pit;
  std::array<Gate, kCheckpoints> checkpoints;  ///< The first is the start line.

  /// How far the middle of the pit lane is from the centreline.
  float PitLaneOffset(float distance) const;
  /// How far the asphalt reaches from the centreline on one side, the pit lane included.
  float AsphaltEdge(float distance, Side side) const;
  bool InTunnel(float distance) const { return file.tunnel.Contains(Repeat(distance / track.length, 1)); }
  /// The walls stand at the road's edge here.
  bool Walled(float distance) const;
};

/// Throws CircuitError when the circuit cannot be raced.
CircuitLayout LayOutCircuit(CircuitFile file);

}  // namespace pelvanto
