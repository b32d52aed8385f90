/*
 * Turns the polygon of a circuit file into a closed, evenly sampled centreline, and answers where
 * a distance or a point of the map lies on it. TraceTrack rounds the corners, resamples the line,
 * derives direction and curvature from the map positions, then eases the heights and banks the
 * road. Checks between these steps throw a CircuitError, which names the nearest point of the file
 * where one place is at fault. Lengths are measured on the map, so climbs add nothing to them.
 * Walls stay at zero here, so Locate's beyond_wall depends on their being filled in first.
 */
#include "art/circuit/track.hpp"

#include <fmt/core.h>

namespace pelvanto {
namespace {

// The lap gets int(length / 5) samples, so the true step differs a little from this; sums over
// samples need Track::spacing().
constexpr float kSampleSpacing = 5;
constexpr float kTransitionLength = 8;  // Blur that eases a straight into an arc.
constexpr float kDefaultRadius = 150;
constexpr float kDefaultTangent = 60;  // Points closer than twice this make one continuous curve.

constexpr float kShortestLap = 1500, kLongestLap = 12000;
constexpr float kTightestRadius = 55;  // Nobody brakes below 40 m/s.
constexpr float kSteepestGradient = 0.15f;
constexpr float kTightestCrest = 1700;  // Vertical radius that leaves the wheels half their load at top speed.
constexpr float kLeastGap = 24;         // Between the edges of two stretches: two walls and their verges.
constexpr float kSteepestBank = 0.5f;   // Of the ground between two stretches.

constexpr float kLevelFrom = -260, kLevelTo = 110;  // Cars have no handbrake: the grid and the boxes are level.
constexpr float kGridLength = 200, kGridTolerance = 1.5f;
constexpr float kPitsFrom = -320, kPitsTo = 200, kPitsTightestRadius = 250;
// Corners this tight or tighter get the file's whole banking; one of 500 m gets half.
constexpr float kFullBankRadius = 250;

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Looks up the file's point nearest on the map, since samples do not match the file's points one
// to one. The index in the message counts from zero.
[[noreturn]] void RefuseAt(const CircuitFile& file, const Vec3& where, std::string_view reason) {
  const auto nearest = std::ranges::min_element(file.centreline, {}, [&](const CentrelinePoint& point) {
    return glm::distance(OnMap(point.position), OnMap(where));
  });
  throw CircuitError(
      file.name,
      fmt::format("near centreline[{}], at x {:.0f}, z {:.0f}", nearest - file.centreline.begin(), where.x, where.z),
      reason);
}

/// A corner of the polygon and the arc that rounds it.
struct Corner {
  Vec3 position;
  // Zero when the file asks for none; FitArcs then chooses the tangent.
  float radius = 0;
  Vec3 in{}, out{};   // Along its two sides, one metre on the map.
  float side = 0;     // To the next corner.
  float turn = 0;     // Radians, unsigned.
  float tangent = 0;  // From the corner to either end of the arc.
};

// Each point is compared with the last one kept, so of several within 10 cm the first stays, with
// its radius.
std::vector<Corner> FindCorners(const CircuitFile& file) {
  const auto apart = [](const Vec3& a, const Vec3& b) { return glm::distance(OnMap(a), OnMap(b)); };
  constexpr float kSamePoint = 0.1f;
  std::vector<Corner> corners;
  for (const CentrelinePoint& point : file.centreline) {
    if (corners.empty() || apart(point.position, corners.back().position) > kSamePoint) {
      corners.push_back({point.position, point.radius});
    }
  }
  while (corners.size() > 1 && apart(corners.back().position, corners[0].position) <= kSamePoint) corners.pop_back();
  if (corners.size() < 3) throw CircuitError(file.name, "centreline", "too few distinct points");

  for (std::size_t i = 0; i < corners.size(); ++i) {
    Corner &corner = corners[i], &next = corners[(i + 1) % corners.size()];
    // Above zero, because neighbours within 10 cm are gone, the last against the first included.
    // The division below relies on it.
    corner.side = apart(corner.position, next.position);
    corner.out = next.in = (next.position - corner.position) / corner.side;
  }
  for (Corner& corner : corners) {
    const Vec2 in = OnMap(corner.in), out = OnMap(corner.out);
    // A full reversal would make tan(turn / 2) in FitArcs endless; at 0.99 pi it stays near 64.
    corner.turn = std::min(std::abs(std::atan2(Cross(in, out), glm::dot(in, out))), 0.99f * kPi);
  }
  return corners;
}

/// Gives every arc the room it asks for, or its share of a side that is too short for both its arcs.
void FitArcs(std::vector<Corner>& corners) {
  constexpr float kNoTurn = 0.002f;
  std::vector<float> wanted;
  for (Corner& corner : corners) {
    // An arc of radius r touches both sides r * tan(turn / 2) from the corner. At 90 degrees that
    // is r itself, so the default is 150 m; at 20 degrees it would be 26 m, and the least of 60 m
    // wins.
    const float per_radius = std::tan(corner.turn / 2);
    const float unasked = corner.turn < kNoTurn ? 0 : std::max(kDefaultRadius * per_radius, kDefaultTangent);
    corner.tangent = corner.radius > 0 ? corner.radius * per_radius : unasked;
    wanted.push_back(corner.tangent);
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::size_t next = (i + 1) % corners.size();
    if (wanted[i] + wanted[next] <= corners[i].side) continue;
    // Wishes of 150 and 60 m on a side of 140 m are cut by a third, to 100 and 40. Shares are
    // taken from the original wishes and the smaller result stays, so the order of the sides does
    // not matter. A shortened arc is also tighter, which CheckCorners may then refuse.
    const float share = corners[i].side / (wanted[i] + wanted[next]);
    for (std::size_t end : {i, next}) corners[end].tangent = std::min(corners[end].tangent, wanted[end] * share);
  }
}

/// The rounded polygon as a fine closed line that begins in the middle of the first corner.
std::vector<Vec3> RoundCorners(const std::vector<Corner>& corners) {
  constexpr int kHalfArcSteps = 24;
  std::vector<Vec3> line;
  for (const Corner& corner : corners) {
    const Vec3 from = corner.position - corner.in * corner.tangent, to = corner.position + corner.out * corner.tangent;
    for (int step = 0; step <= 2 * kHalfArcSteps; ++step) {
      // A rational quadratic with this middle weight is a circular arc.
      const float t = float(step) / (2 * kHalfArcSteps);
      const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * std::cos(corner.turn / 2), c = t * t;
      line.push_back((from * a + corner.position * b + to * c) / (a + b + c));
    }
  }
  // Each corner adds 49 points, the 25th being the middle of its arc. Moving 24 to the end puts
  // the first corner's middle at distance 0, the start line.
  std::rotate(line.begin(), line.begin() + kHalfArcSteps, line.end());
  return line;
}

float LoopLength(const std::vector<Vec3>& line) {
  double length = 0;
  for (std::size_t i = 0; i < line.size(); ++i)
    length += glm::distance(OnMap(line[i]), OnMap(line[(i + 1) % line.size()]));
  return float(length);
}

std::vector<Vec3> Resample(const std::vector<Vec3>& line, int count) {
  const double step = double(LoopLength(line)) / count;
  std::vector<Vec3> points;
  double start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Vec3 &from = line[i], &to = line[(i + 1) % line.size()];
    const double length = glm::distance(OnMap(from), OnMap(to));
    // Point k lies k steps along the line. Corners without a turn leave stretches of no length;
    // the strict comparison passes over them, so the division below does not meet zero.
    while (int(points.size()) < count && double(points.size()) * step < start + length) {
      points.push_back(Lerp(from, to, float((double(points.size()) * step - start) / length)));
    }
    start += length;
  }
  return points;
}

void FindDirections(Track& track) {
  for (int i = 0; i < track.count(); ++i) {
    const Vec2 in = OnMap(track[i].position - track[i - 1].position),
               out = OnMap(track[i + 1].position - track[i].position);
    // Heading along +z gives a right of +x. Curvature is the angle turned at the sample over the
    // spacing: 0.05 rad in 5 m is 0.01, a radius of 100 m. Both use the map alone, so EaseHeights
    // does not make them stale.
    track.samples[i].right = Normalized({in.y + out.y, 0, -in.x - out.x});
    track.samples[i].curvature = -std::atan2(Cross(in, out), glm::dot(in, out)) / track.spacing();
  }
}

/// 0 along the grid and the boxes, rising to 1 over `fade` metres.
float AwayFromStart(const Track& track, int index, float fade) {
  const float along = track.FromStart(float(index) * track.spacing());
  // The larger term is the distance outside the level stretch, and negative within it. At 270 m
  // with a fade of 320 it is 160, halfway up.
  return SmoothStep(0, fade, std::max(kLevelFrom - along, along - kLevelTo));
}

/// Eases the heights until no crest or dip would throw a car.
void EaseHeights(const CircuitFile& file, Track& track) {
  constexpr int kMostPasses = 12;
  constexpr float kBlur = 40, kLevelFade = 320;
  std::vector<float> heights;
  for (const TrackSample& sample : track.samples) heights.push_back(sample.position.y);
  const float start_height = heights[0];

  for (int pass = 1;; ++pass) {
    // Each pass blurs the result of the last, so the smoothing grows until the road passes.
    // Levelling is applied afresh to a copy; done before the blur, it would let slopes seep back
    // into the grid.
    heights = SmoothLoop(heights, kBlur / track.spacing());
    for (int i = 0; i < track.count(); ++i) {
      track.samples[i].position.y = Lerp(start_height, heights[i], AwayFromStart(track, i, kLevelFade));
    }
    const auto too_sharp = [&](int i) {
      // At a spacing of 5 m, a step may rise 0.75 m, and may differ from the step before by 25 /
      // 1700, about 15 mm. The second limit is the vertical radius, spacing squared over that
      // difference.
      const float rise = track[i + 1].position.y - track[i].position.y,
                  before = track[i].position.y - track[i - 1].position.y;
      return std::abs(rise) > kSteepestGradient * track.spacing() ||
             std::abs(rise - before) * kTightestCrest > track.spacing() * track.spacing();
    };
    int fault = 0;
    while (fault < track.count() && !too_sharp(fault)) ++fault;
    if (fault == track.count()) return;
    if (pass == kMostPasses) RefuseAt(file, track[fault].position, "the road climbs or falls too steeply");
  }
}

void Bank(const CircuitFile& file, Track& track) {
  constexpr float kBlur = 45, kLevelFade = 120;
  const float slope = std::tan(file.banking * kDegToRad);
  std::vector<float> banks;
  for (const TrackSample& sample : track.samples) {
    // Negative in a right-hander, so that the right, inner edge is the lower one.
    banks.push_back(-slope * std::clamp(sample.curvature * kFullBankRadius, -1.0f, 1.0f));
  }
  banks = SmoothLoop(banks, kBlur / track.spacing());
  for (int i = 0; i < track.count(); ++i) track.samples[i].bank = banks[i] * AwayFromStart(track, i, kLevelFade);
}

void CheckNoCrossing(const CircuitFile& file, const Track& track) {
  for (int i = 0; i < track.count(); ++i) {
    const Vec2 a = OnMap(track[i].position), ab = OnMap(track[i + 1].position) - a;
    // Neighbouring segments share a point and would count as crossing. That rules out i + 1, and
    // for the first segment also the last of the lap.
    for (int j = i + 2; j < track.count() - (i == 0); ++j) {
      const Vec2 c = OnMap(track[j].position), cd = OnMap(track[j + 1].position) - c;
      // Two steps of about 5 m cannot meet if they begin more than 10 m apart. Heights are
      // ignored, so a bridge over the road is refused too.
      if (glm::dot(c - a, c - a) > 4 * kSampleSpacing * kSampleSpacing) continue;
      if ((Cross(ab, c - a) > 0) != (Cross(ab, c + cd - a) > 0) &&
          (Cross(cd, a - c) > 0) != (Cross(cd, a + ab - c) > 0)) {
        RefuseAt(file, track[i].position, "the road crosses itself");
      }
    }
  }
}

void CheckCorners(const CircuitFile& file, const Track& track) {
  const TrackSample& tightest = *std::ranges::max_element(
      track.samples, {}, [](const TrackSample& sample) { return std::abs(sample.curvature); });
  if (std::abs(tightest.curvature) * kTightestRadius > 1) {
    RefuseAt(file, tightest.position,
             fmt::format("the corner is too tight: its radius is {:.0f} m and the least is {} m",
                         1 / std::abs(tightest.curvature), kTightestRadius));
  }
}

void CheckClearance(const CircuitFile& file, const Track& track) {
  // Half the circle of the tightest corner, 34 samples at 5 m. Places nearer than that along the
  // lap may belong to one hairpin; the upper bound on j spares those that are near across the
  // start line.
  const int neighbours = int(kPi * kTightestRadius / track.spacing());
  for (int i = 0; i < track.count(); ++i) {
    for (int j = i + neighbours; j < std::min(track.count(), track.count() + i - neighbours); ++j) {
      const Vec3 apart = track.samples[j].position - track.samples[i].position;
      const float gap = glm::length(OnMap(apart)) - 2 * track.half_width;
      // A height difference of 5 m needs 10 m more for the slope, 34 m in all.
      if (gap < kLeastGap + std::abs(apart.y) / kSteepestBank) {
        RefuseAt(file, track[i].position, "the road runs too close to another part of itself");
      }
    }
  }
}

void CheckStartStraight(const CircuitFile& file, const Track& track) {
  for (float along = kPitsFrom; along <= kPitsTo; along += track.spacing()) {
    const TrackSample sample = track.At(along);
    const bool on_grid = along > -kGridLength && along < 0;
    // Measured from the straight line through the start. A steady curve strays 200 * 200 / 2r over
    // the grid, so 1.5 m allows only radii above some 13 km, far stricter than the curvature limit
    // for the pits.
    const float off_line = std::abs(glm::dot(sample.position - track[0].position, track[0].right));
    if (std::abs(sample.curvature) * kPitsTightestRadius > 1 || (on_grid && off_line > kGridTolerance)) {
      RefuseAt(file, sample.position,
               fmt::format("the grid and the pits need a straight from {} m before the first point to {} m after it",
                           -kPitsFrom, kPitsTo));
    }
  }
}

}  // namespace

