/*
 * Builds what stands along the lap: tunnel, stands, bridges, fences, corner signs, camera cranes,
 * floodlights, marshal posts and hoardings. BuildTrackside finds the slow corners once, those
 * after the longest straights first, and hands them to the builders, which place things by
 * distance and by metres behind the wall, so the track's walls must be known. Geometry goes into
 * the site's shared batches, while moving props, boards, hoardings and crowds are left in its
 * lists. The order matters: ground is claimed first come, first served, and the fences look up the
 * crowds that the stands leave behind.
 */
#include "art/circuit/trackside.hpp"

#include "art/circuit/buildings.hpp"
#include "art/circuit/circuit_textures.hpp"
#include "art/circuit/ground.hpp"

namespace pelvanto {
namespace {

using enum Finish;

constexpr Color kTimber = Color::Hex(0x9A6C42);
// Metres, but for the rake, which is the rise for each metre of depth. A stand 10 m deep tops out
// at 2.8 + 6.2 = 9 m.
constexpr float kStandBay = 14, kStandSetback = 4.5f, kStandRake = 0.62f, kStandFront = 2.8f;

/// A corner that takes braking for.
struct SlowCorner {
  // Distance of the first sample tighter than 160 m in radius.
  float turn_in;
  Side outside;
  float approach;  // Metres of nearly straight road before it.
};

/// The ones at the end of the longest straights first.
std::vector<SlowCorner> FindSlowCorners(const Track& track) {
  // Anything wider counts as straight and adds to the approach. The first tighter sample records
  // the corner and resets the approach to zero, so the rest of the same bend records nothing.
  // Counting begins at the start line.
  constexpr float kSlowRadius = 160;
  std::vector<SlowCorner> corners;
  float approach = 0;
  for (int i = 0; i < track.count(); ++i) {
    if (std::abs(track[i].curvature) * kSlowRadius < 1) {
      approach += track.spacing();
    } else if (approach > 0) {
      corners.push_back({float(i) * track.spacing(), track[i].curvature > 0 ? kLeftSide : kRightSide, approach});
      approach = 0;
    }
  }
  // Ascending `greater` puts the longest approach first, and the stable sort keeps driving order
  // among equals. Callers that stop after a few corners rely on this.
  std::ranges::stable_sort(corners, std::greater(), &SlowCorner::approach);
  return corners;
}

bool BesideGarages(const Site& site, float distance, Side side) {
  // Folded to within half a lap of the line, so that a place 20 m before it compares as -20 and
  // not as nearly a whole lap.
  const float along = site.track.FromStart(distance);
  return side == site.layout.pit.side && along > PitLane::kWallStart && along < PitLane::kWallEnd + 10;
}

void AddStandRoof(Site& site, const Sweep& sweep, float depth, float top) {
  // Each Face is seen from one side, given by the order of its points. The four go round the
  // section: inwards for the underside, up for the front, outwards for the top and down for the
  // back.
  const Vec2 back(depth, top + 3.4f), lip(1, top + 5.2f), brow = lip + Vec2(0, kStandBay / 8);
  sweep.Face(kMassive, back, lip, kChalk);
  // Two adverts to a bay of 14 m are 7 m wide each, four times the front's height of 14 / 8 = 1.75
  // m. The row is drawn once, so the whole roof shows the same one.
  sweep.Face(kAdverts, lip, brow, kWhite, AdvertRow(site.random.Int(1, kAdvertRows), 2));
  sweep.Face(kMassive, brow, {depth, brow.y}, kConcrete);
  sweep.Face(kMassive, {depth, brow.y}, back, site.look.accent);
  CrownRoof(site, sweep, brow, depth - brow.x);
  for (const Pose& end : {sweep.frames().front(), sweep.frames().back()}) {
    site.Sculpt(kMassive, end)
        .Sheet({{0, back.y, depth}, {0, lip.y, lip.x}, {0, brow.y, brow.x}, {0, brow.y, depth}}, site.look.accent);
  }
  for (const Pose& frame : sweep.frames()) {
    const Sculptor steel = site.Sculpt(kMassive, frame);
    steel.Beam({0, top, depth}, {0, back.y, depth}, 0.5f, kSteel);
    steel.Beam({0, top + 1, depth}, {0, lip.y - 0.4f, depth * 0.25f}, 0.35f, kSteel);
  }
}

/// Files of spectators that face along the track. Drivers see a stand edge on, where its slope alone would be a blur.
void AddSpectatorFiles(Site& site, const Sweep& sweep, Finish crowd, float depth, float top) {
  constexpr float kFilesPerBay = 4, kRows = 16, kHeight = 1.15f;
  const std::vector<Pose>& frames = sweep.frames();
  for (std::size_t bay = 0; bay + 1 < frames.size(); ++bay) {
    // Files stand at 1/8, 3/8, 5/8 and 7/8 of the bay, clear of the frames, so that neighbouring
    // bays keep an even spacing.
    for (float file = 0.5f; file < kFilesPerBay; ++file) {
      const auto at = [&](float out, float up) {
        return Lerp(Within(frames[bay], {0, up, out}), Within(frames[bay + 1], {0, up, out}), file / kFilesPerBay);
      };
      const float row = float(site.random.Int(0, int(kRows))), shift = site.random.Value();
      // One of the picture's 16 rows, slid by a random amount so that files differ. Its u advances
      // one repeat in 14 m, as on the slope, which keeps the people the same width.
      const UvRect uv{{shift, row / kRows}, {shift + depth / kStandBay, (row + 1) / kRows}};
      const Vec3 low = at(0.2f, kStandFront - 0.1f), high = at(depth, top - 0.1f), rise = kUp * kHeight;
      MeshData& mesh = site.MeshFor(crowd, low);
      const Sculptor people(mesh);
      // The same card twice with its corners in opposite order, so that it is seen from both
      // directions along the track.
      people.Quad({low, low + rise, high + rise, high}, kWhite, uv);
      people.Quad({high, high + rise, low + rise, low}, kWhite, uv);
      // Lit like the slope, so that the two read as one crowd.
      for (Vertex& vertex : std::span(mesh.vertices).last(8))
        vertex.normal = frames[bay].rotation * Normalized({0, 1, -kStandRake});
    }
  }
}

void AddStand(Site& site, Side side, float from, float to, float depth, bool roofed) {
  const Sweep sweep(site, side, from, to, kStandBay,
                    [&](float distance) { return site.BehindWall(distance, side, kStandSetback); });
  // All frames are tested before anything is drawn, so a stand is built whole or not at all. Its
  // back must lie a full depth beyond the nearest wall, which also catches another stretch of road
  // behind it. The end frames may touch claimed ground, so that stands can adjoin.
  for (const Pose& frame : sweep.frames()) {
    const Vec2 back = OnMap(Within(frame, {0, 0, depth}));
    if (site.track.Locate(back).beyond_wall < depth || site.landscape.UnderWater(back)) return;
    const bool at_end = &frame == &sweep.frames().front() || &frame == &sweep.frames().back();
    if (!at_end && site.IsClaimed(back, 1)) return;
  }
  constexpr float kFooting = -8, kRowsDeep = 14;
  const float top = kStandFront + depth * kStandRake;
  // The faces follow the section from the front foot over the top to the back foot: rising ones
  // face the road, falling ones look away from it. The footing goes 8 m below road level, to meet
  // ground that drops away.
  sweep.Face(kMassive, {0, kFooting}, {0, kStandFront - 1}, kConcrete);
  sweep.Face(kMassive, {0, kStandFront - 1}, {0, kStandFront}, site.look.accent);
  sweep.Face(roofed ? kGrandstand : kTerrace, {0, kStandFront}, {depth, top}, kWhite, {{0, 0}, {1, depth / kRowsDeep}});
  sweep.Face(kMassive, {depth, top}, {depth, top + 1.2f}, kChalk);
  sweep.Face(kMassive, {depth, top + 1.2f}, {depth, top - 2}, site.look.accent);
  sweep.Face(kMassive, {depth, top - 2}, {depth, kFooting}, kConcrete);
  for (const Pose& end : {sweep.frames().front(), sweep.frames().back()}) {
    const Sculptor flank = site.Sculpt(kMassive, end);
    flank.Sheet({{0, kFooting, 0}, {0, kStandFront, 0}, {0, top, depth}, {0, kFooting, depth}}, kConcrete);
    flank.Beam({0, kStandFront + 0.3f, 0}, {0, top + 0.3f, depth}, 0.9f, site.look.accent);
  }
  AddSpectatorFiles(site, sweep, roofed ? kGrandstand : kTerrace, depth, top);
  if (roofed && site.look.roof != Roof::kOpen) {
    AddStandRoof(site, sweep, depth, top);
  } else {
    // Also taken by a roofed stand where the circuit's look has open roofs; it keeps the
    // grandstand finish but flies flags from every second frame.
    for (std::size_t i = 0; i < sweep.frames().size(); i += 2) AddFlag(site, sweep.frames()[i], {0, top, depth}, 7);
  }
  // For a depth of 10 m the circle is centred 3 m out with a radius of 8, covering from 5 m in
  // front of the stand to 1 m behind it.
  for (const Pose& frame : sweep.frames()) site.Claim(OnMap(Within(frame, {0, 0, depth / 2 - 2})), depth / 2 + 3);
  // One point in the middle of the crowd, which FenceWalls measures its distances from.
  site.crowds.push_back(Within(sweep.frames()[sweep.frames().size() / 2], {0, top / 2, depth / 2}));
}

void BuildStands(Site& site, const std::vector<SlowCorner>& corners) {
  // Eight bays make 112 m, and the gap of 12 m brings the pitch to 124 m.
  constexpr float kLength = 8 * kStandBay, kPitch = kLength + 12;
  const Side facing_pits = Opposite(site.layout.pit.side);
  const float depth = site.look.stand_depth;
  if (site.layout.file.setting == Setting::kOval) {
    // Starts at -248 and stops while a whole stand still fits before the first one comes round
    // again. On a lap of 4000 m the last runs from 3596 to 3708, short of 3752. The three that
    // begin at -248, -124 and 0 are roofed.
    for (float from = -2 * kPitch; from < site.track.length - 2 * kPitch - kLength; from += kPitch) {
      AddStand(site, facing_pits, from, from + kLength, depth, from < kPitch);
    }
  } else {
    // The tall stands end short of the line, which leaves the grid a view of the country.
    constexpr float kTerraceFrom = -110, kTerraceDepth = 6;
    AddStand(site, facing_pits, kTerraceFrom, kTerraceFrom + kLength, kTerraceDepth, false);
    // These run from -234 to -122 and from -358 to -246, behind the terrace that covers -110 to 2.
    for (const float before : {1, 2}) {
      AddStand(site, facing_pits, kTerraceFrom - before * kPitch, kTerraceFrom - before * kPitch + kLength, depth + 4,
               true);
    }
  }

  for (int i = 0; i < std::min(site.look.corner_stands, int(corners.size())); ++i) {
    const auto& [turn_in, outside, approach] = corners[i];
    if (site.layout.InTunnel(turn_in - 60) || site.layout.InTunnel(turn_in + 60)) continue;
    AddStand(site, outside, turn_in + 15, turn_in + 85, depth, i % 2 == 0);
    // The 90 m before the corner become six bays of 15 m, as Sweep rounds 90 / 14 to whole steps.
    // This stand is shallower and has no roof.
    AddStand(site, outside, turn_in - 130, turn_in - 40, depth * 0.7f, false);
  }
}

void FenceWalls(Site& site) {
  constexpr float kPanel = 6, kCrowdReach = 130;
  // Rounded down to a whole number of panels and stretched to fit: 4000 m give 666 of about 6.006
  // m, so the last one ends on the start line.
  const int panels = int(site.track.length / kPanel);
  const float step = site.track.length / float(panels);
  for (Side side : kSides) {
    const auto on_wall = [&](float distance) { return site.BehindWall(distance, side, kWallThickness * 0.7f); };
    const auto wanted = [&](int panel) {
      const float distance = float(panel) * step;
      // One past the last panel is never wanted, which ends a run there without a further test in
      // the loop below.
      if (panel == panels || site.layout.InTunnel(distance) || BesideGarages(site, distance, side)) return false;
      const Vec3 here = on_wall(distance).position;
      // Sign makes the product negative on the outside. In a right-hander of 200 m the left side
      // gives 0.005 * -1, beyond the limit; bends wider than 333 m do not count.
      const bool outside = site.track.At(distance).curvature * Sign(side) < -0.003f;
      return site.layout.Walled(distance) || outside || std::ranges::any_of(site.crowds, [&](const Vec3& crowd) {
               return glm::distance(crowd, here) < kCrowdReach;
             });
    };
    // Gathers neighbouring wanted panels into one sweep. `to` ends on the first unwanted panel, so
    // the loop's increment may step past it.
    for (int from = 0; from < panels; ++from) {
      int to = from;
      while (wanted(to)) ++to;
      if (to > from) AddFence(site, Sweep(site, side, float(from) * step, float(to) * step, step, on_wall), 0, 2.6f);
      from = to;
    }
  }
}

void SignCorner(Site& site, const SlowCorner& corner) {
  constexpr float kBoardSpacing = 50;
  const auto& [turn_in, outside, approach] = corner;
  for (int column = 0; column < 3; ++column) {
    // Columns 0, 1 and 2 stand 150, 100 and 50 m before the corner. Each needs 30 m of approach
    // more than that, so an approach of 140 m gets the last two.
    const float before = float(3 - column) * kBoardSpacing, distance = turn_in - before;
    if (before + 30 > approach || site.layout.InTunnel(distance)) continue;
    // The place comes from the wall but the rotation from the road, which turns the board square
    // to the oncoming cars instead of along the wall.
    const Pose pose{site.BehindWall(distance, outside, 1.9f).position, site.track.PoseAt(distance, 0).rotation};
    site.distance_boards.push_back({pose, column});
  }
  if (approach < 120 || site.layout.InTunnel(turn_in + 45)) return;

  // The arrows stand where a driver looks when braking. The texture's v runs along the board.
  const Pose frame = site.BehindWall(turn_in + 45, outside, 0.2f);
  const float low = kWallHeight + 0.2f, high = low + 1.8f, half = 4.5f;
  MeshData& mesh = site.MeshFor(kChevrons, frame.position);
  site.Sculpt(kChevrons, frame).Panel({0, low, 0}, {2 * half, high - low}, kWhite);
  // Only the four vertices of the panel just added, so this must come before anything else enters
  // the mesh. Five repeats over 9 m make each arrow 1.8 m long, as long as the board is high, and
  // the sign turns them to suit the side.
  for (Vertex& vertex : std::span(mesh.vertices).last(4)) vertex.uv = {vertex.uv.y, 5 * vertex.uv.x * Sign(outside)};
  site.Sculpt(kPlain, frame).Box({0, kWallHeight, 0.2f}, {2 * half + 0.4f, high + 0.2f - kWallHeight, 0.3f}, kCharcoal);
}

void BuildBridges(Site& site, const std::vector<SlowCorner>& corners) {
  constexpr float kBeforeCorner = 210, kBanner = 2.6f;
  int built = 0;
  for (const SlowCorner& corner : corners) {
    const float distance = corner.turn_in - kBeforeCorner, along = site.track.FromStart(distance);
    const bool by_pits = along > PitLane::kEntry - 40 && along < PitLane::kExit;
    // Corners come longest approach first, so the limit of four favours the longest straights.
    // Distances are folded around the start line for the comparison with the pits.
    if (corner.approach < kBeforeCorner || by_pits || site.layout.InTunnel(distance) || built == 4) continue;
    std::array<float, 2> reach = site.track.At(distance).wall;
    // The legs stand 1.6 m behind the face of each wall.
    for (float& leg : reach) leg += 1.6f;
    const float span = reach[kLeftSide] + reach[kRightSide];
    // Rows go round from 1 to kAdvertRows - 1, leaving out row 0. Adverts are about four times as
    // wide as high: a span of 30 m gives 30 / 2.6 / 4 = 2.9, rounded to 3.
    site.Sculpt(kAdverts, AddGantry(site, distance, reach, 7, kBanner))
        .Panel({}, {span, kBanner}, kWhite, AdvertRow(1 + built++ % (kAdvertRows - 1), std::round(span / kBanner / 4)));
  }
}

void AddHoarding(Site& site, float distance, Side side) {
  constexpr float kLift = 3.2f;
  Pose pose = site.BehindWall(distance, side, 12);
  // Claimed before anything is drawn, so a refused place leaves nothing behind.
  if (!site.TryClaim(OnMap(pose.position), kHoardingSize.x / 2)) return;
  pose.rotation = pose.rotation * FromEuler(0, -55 * Sign(side), 0);  // Towards the oncoming cars.
  const Sculptor frame = site.Sculpt(kMassive, pose);
  frame.Box({0, kLift - 0.2f, 0.3f}, {kHoardingSize.x + 0.4f, kHoardingSize.y + 0.4f, 0.3f}, kCharcoal);
  for (const float x : {-6, 0, 6}) frame.Beam({x, -6, 0.5f}, {x, kLift, 0.5f}, 0.35f, kSteel);
  site.hoardings.push_back({pose.position + kUp * kLift, pose.rotation});
  // The board faces -z, so this reserves a circle 12 m in front of it, which keeps later claimants
  // out of the view.
  site.Claim(OnMap(Within(pose, {0, 0, -12})), 8);
}

void AddMarshalPost(Site& site, float distance, Side side) {
  constexpr Color kOveralls = Color::Hex(0xF07818);
  const Pose pose = site.BehindWall(distance, side, 4);
  if (!site.TryClaim(OnMap(pose.position), 2)) return;
  const Sculptor post = site.Sculpt(kPlain, pose);
  // From 3 m below road level to a floor at 2.2 m. The posts, the roof at 4 m and the two figures
  // are set to that height, so they must move together.
  post.Box({0, -3, 0}, {3, 5.2f, 2.4f}, kChalk);
  post.Box({0, 4, 0}, {3.6f, 0.6f, 3}, kOveralls, {0.5f, 0.3f});
  for (const Vec2& corner : {Vec2(-1.4f, -1.1f), Vec2(1.4f, -1.1f), Vec2(-1.4f, 1.1f), Vec2(1.4f, 1.1f)}) {
    post.Beam({corner.x, 2, corner.y}, {corner.x, 4, corner.y}, 0.1f, kSteel);
  }
  for (const float x : {-0.6f, 0.5f}) {
    post.Box({x, 2.2f, -0.5f}, {0.45f, 0.7f, 0.3f}, kOveralls, {1.15f, 1});
    post.Ball({x, 3.06f, -0.5f}, 0.15f, 6, kChalk);
  }
}

void AddCameraCrane(Site& site, const SlowCorner& corner) {
  // On the inside of the bend, 11 m behind the wall. The jib reaches 8 m towards the road, so at
  // rest its tip stays 3 m behind the wall.
  const Pose pose = site.BehindWall(corner.turn_in + 20, Opposite(corner.outside), 11);
  if (!site.TryClaim(OnMap(pose.position), 4)) return;
  // A slim steel mast on a low footing, so that it reads as a crane from afar and not as a dark block.
  const Sculptor mast = site.Sculpt(kPlain, pose);
  mast.Box({0, -3, 0}, {2.4f, 3.4f, 2.4f}, kChalk.Scaled(0.8f), {0.8f, 0.8f});
  mast.Beam({0, 0, 0}, {0, 4.2f, 0}, 0.45f, kSteel);
  // The jib keeps a mesh of its own, relative to the top of the mast, because the merged batches
  // cannot move. At 0.5 radians of phase a second one swing takes about 12.6 s.
  MovingProp jib{
      .motion = MovingProp::Motion::kSwing, .pose = {pose.position + 4.0f * kUp, pose.rotation}, .speed = 0.5f};
  const Sculptor arm(jib.mesh);
  arm.Beam({0, -1, 2.5f}, {0, 3.6f, -8}, 0.3f, kSteel);
  arm.Box({0, -1.5f, 2.5f}, {0.8f, 0.9f, 0.9f}, kCharcoal);
  arm.Box({0, 2.9f, -8}, {0.5f, 0.6f, 1}, kCharcoal);
  site.moving_props.push_back(std::move(jib));
}

void AddFloodlight(Site& site, float distance, Side side) {
  constexpr float kHeight = 19;
  constexpr Vec2 kHead{3.6f, 1.8f};
  const Pose pose = site.BehindWall(distance, side, 2.2f);
  // The base reaches from -2 to 3.5 m, where the mast takes over. Unlike posts and hoardings,
  // floodlights neither ask for ground nor claim it.
  site.Sculpt(kLampBase, pose).Box({0, -2, 0}, {0.8f, 5.5f, 0.8f}, kWhite, {0.75f, 0.75f});
  site.Sculpt(kMassive, pose).Lathe({}, {{0.34f, 3.5f}, {0.2f, kHeight}}, 4, kSteel);
  // Turned a little towards the oncoming cars, so that drivers see them shine.
  const Pose head{pose.position + kUp * kHeight, pose.rotation * FromEuler(-25, -40 * Sign(side), 0)};
  site.Sculpt(kMassive, head).Box({0, -0.1f, 0}, {kHead.x + 0.2f, kHead.y + 0.2f, 0.5f}, kSteel);
  // The same panel in both finishes, so that the lamps sit in one place lit or unlit.
  for (const Finish lamps : {kLampsUnlit, kLampsLit}) site.Sculpt(lamps, head).Panel({0, 0, -0.4f}, kHead, kWhite);
  // Half a metre in front of the lamps, and 12 m high from -5, which centres it on them to within
  // 10 cm.
  site.Sculpt(kLampGlow, head).Panel({0, -5, -0.9f}, {15, 12}, Color::Hex(0xFFF2D0));
  site.floodlights.push_back(head.position);
}

void BuildTunnel(Site& site) {
  const LapRange range = site.layout.file.tunnel;
  if (range.from == range.to) return;
  // Its light is painted on, and its roof casts no shadow, so that it looks the same at every graphics level.
  constexpr Color kLining = Color::Hex(0xA08C68), kLamp = Color::Hex(0xFFF0C0);
  // The file gives the range as fractions of the lap; equal ends mean no tunnel.
  const float from = range.from * site.track.length, to = range.to * site.track.length;
  // Taken once, from the left wall at the middle of the tunnel, so that the lining keeps one width
  // along its length and on both sides.
  const float half = site.track.At((from + to) / 2).wall[kLeftSide] + 1.2f;
  for (Side side : kSides) {
    const Sweep sweep(site, side, from, to, 8, [&](float distance) { return site.Beside(distance, side, half); });
    sweep.Face(kLuminous, {0, -1}, {0, kTunnelHeight - 2}, kLining.Scaled(0.8f));
    sweep.Face(kLuminous, {0, kTunnelHeight - 2}, {-2.5f, kTunnelHeight}, kLining);
    // Offsets count outwards from the lining, so -half is the centreline, where the ceilings of
    // the two sides meet. Drawn inwards, the ceiling faces down; the ground above it is drawn
    // outwards and faces the sky.
    sweep.Face(kLuminous, {-2.5f, kTunnelHeight}, {-half, kTunnelHeight}, kLining.Scaled(0.45f));
    sweep.Face(kLawn, {-half, kTunnelHeight + 2}, {2, kTunnelHeight + 2}, site.look.fields);
    sweep.Face(kTarmac, {2, kTunnelHeight + 2}, {2, -8}, kConcrete);
    for (const Pose& frame : sweep.frames()) {
      site.Sculpt(kLuminous, frame).Box({0, kTunnelHeight - 0.9f, -2.2f}, {3.4f, 0.2f, 0.5f}, kLamp);
      site.Sculpt(kLuminous, frame).Box({0, 0, 0}, {0.7f, kTunnelHeight - 1.6f, 0.5f}, kLining.Scaled(0.55f));
      site.Claim(OnMap(frame.position), 6);
    }
  }
  // Each portal is 17 m deep and centred 7 m inside its end, so it stands 1.5 m proud of the
  // tunnel and covers the open edges of the sweeps.
  for (const float portal : {from + 7, to - 7}) {
    const Pose pose = site.track.PoseAt(portal, 0);
    const Sculptor stone = site.Sculpt(kMassive, pose);
    // Each pier is 5 m wide, so its inner face lies 0.1 m inside the lining and leaves no gap.
    for (Side side : kSides) stone.Box({Sign(side) * (half + 2.4f), -6, 0}, {5, kTunnelHeight + 6, 17}, kChalk);
    stone.Box({0, kTunnelHeight - 1, 0}, {2 * half + 10, 3.4f, 17.4f}, kChalk);
    site.Sculpt(kAdverts, pose).Panel({0, kTunnelHeight - 0.8f, -8.85f}, {24, 3}, kWhite, AdvertRow(1, 2));
    // Stands on the lintel, whose top is at kTunnelHeight - 1 + 3.4.
    AddBlock(site, pose, {0, kTunnelHeight + 2.4f, 0}, {2 * half + 8, 5 * kStoreyHeight, 16}, Facade::kMasonry,
             Color::Hex(0xFFF0D8));
  }
}

}  // namespace

UvRect AdvertRow(int row, float repeats) {
  constexpr float kInset = 0.02f;  // Keeps the neighbouring rows from bleeding in.
  // With repeats above 1, u runs past the picture's edge and relies on its tiling sideways. Row 3
  // spans v from 3.02 to 3.98 over the number of rows.
  return {{0, (float(row) + kInset) / kAdvertRows}, {repeats, (float(row + 1) - kInset) / kAdvertRows}};
}

void AddFence(Site& site, const Sweep& sweep, float out, float height) {
  const float top = kWallHeight + height;
  sweep.Face(kFence, {out, kWallHeight}, {out, top}, kWhite);
  for (const Pose& frame : sweep.frames()) {
    site.Sculpt(kPlain, frame)
        .Lathe({0, 0, out}, {{0.08f, kWallHeight - 0.3f}, {0.07f, top + 0.1f}}, 3, kSteel.Scaled(0.8f));
  }
}

Pose AddGantry(Site& site, float distance, const std::array<float, 2>& reach, float clearance, float banner_height) {
  constexpr float kDeep = 1.6f, kRim = 0.2f;
  const float span = reach[kLeftSide] + reach[kRightSide];
  Pose pose = site.track.PoseAt(distance, 0);
  // Moves the frame from the centreline to midway between the legs: a reach of 10 m left and 14 m
  // right shifts it 2 m to the right, with the legs 12 m to either side.
  pose.position = Within(pose, {(reach[kRightSide] - reach[kLeftSide]) / 2, 0, 0});
  const Sculptor steel = site.Sculpt(kMassive, pose);
  steel.Box({0, clearance, 0}, {span + 0.8f, banner_height + 2 * kRim, kDeep}, kCharcoal);
  for (Side side : kSides) {
    const float x = Sign(side) * span / 2;
    for (const float z : {-0.7f, 0.7f}) steel.Beam({x, -4, z}, {x, clearance, z}, 0.4f, kSteel);
    // Each brace crosses to the other upright and the next begins where it ended, because z
    // changes sign with every step.
    for (float y = 0, z = 0.7f; y + 1.4f < clearance; y += 1.4f, z = -z)
      steel.Beam({x, y, z}, {x, y + 1.4f, -z}, 0.16f, kSteel);
    site.Claim(OnMap(Within(pose, {x, 0, 0})), 3);
  }
  // The middle of the banner's lower edge, 0.15 m in front of the box so that the two do not share
  // a plane, facing the oncoming cars.
  return {Within(pose, {0, clearance + kRim, -kDeep / 2 - 0.15f}), pose.rotation};
}

void CrownRoof(Site& site, const Sweep& sweep, Vec2 lip, float depth) {
  const std::vector<Pose>& frames = sweep.frames();
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    // A frame halfway between two neighbours, with the bay measured between them, so that each
    // crown fits its bay even where the stand follows a bend.
    const Pose middle{Lerp(frames[i].position, frames[i + 1].position, 0.5f),
                      Slerp(frames[i].rotation, frames[i + 1].rotation, 0.5f)};
    const float bay = glm::distance(frames[i].position, frames[i + 1].position);
    const Sculptor roof = site.Sculpt(kMassive, middle).At({0, lip.y, lip.x});
    if (site.look.roof == Roof::kVaults) {
      for (int rib = 0; rib < 6; ++rib) {
        const auto arc = [&](int step, float z) {
          // Half an ellipse across the bay: step 0 lies at -bay / 2, step 3 at the crown 3.4 m up,
          // and step 6 at bay / 2.
          return Vec3(-bay / 2 * std::cos(kPi * float(step) / 6), 3.4f * std::sin(kPi * float(step) / 6), z);
        };
        roof.Sheet({arc(rib, -1), arc(rib, depth), arc(rib + 1, depth), arc(rib + 1, -1)},
                   i % 2 ? kChalk : site.look.accent);
      }
    } else if (site.look.roof == Roof::kSails) {
      // A four-sided shape with a radius of 0.71 bays has sides about one bay long, since 0.71 is
      // close to the square root of a half.
      roof.At({0, -0.1f, bay / 2 - 1}, {}, Vec3(bay * 0.71f, 1, bay * 0.71f))
          .Lathe({}, {{1, 0}, {0.5f, 1.8f}, {0.2f, 4.5f}, {0.02f, 9}, {0, 12}}, 4, kWhite);
    } else if (site.look.roof == Roof::kGables) {
      roof.Gable({0, 0, depth / 2}, {bay - 0.6f, 4.2f, depth}, kTimber);
      for (const float side : {-1, 1}) {
        roof.Sheet({{side * bay / 2, 0.1f, -1.2f}, {0, 4.6f, -1.2f}, {0, 4.6f, depth}, {side * bay / 2, 0.1f, depth}},
                   site.look.accent.Scaled(0.7f));
      }
    }
  }
}

