/*
 * Sculpts the pit complex into a Site, placing everything by distance along the track and offset
 * to the pit side. GarageFrame is the common frame for the garages, the paddock's corners and the
 * tower's pose, so moving it moves all three. The gantry's unlit lamps and the separately built
 * lit ones share AtStartLight and AddLamps, which keeps them aligned. BuildPits runs the three
 * builders and claims the tower's ground, but builds no tower.
 */
#include "art/circuit/pit_building.hpp"

#include "art/circuit/circuit_textures.hpp"
#include "art/circuit/ground.hpp"
#include "art/circuit/trackside.hpp"
#include "art/team_art.hpp"

namespace pelvanto {
namespace {

// Boxes are located by their centres, so the row starts half a spacing before the first one and
// each box fills exactly one spacing.
constexpr float kFirstGarage = PitLane::kFirstBox - PitLane::kBoxSpacing / 2;
constexpr float kLastGarage = kFirstGarage + kGridSlots * PitLane::kBoxSpacing;
constexpr float kDepth = 16, kPaddockDepth = 42;
constexpr float kGarageHeight = 4.8f, kBalconyHeight = 6.4f, kEaves = 11;
constexpr Color kGlass = Color::Hex(0x3F6580);

constexpr float kGantryDistance = 26, kGantryClearance = 7.4f;
constexpr float kLightPitch = 1.3f, kLampRadius = 0.44f;

/// On the garages' front, which stands just proud of the wall and hides it.
Pose GarageFrame(const Site& site, float distance) {
  // Depths are measured from here: +z runs back through the building into the paddock, and
  // negative values overhang towards the road.
  return site.Beside(distance, site.layout.pit.side, site.track.half_width + PitLane::kGarageOffset - 0.15f);
}

void BuildGarages(Site& site) {
  using enum Finish;
  const Color accent = site.look.accent;
  const Sweep front(site, site.layout.pit.side, kFirstGarage, kLastGarage, PitLane::kBoxSpacing,
                    [&](float distance) { return GarageFrame(site, distance); });
  const float glass_column = 2.0f / kFacadeStyles;
  front.Face(kGarage, {0, 0}, {0, kGarageHeight}, kWhite);
  front.Face(kMassive, {0, kGarageHeight}, {-1.6f, kGarageHeight}, kConcrete);
  front.Face(kAdverts, {-1.6f, kGarageHeight}, {-1.6f, kBalconyHeight}, kWhite, AdvertRow(0, 2));
  front.Face(kMassive, {-1.6f, kBalconyHeight}, {1.5f, kBalconyHeight}, kConcrete);
  // Points are {depth, height}. The soffit rises from 11 at the back to 12.2 at the overhang, the
  // fascia reaches 13, and the back wall ends at -1, below the frame's level.
  front.Face(kMassive, {kDepth, kEaves}, {-3.5f, kEaves + 1.2f}, kChalk);
  front.Face(kMassive, {-3.5f, kEaves + 1.2f}, {-3.5f, kEaves + 2}, accent);
  front.Face(kMassive, {-3.5f, kEaves + 2}, {kDepth, kEaves + 2}, kConcrete);
  front.Face(kMassive, {kDepth, kEaves + 2}, {kDepth, -1}, kChalk);

  CrownRoof(site, front, {-3.2f, kEaves + 2}, kDepth + 3);

  for (int box = 0; box < kGridSlots; ++box) {
    const Pose frame = GarageFrame(site, PitLane::kFirstBox + float(box) * PitLane::kBoxSpacing);
    // Neighbouring boxes share a team: 0 and 1 give 0, 2 and 3 give 1.
    const Color team = Color::Hex(kTeamColors[box / 2].main);
    site.Sculpt(kFacade, frame)
        .Panel({0, kBalconyHeight, 1.5f}, {PitLane::kBoxSpacing, kEaves + 1 - kBalconyHeight}, kWhite,
               {{glass_column, 0}, {glass_column + 1.0f / kFacadeStyles, 0.25f}});
    const Sculptor detail = site.Sculpt(kPlain, frame);
    detail.Box({0, 3.95f, 0}, {11.2f, 0.7f, 0.3f}, team);
    if (box % 2 == 0) AddFlag(site, frame, {PitLane::kBoxSpacing / 2, kEaves + 1.5f, -3.3f}, 7);
    // The team's transporter.
    detail.Box({0, 0.4f, kDepth + 11}, {2.6f, 3.6f, 13}, team);
    detail.Box({0, 0.2f, kDepth + 19}, {2.5f, 3, 2.4f}, kChalk, {1, 0.8f});
    detail.Box({0, -0.3f, kDepth + 12}, {2.3f, 0.8f, 15}, kCharcoal);
    // Takes 8, 22 and 36, since 50 fails the test: the first claim lies inside the building, the
    // others in the paddock.
    for (float out = 8; out < kPaddockDepth + 8; out += 14) site.Claim(OnMap(Within(frame, {0, 0, out})), 11);
  }
  for (const Pose& frame : front.frames()) {
    const Sculptor pier = site.Sculpt(kMassive, frame);
    pier.Box({0, 0, 0.2f}, {1, kGarageHeight, 0.7f}, kChalk);
    pier.Beam({0, kBalconyHeight, 0.8f}, {0, kEaves + 1.2f, -2.4f}, 0.35f, kChalk);
  }
  for (const Pose& end : {front.frames().front(), front.frames().back()}) {
    const Sculptor gable = site.Sculpt(kMassive, end);
    gable.Box({0, -1, kDepth / 2}, {1.2f, kEaves + 2.9f, kDepth + 0.2f}, kChalk);
    // 0.2 wider than the end wall, like the accent band, so both stand 0.1 proud of it instead of
    // sharing its faces.
    gable.Box({0, kBalconyHeight + 0.6f, kDepth / 2}, {1.4f, 2.8f, kDepth - 4}, kGlass);
    gable.Box({0, kGarageHeight, kDepth / 2}, {1.4f, 1.2f, kDepth + 0.4f}, accent);
  }
}

void FurnishPitWall(Site& site) {
  constexpr float kRoofHeight = 2.9f;
  const Side side = site.layout.pit.side;
  const auto on_wall = [&](float distance) {
    return site.Beside(distance, side, site.track.half_width + PitLane::kWallOffset);
  };
  AddFence(site, Sweep(site, side, PitLane::kWallStart + 10, PitLane::kWallEnd - 10, 6, on_wall), -0.35f, 1.7f);
  for (int team = 0; team < kGridSlots / 2; ++team) {
    // Midway between the team's two boxes: team 0 stands at 0.5 spacings, team 1 at 2.5.
    const Sculptor perch =
        site.Sculpt(Finish::kPlain, on_wall(PitLane::kFirstBox + (2 * float(team) + 0.5f) * PitLane::kBoxSpacing));
    perch.Box({0, kWallHeight, 0.15f}, {4.6f, 0.8f, 0.6f}, kCharcoal);
    perch.Box({0, kRoofHeight, 0.5f}, {5, 0.3f, 1.7f}, Color::Hex(kTeamColors[team].main));
    // Screens at both ends hold the roof up: on slim posts alone it seems to hover in front of the garages.
    for (const float x : {-2.42f, 2.42f}) {
      perch.Box({x, kWallHeight, 0.5f}, {0.16f, kRoofHeight - kWallHeight, 1.6f}, kCharcoal);
      perch.Beam({x, kWallHeight, 1.35f}, {x, kRoofHeight, 1.35f}, 0.2f, kSteel);
    }
  }
  site.Sculpt(Finish::kPlain, on_wall(PitLane::kWallStart))
      .Box({}, {0.5f, 1.6f, kPitWallThickness + 0.2f}, Color::Hex(0xF2C51D));
  site.distance_boards.push_back(
      {{site.BehindWall(PitLane::kEntry - 20, side, 2).position, site.track.PoseAt(PitLane::kEntry, 0).rotation}, 3});
}

Sculptor AtStartLight(const Sculptor& gantry, int light) {
  // Centres the row: five lights sit at -2.6, -1.3, 0, 1.3 and 2.6. The 2.3 drop equals the
  // housing's height, so its top meets the gantry's clearance.
  return gantry.At({(float(light) - (kStartLights - 1) / 2.0f) * kLightPitch, kGantryClearance - 2.3f, -0.3f});
}

void AddLamps(const Sculptor& light, float proud, Color color) {
  for (const float height : {0.6f, 1.65f}) {
    // Tips the lathe's upright axis towards -z, starting on the housing's front face. A larger
    // `proud` also widens the base, so the lit lamps (0.25) enclose the dark ones (0.02).
    light.At({0, height, -0.3f}, FromEuler(-90, 0, 0))
        .Lathe({}, {{kLampRadius + proud / 8, 0}, {kLampRadius, proud}, {0, proud + 0.05f}}, 14, color);
  }
}

void BuildStartGantry(Site& site) {
  std::array<float, 2> reach = site.track.At(kGantryDistance).wall;
  reach[Opposite(site.layout.pit.side)] += 1.4f;
  // Ends the gantry on the line of the pit wall, the same offset as in FurnishPitWall.
  reach[site.layout.pit.side] = site.track.half_width + PitLane::kWallOffset;
  constexpr float kBanner = 3.2f, kFlagWidth = kBanner * 4 / 3;
  const float span = reach[kLeftSide] + reach[kRightSide];
  const Pose face = AddGantry(site, kGantryDistance, reach, kGantryClearance, kBanner);
  // Fills what the two end flags leave, with a gap of 0.2 beside each: a span of 20 gives a title
  // about 11.07 wide.
  site.Sculpt(Finish::kTitle, face).Panel({}, {span - 2 * kFlagWidth - 0.4f, kBanner}, kWhite);
  for (Side side : kSides)
    site.Sculpt(Finish::kFlag, face).Panel({Sign(side) * (span - kFlagWidth) / 2, 0, 0}, {kFlagWidth, kBanner}, kWhite);
  for (int light = 0; light < kStartLights; ++light) {
    // Uses the track's centre line, not the banner's middle, which can differ as the two reaches
    // do. StartLightMesh must use the same pose.
    const Sculptor housing = AtStartLight(site.Sculpt(Finish::kMassive, site.track.PoseAt(kGantryDistance, 0)), light);
    housing.Box({}, {kLightPitch - 0.14f, 2.3f, 0.6f}, Color::Hex(0x121316));
    AddLamps(housing, 0.02f, Color::Hex(0x3A1A1A));
  }
}

}  // namespace

void BuildPits(Site& site) {
  BuildGarages(site);
  FurnishPitWall(site);
  BuildStartGantry(site);
  site.Claim(OnMap(PitTowerPose(site).position), 14);
}

std::vector<Vec3> PaddockCorners(const Site& site) {
  std::vector<Vec3> corners;
  for (const Vec2& corner : {Vec2(kFirstGarage, 1), Vec2(kFirstGarage, kPaddockDepth), Vec2(kLastGarage, kPaddockDepth),
                             Vec2(kLastGarage, 1)}) {
    corners.push_back(Within(GarageFrame(site, corner.x), {0, 0, corner.y}));
  }
  // The corners run clockwise when the paddock lies on the left, so that side needs the reverse
  // order.
  if (site.layout.pit.side == kLeftSide) std::ranges::reverse(corners);
  return corners;
}

Pose PitTowerPose(const Site& site) {
  const Pose frame = GarageFrame(site, kLastGarage + 12);
  // Sunk by 1 to match kGround, the depth of the tower's foot.
  return {Within(frame, {0, -1, 11}), frame.rotation};
}

MeshData StartLightMesh(const Track& track, int light) {
  MeshData mesh;
  const Pose gantry = track.PoseAt(kGantryDistance, 0);
  AddLamps(AtStartLight(Sculptor(mesh).At(gantry.position, gantry.rotation), light), 0.25f, Color::Hex(0xFF2A1E));
  return mesh;
}

}  // namespace pelvanto