TrackSample Track::At(float distance) const {
  // On a lap of 4000 m with 800 samples, -2 becomes 3998 and 799.6 steps: six tenths of the way
  // from sample 799 to sample 0, as the index wraps.
  const float steps = Repeat(distance, length) / spacing();
  const TrackSample &from = (*this)[int(steps)], &to = (*this)[int(steps) + 1];
  const float t = steps - std::floor(steps);
  return {Lerp(from.position, to.position, t),
          Normalized(Lerp(from.right, to.right, t)),
          Lerp(from.curvature, to.curvature, t),
          Lerp(from.bank, to.bank, t),
          {Lerp(from.wall[0], to.wall[0], t), Lerp(from.wall[1], to.wall[1], t)}};
}

Vec3 Track::Point(float distance, float lateral) const {
  const TrackSample sample = At(distance);
  // The clamp holds the height of the road's edge beyond it: with a half width of 6 and a bank of
  // -0.1, a point 10 m to the right lies 0.6 m down.
  return sample.position + sample.right * lateral + kUp * (sample.bank * std::clamp(lateral, -half_width, half_width));
}

Pose Track::PoseAt(float distance, float lateral) const {
  return {Point(distance, lateral), LookRotation(At(distance).forward())};
}

Track::Place Track::Locate(const Vec2& point) const {
  constexpr int kStride = 6;
  int nearest = 0;
  float least = kInfinity;
  const auto consider = [&](int index, const TrackSample& sample) {
    const Vec2 offset = point - OnMap(sample.position);
    if (const float squared = glm::dot(offset, offset); squared < least) least = squared, nearest = index;
  };
  // A coarse search finds the neighbourhood, and a fine one looks at each sample around it. `last`
  // is fixed beforehand because `nearest` moves during the second loop, where it may also leave 0
  // to count - 1; the index and Repeat wrap it.
  for (int i = 0; i < count(); i += kStride) consider(i, samples[i]);
  for (int i = nearest - kStride, last = nearest + kStride; i <= last; ++i) consider(i, (*this)[i]);

  const TrackSample& sample = (*this)[nearest];
  const Vec2 offset = point - OnMap(sample.position);
  const float lateral = glm::dot(offset, OnMap(sample.right));
  const float along = std::clamp(glm::dot(offset, OnMap(sample.forward())), -spacing() / 2, spacing() / 2);
  return {Repeat(float(nearest) * spacing() + along, length), lateral,
          std::abs(lateral) - sample.wall[lateral < 0 ? kLeftSide : kRightSide]};
}

