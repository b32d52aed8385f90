/*
 * Turns a circuit file into a layout ready to race. LayOutCircuit traces the road, picks the pit
 * side, sets the walls, the grid and boxes and the checkpoints, then plans the routes. The steps
 * fill one CircuitLayout and lean on what earlier ones wrote: the walls need the pit side, and the
 * checkpoint gates need the walls. Sideways positions on the track are signed, right positive,
 * while wall and asphalt distances are plain lengths from the centreline.
 */
#include "art/circuit/circuit_layout.hpp"

#include "art/circuit/route_plan.hpp"

namespace pelvanto {
namespace {

constexpr float kPoleDistance = -8, kGridRowSpacing = 8, kGridLateral = 3.5f;

// From the asphalt to the wall.
constexpr float kCloseMargin = 3;
constexpr float kOpenMargin = 9;
constexpr float kCornerRunOff = 20;  // More, outside the slowest corners.
constexpr float kOvalInfield = 14;
constexpr float kWallTaper = 0.2f;  // The most that a wall closes in for each metre.

constexpr float kPitHalfLane = 4.5f;
constexpr float kPaddockDepth = 22;

/// The side that the lap encloses.
Side Infield(const Track& track) {
  float turn = 0;
  for (const TrackSample& sample : track.samples) turn += sample.curvature;
  return turn > 0 ? kRightSide : kLeftSide;
}

/// How far one can go sideways from a sample before another part of the road is nearer.
float RoomBeside(const Track& track, int index, Side side) {
  const TrackSample& here = track[index];
  float room = kInfinity;
  for (const TrackSample& other : track.samples) {
    const Vec2 offset = OnMap(other.position - here.position);
    const float across = glm::dot(offset, OnMap(here.right)) * Sign(side);
    // This is the radius of the circle that touches the road here and passes through the other
    // sample, so its centre is equally near to both. A parallel stretch 40 m abeam gives 1600 / 80
    // = 20, half the gap. The test skips samples level with or behind the road's line, and with
    // them a zero divisor.
    if (across > 1) room = std::min(room, glm::dot(offset, offset) / (2 * across));
  }
  return room;
}

/// 0..1: how likely a car that misses a corner is to leave the road here.
float RunOffNeed(const Track& track, float distance, Side side) {
  constexpr float kSlowCorner = 90, kBefore = 20, kAfter = 70;
  float need = 0;
  for (float along = distance - kAfter; along < distance + kBefore; along += track.spacing()) {
    // The minus sign picks the outside of the bend. The window reaches further back than ahead
    // because a car runs wide after the turn. A radius of 90 m or less gives the full need of 1,
    // and 180 m gives 0.5.
    need = std::max(need, -Sign(side) * track.At(along).curvature * kSlowCorner);
  }
  return Clamp01(need);
}

// The order of the tests matters: a tunnel also counts as walled, so it is asked about first to
// keep its 3 m. Other walled stretches get 3 to 6 m, the pit area 6 and open road 9 to 29.
float WantedMargin(const CircuitLayout& layout, float distance, Side side) {
  const float along = layout.track.FromStart(distance);
  const bool by_pits = along > PitLane::kWallStart - 40 && along < PitLane::kWallEnd + 20;
  if (layout.file.setting == Setting::kOval) return side == layout.pit.side && !by_pits ? kOvalInfield : kCloseMargin;
  if (layout.InTunnel(distance)) return kCloseMargin;
  const float need = RunOffNeed(layout.track, distance, side);
  if (layout.Walled(distance)) return kCloseMargin + need * kCloseMargin;
  return by_pits ? 2 * kCloseMargin : kOpenMargin + need * kCornerRunOff;
}

void PlaceWall(CircuitLayout& layout, Side side) {
  constexpr float kUsableRoom = 0.75f, kBlur = 12;
  Track& track = layout.track;
  const int count = track.count();
  std::vector<float> offsets;
  for (int i = 0; i < count; ++i) {
    const float distance = float(i) * track.spacing();
    const float room = std::max(RoomBeside(track, i, side) * kUsableRoom, track.half_width + kCloseMargin);
    offsets.push_back(std::min(track.half_width + WantedMargin(layout, distance, side), room));
  }
  const float step = kWallTaper * track.spacing();
  // Two laps, so that a narrow spot near the end of the loop also limits the walls past the start
  // line. Going from 29 m of margin to 9 takes 20 / 0.2 = 100 m. The second loop does the same
  // against the direction of travel.
  for (int i = 0; i < 2 * count; ++i)
    offsets[(i + 1) % count] = std::min(offsets[(i + 1) % count], offsets[i % count] + step);
  for (int i = 2 * count; i > 0; --i)
    offsets[(i - 1) % count] = std::min(offsets[(i - 1) % count], offsets[i % count] + step);
  offsets = SmoothLoop(offsets, kBlur / track.spacing());

  for (int i = 0; i < count; ++i) {
    const float asphalt = layout.AsphaltEdge(float(i) * track.spacing(), side);
    // The verge narrows to nothing in front of the garages.
    const float verge = std::min(kCloseMargin, track.half_width + PitLane::kGarageOffset - asphalt);
    // Taken last, so that the smoothing cannot leave the wall standing on the asphalt.
    track.samples[i].wall[side] = std::max(offsets[i], asphalt + verge);
  }
}

/// The infield, or the outside when another part of the road is in the way there.
Side ChoosePitSide(const CircuitFile& file, const Track& track) {
  const auto has_room = [&](Side side) {
    for (float along = PitLane::kWallStart - 60; along < PitLane::kWallEnd + 60; along += track.spacing()) {
      // Negative before the start line, so this relies on Track's indexing to accept such values.
      const int index = int(std::round(along / track.spacing()));
      if (RoomBeside(track, index, side) < track.half_width + PitLane::kGarageOffset + kPaddockDepth) return false;
    }
    return true;
  };
  for (Side side : {Infield(track), Opposite(Infield(track))}) {
    if (has_room(side)) return side;
  }
  throw CircuitError(file.name, "centreline[0]", "there is no room for the pits on either side of the start line");
}

Gate GateBetween(const Track& track, float distance, float one_side, float other_side) {
  // The sides are signed offsets in either order: -10 and 14 give a gate 24 wide, centred 2 to the
  // right.
  return {track.PoseAt(distance, (one_side + other_side) / 2), std::abs(one_side - other_side)};
}

void PlaceGridAndBoxes(CircuitLayout& layout) {
  const Track& track = layout.track;
  const auto beside_road = [&](float offset) { return Sign(layout.pit.side) * (track.half_width + offset); };
  for (int slot = 0; slot < kGridSlots; ++slot) {
    layout.grid[slot] =
        track.PoseAt(kPoleDistance - float(slot) * kGridRowSpacing, slot % 2 ? kGridLateral : -kGridLateral);
    // A grid slot above, but a roster index here. Index 0 stops at -200 + 11 * 13 = -57, index 1
    // at -200, and index 21 at 73, still short of the pit wall's end at 100.
    const float box = PitLane::BoxDistance(slot);
    layout.pit.boxes[slot] = {
        track.PoseAt(box, beside_road(PitLane::kBoxOffset)),
        GateBetween(track, box, beside_road(PitLane::kWallOffset + 1), beside_road(PitLane::kGarageOffset))};
  }
}

void PlaceCheckpoints(CircuitLayout& layout) {
  for (int i = 0; i < kCheckpoints; ++i) {
    const float distance = layout.track.length * float(i) / kCheckpoints;
    const TrackSample sample = layout.track.At(distance);
    layout.checkpoints[i] = GateBetween(layout.track, distance, -sample.wall[kLeftSide], sample.wall[kRightSide]);
  }
}

}  // namespace

float CircuitLayout::PitLaneOffset(float distance) const {
  constexpr float kMergeInset = 2, kMergeLength = 40;
  const float along = track.FromStart(distance);
  const float lane = track.half_width + PitLane::kLaneOffset, edge = track.half_width - kMergeInset;
  if (along < 0) return lane * SmoothStep(PitLane::kEntry, PitLane::kWallStart, along);
  if (along < PitLane::kMerge) return Lerp(lane, edge, SmoothStep(PitLane::kWallEnd, PitLane::kMerge, along));
  // The limits are given in reverse, so the factor falls from 1 at 240 to 0 at 290. At the merge
  // it is still 1, which joins the branch above without a jump.
  return edge * SmoothStep(PitLane::kExit, PitLane::kMerge + kMergeLength, along);
}

float CircuitLayout::AsphaltEdge(float distance, Side side) const {
  constexpr float kApronTaper = 35;
  if (side != pit.side) return track.half_width;
  const float along = track.FromStart(distance);
  // Negative from -220 to 95, where the asphalt reaches the garages; outside that it narrows to
  // the lane's edge within 35 m.
  const float off_apron = std::max(PitLane::kWallStart + 15 - along, along - PitLane::kWallEnd + 5);
  const float lane_edge = std::max(track.half_width, PitLaneOffset(distance) + kPitHalfLane);
  return Lerp(track.half_width + PitLane::kGarageOffset, lane_edge, SmoothStep(0, kApronTaper, off_apron));
}

bool CircuitLayout::Walled(float distance) const {
  return file.setting == Setting::kStreet || InTunnel(distance) ||
         file.walled.Contains(Repeat(distance / track.length, 1));
}

CircuitLayout LayOutCircuit(CircuitFile file) {
  CircuitLayout layout;
  layout.track = TraceTrack(file);
  // Has to read the file before it is moved into the layout below.
  layout.pit.side = ChoosePitSide(file, layout.track);
  layout.file = std::move(file);
  for (Side side : kSides) PlaceWall(layout, side);
  PlaceGridAndBoxes(layout);
  PlaceCheckpoints(layout);
  PlanRoutes(layout);
  return layout;
}

}  // namespace pelvanto
