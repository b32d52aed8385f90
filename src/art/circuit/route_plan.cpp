#include "art/circuit/route_plan.hpp"

namespace pelvanto {
namespace {

constexpr float kWaypointSpacing = 15;

// Drivers brake wherever a waypoint says so, however fast they are. So the plan drives one imagined lap in a quick car
// and marks the waypoints at which that car has to.
constexpr float kCornerGrip = 35;        // m/s² sideways.
constexpr float kSlowestCorner = 41;     // m/s; nobody brakes below 40.
constexpr float kPlannedBraking = 0.9f;  // m/s lost for each metre.
constexpr float kTraction = 10.3f;       // m/s², driving or braking.
constexpr float kDragDivisor = 900;
constexpr float kToleratedExcess = 3;  // m/s: few firm stops suit the brake assist better than many dabs.
constexpr float kBrakeDamping[] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr int kHardestBraking = 4;
constexpr int kWaypointsAhead = 2;  // A driver heads for, and obeys, the waypoint this far ahead.

constexpr float kPitBrakingFrom = PitLane::kWallStart - 45;

/// The most that a car may be doing at each waypoint and still make every corner after it.
std::vector<float> SpeedLimits(const Track& track, const std::vector<RoutePoint>& route, float step) {
  std::vector<float> limits;
  for (const RoutePoint& point : route) {
    const float curvature = std::max(std::abs(track.At(point.distance).curvature), 1e-4f);
    limits.push_back(std::max(kSlowestCorner, std::sqrt(kCornerGrip / curvature)));
  }
  const int count = int(route.size());
  for (int i = 2 * count; i > 0; --i) {
    float& before = limits[(i - 1) % count];
    before = std::min(before, limits[i % count] + kPlannedBraking * step);
  }
  return limits;
}

float AfterAccelerating(float speed, float metres) {
  return std::sqrt(speed * speed + 2 * metres * (kTraction - speed * speed / kDragDivisor));
}

float AfterBraking(float speed, float metres, int level) {
  return std::max(kSlowestCorner - 1, speed - metres * (kBrakeDamping[level] + kTraction / speed));
}

void MarkBraking(const CircuitLayout& layout, std::vector<RoutePoint>& route, float step) {
  const std::vector<float> limits = SpeedLimits(layout.track, route, step);
  const int count = int(route.size());
  float speed = kSlowestCorner;
  float from_rest = AfterAccelerating(0, glm::distance(layout.grid.back().position, route[0].position));
  // The first lap only finds the speed at which the second crosses the line.
  for (int i = 0; i < 2 * count; ++i) {
    RoutePoint& point = route[(i + kWaypointsAhead) % count];
    const float limit = limits[(i + 1) % count];
    point.brake = AfterAccelerating(speed, step) > limit + kToleratedExcess;
    point.brake_level = 0;
    while (point.brake && point.brake_level < kHardestBraking && AfterBraking(speed, step, point.brake_level) > limit) {
      ++point.brake_level;
    }
    speed = point.brake ? AfterBraking(speed, step, point.brake_level) : AfterAccelerating(speed, step);
    if (i >= count) {
      from_rest = AfterAccelerating(from_rest, step);
      point.skip_on_first_lap = point.brake && from_rest < speed;
    }
  }
}

void PlanPitRoute(CircuitLayout& layout, float step) {
  const Track& track = layout.track;
  const int count = int(layout.route.size());
  PitLane& pit = layout.pit;
  pit.entry_waypoint = count - 1 + int(std::floor(PitLane::kEntry / step));
  pit.rejoin_waypoint = int(PitLane::kExit / step);
  for (int i = pit.entry_waypoint + 1; i < count + pit.rejoin_waypoint; ++i) {
    RoutePoint point = layout.route[i % count];
    const float along = track.FromStart(point.distance);
    point.position = track.Point(along, Sign(pit.side) * layout.PitLaneOffset(along));
    if (along > kPitBrakingFrom && along < PitLane::kWallEnd) {
      point.brake = true;
      point.brake_level = kHardestBraking;
    }
    point.skip_on_first_lap = false;
    pit.route.push_back(point);
  }
}

}  // namespace

void PlanRoutes(CircuitLayout& layout) {
  const int count = int(std::round(layout.track.length / kWaypointSpacing));
  const float step = layout.track.length / float(count);
  for (int i = 1; i <= count; ++i) layout.route.push_back({layout.track.Point(float(i) * step, 0), float(i) * step});
  MarkBraking(layout, layout.route, step);
  PlanPitRoute(layout, step);
}

}  // namespace pelvanto