void AddFlag(Site& site, const Pose& frame, const Vec3& foot, float pole) {
  constexpr Vec2 kCloth{3.4f, 2.4f};
  site.Sculpt(kPlain, frame).Beam(foot, foot + kUp * pole, 0.14f, kChalk);
  // Two cloths back to back, one for each direction of view. The offset of half a width puts one
  // edge on the pole, with the cloth towards the road and its top level with the pole's.
  for (const float yaw : {90, -90}) {
    site.Sculpt(kFlag, frame)
        .At(foot + Vec3(0, pole - kCloth.y, -kCloth.x / 2), FromEuler(0, yaw, 0))
        .Panel({}, kCloth, kWhite);
  }
}

void BuildTrackside(Site& site) {
  // The builders draw on the site's one random sequence and its claims, so changing their order
  // changes the scenery that follows.
  const std::vector<SlowCorner> corners = FindSlowCorners(site.track);
  BuildTunnel(site);
  BuildStands(site, corners);
  BuildBridges(site, corners);
  FenceWalls(site);
  for (const SlowCorner& corner : corners) SignCorner(site, corner);
  for (std::size_t i = 0; i < std::min<std::size_t>(3, corners.size()); ++i) AddCameraCrane(site, corners[i]);

  const auto every = [&](float spacing, void (*add)(Site&, float, Side)) {
    // Places sit in the middle of each pitch, and only whole pitches count: 290 m on a lap of 4000
    // gives 13 places, from 145 to 3625. Sides alternate by index, and a place in the tunnel or
    // beside the garages is dropped, not moved.
    for (int i = 0; float(i + 1) * spacing < site.track.length; ++i) {
      const float distance = (float(i) + 0.5f) * spacing;
      if (!site.layout.InTunnel(distance) && !BesideGarages(site, distance, kSides[i % 2]))
        add(site, distance, kSides[i % 2]);
    }
  };
  every(75, AddFloodlight);
  // Posts go before hoardings and so have first choice of the ground.
  every(290, AddMarshalPost);
  every(170, AddHoarding);
}

}  // namespace pelvanto