Track TraceTrack(const CircuitFile& file) {
  std::vector<Corner> corners = FindCorners(file);
  FitArcs(corners);
  const std::vector<Vec3> rounded = RoundCorners(corners);
  const float length = LoopLength(rounded);
  if (length < kShortestLap || length > kLongestLap) {
    throw CircuitError(
        file.name, "centreline",
        fmt::format("the lap is {:.0f} m long, and must be {} to {} m", length, kShortestLap, kLongestLap));
  }
  const int count = int(length / kSampleSpacing);
  // The blur eases the curvature into the arcs but draws the line inwards at corners, which upsets
  // the spacing; the second resampling evens it out again.
  const std::vector<Vec3> points =
      Resample(SmoothLoop(Resample(rounded, count), kTransitionLength / kSampleSpacing), count);

  Track track;
  track.length = LoopLength(points);
  track.half_width = file.width / 2;
  for (const Vec3& point : points) track.samples.push_back({.position = point, .right = kRight});
  FindDirections(track);

  // A crossing is looked for before clearance, which would refuse it with a vaguer reason.
  // Clearance depends on height differences, so it must follow EaseHeights.
  CheckNoCrossing(file, track);
  CheckCorners(file, track);
  EaseHeights(file, track);
  CheckClearance(file, track);
  CheckStartStraight(file, track);
  Bank(file, track);
  return track;
}

}  // namespace pelvanto
