/*
 * Fills the land round the circuit with either a town or camps: a look with no storeys gets camps,
 * one with some gets streets and blocks. Candidate places are tested against the track, claimed
 * through the site, set down on the ground and then built as houses, towers or campers from simple
 * shapes. House and tower walls go through AddBlock, which trims what lies under the land. The
 * claims and the random generator are shared by the whole site, so another draw or a changed order
 * of calls alters the scenery that follows.
 */
#include "art/circuit/buildings.hpp"

#include "art/circuit/circuit_textures.hpp"

namespace pelvanto {
namespace {

constexpr float kFoundation = 14;  // Deep enough for any hillside. A wall starts just below the land (Buried).
// A look with fewer storeys than this is an old town: mostly houses, and shops without neon.
constexpr float kOldTownStoreys = 9;

void AddTownBuilding(Site& site, const Pose& frame, const Vec2& plan, float stature) {
  // A look of 5 storeys at a stature of 0.7 gives 1.9 to 4.7, which become houses of 2 to 4
  // storeys. A tower has at least 4.
  const float storeys = site.look.storeys * stature * site.random.Range(0.55f, 1.35f);
  if (site.look.storeys < kOldTownStoreys && site.random.Chance(0.85f)) {
    AddHouse(site, frame, plan, std::max(2, int(storeys)));
  } else {
    AddTower(site, frame, plan, std::max(storeys, 4.0f) * kStoreyHeight);
  }
}

/// Shops at a building's foot: a lit front, an awning and now and then a tall sign.
void AddShopFront(Site& site, const Pose& frame, const Vec2& plan) {
  constexpr std::uint32_t kNeon[] = {0xFF4FA0, 0x38D0F0, 0xFFC040, 0xFF5A3C, 0x9C6CFF, 0x50E0A0};
  const Color neon = Color::Hex(site.random.Pick(kNeon));
  // The front is the -z face of the frame, the same one that AddBlock builds first.
  const Vec3 front(0, 0, -plan.y / 2);
  site.Sculpt(Finish::kPlain, frame)
      .Box(front + kUp * 4.2f, {plan.x - 2, 1.2f, 5}, Lerp(neon, kCharcoal, 0.45f), {1, 0.1f});
  if (site.look.storeys < kOldTownStoreys) return;
  const Sculptor lit = site.Sculpt(Finish::kLuminous, frame);
  lit.Box(kUp * 7.0f, {plan.x + 0.8f, 0.5f, plan.y + 0.8f}, neon);
  if (site.random.Chance(0.5f)) return;
  // The sign is 3.2 m deep and its centre 1.6 m out, so its inner edge just meets the wall.
  const Vec3 sign = front + Vec3(plan.x / 2 - 1, 8, -1.6f);
  site.Sculpt(Finish::kPlain, frame).Box(sign, {0.6f, 13, 3.2f}, kCharcoal);
  // Five lamps, from 0.7 to 10.3 m up, each 1.8 m high with 0.6 m between. They are wider than the
  // sign, so they show on both of its faces.
  for (float height = 0.7f; height < 12; height += 2.4f) lit.Box(sign + kUp * height, {0.9f, 1.8f, 2.2f}, neon);
}

void AddCamper(const Sculptor& plot, Random& random, bool motorhome) {
  constexpr std::uint32_t kCanvas[] = {0xF2F0E8, 0xF2F0E8, 0xD8482E, 0x2E6CB8, 0xE8B430};
  const Color color = Color::Hex(random.Pick(kCanvas));
  if (motorhome) {
    constexpr Color kTinted = Color::Hex(0x4A5C6E);
    // On its wheels, with a band of the owner's colour, rather than a white box on a black one.
    plot.Box({0, -0.4f, 0}, {2.1f, 0.7f, 7.4f}, kCharcoal);
    for (const float z : {-2.7f, 2.5f}) plot.Beam({-1.2f, 0.4f, z}, {1.2f, 0.4f, z}, 0.8f, kCharcoal);
    plot.Box({0, 0.4f, 0}, {2.5f, 2.8f, 9}, kChalk, {0.95f, 0.93f});
    // A stripe in the canvas white would be lost on the chalk body, so that colour gives way to
    // steel. It stands 2 cm proud at the sides, as sharing the body's plane would make the two
    // flicker.
    plot.Box({0, 0.8f, 0}, {2.54f, 0.3f, 8.8f}, color == Color::Hex(kCanvas[0]) ? kSteel : color);
    plot.Box({0, 1.8f, -0.5f}, {2.52f, 0.7f, 7.8f}, kTinted);
    plot.Sheet({{1.2f, 3, -3}, {1.2f, 3, 3}, {4, 2.4f, 3}, {4, 2.4f, -3}}, color);
  } else {
    // Begins a metre below the ground, so that no gap shows under a tent on a slope. Its top, at
    // 2.2 m, is where the roof starts.
    plot.Box({0, -1, 0}, {4.6f, 3.2f, 4.6f}, kChalk);
    plot.Lathe({0, 2.2f, 0}, {{3.6f, 0}, {1.2f, 1.1f}, {0, 2.6f}}, 4, color);
  }
}

void LineStreets(Site& site, float setback, float stature) {
  for (Side side : kSides) {
    // The step is far shorter than a building is wide. TryClaim turns down the places already
    // taken, so the next building starts soon after the last one ends.
    for (float distance = 0; distance < site.track.length; distance += 8) {
      const Vec2 plan(site.random.Range(22, 34), site.random.Range(17, 22));
      Pose frame = site.BehindWall(distance, side, setback + plan.y / 2);
      const Vec2 centre = OnMap(frame.position);
      // A waterfront stays open.
      if (site.landscape.UnderWater(OnMap(Within(frame, {0, 0, 35})))) continue;
      // Tests the nearest wall, which may belong to another stretch of the lap than the one lined
      // here. Half the diagonal covers the plan whichever way it is turned: 34 by 22 m needs 20.2
      // m. The claim comes last, so a refused place takes no ground.
      if (site.track.Locate(centre).beyond_wall < glm::length(plan) / 2 || !site.TryClaim(centre, plan.x / 2)) continue;
      frame.position = site.landscape.Ground(centre);
      AddTownBuilding(site, frame, plan, stature);
      AddShopFront(site, frame, plan);
    }
  }
}

void FillBlocks(Site& site) {
  constexpr float kBlock = 54, kReach = 460;
  const Bounds& bounds = site.landscape.bounds();
  for (float z = bounds.min.z - kReach; z < bounds.max.z + kReach; z += kBlock) {
    for (float x = bounds.min.x - kReach; x < bounds.max.x + kReach; x += kBlock) {
      const Vec2 centre(x + site.random.Range(-12, 12), z + site.random.Range(-12, 12));
      const float from_wall = site.track.Locate(centre).beyond_wall;
      // The town thins out with distance: a place 40 m from the wall is skipped 18% of the time,
      // one at 230 m 55%, and one at 460 m or more is always skipped. Nearer than 40 m is left to
      // LineStreets.
      if (from_wall < 40 || site.random.Chance(0.1f + 0.9f * from_wall / kReach) || !site.TryClaim(centre, 22))
        continue;
      AddTownBuilding(site, {site.landscape.Ground(centre)}, {site.random.Range(24, 40), site.random.Range(22, 36)},
                      1.25f);
    }
  }
}

/// How far the foot of a wall, from `from` to `to` in the axes of `frame`, may rise and stay under the land all along.
/// What lies below the land is hidden by it, but only after it has been shaded, as the land is drawn last.
float Buried(const Site& site, const Pose& frame, const Vec3& from, const Vec3& to) {
  constexpr float kLeeway = 1;  // For a slope between the places sampled.
  const Vec3 start = Within(frame, from), end = Within(frame, to);
  // In a tilted frame, moving the foot along the wall is not moving it straight up, so nothing is
  // trimmed.
  if (glm::distance(frame.rotation * kUp, kUp) > 1e-4f) return 0;
  // Measured from the higher end of the foot. With the foot at -14 m and the lowest land at -3 m,
  // the wall may start 10 m up, a metre under the land. A foot already above the land gives 0.
  return std::max(0.0f, site.landscape.LowestAlong(OnMap(start), OnMap(end)) - kLeeway - std::max(start.y, end.y));
}

}  // namespace

void AddBlock(Site& site, const Pose& frame, const Vec3& base, const Vec3& size, Facade facade, Color tint) {
  constexpr float kColumnWidth = 20, kColumnHeight = 8 * kStoreyHeight;
  // The column is eight storeys high, so a start in eighths falls on a storey's edge and varies
  // the windows between blocks.
  const float left = float(facade) / kFacadeStyles, top = float(site.random.Int(0, 8)) / 8;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Quat turn = FromEuler(0, 90.0f * float(quarter), 0);
    const Sculptor wall = site.Sculpt(Finish::kFacade, frame).At(base, turn);
    // Each wall is built as a front and turned by quarters, so the odd ones swap width and depth.
    const float width = quarter % 2 ? size.z : size.x, depth = quarter % 2 ? size.x : size.z;
    const float panels = std::max(1.0f, std::round(width / kColumnWidth));
    // A panel shows a whole number of the column's six bays, so no window is cut and the picture
    // does not run into the next facade's column. A 34 m wall becomes two panels of 17 m with five
    // bays each.
    const float bays = std::clamp(std::round(6 * width / panels / kColumnWidth), 1.0f, 6.0f);
    const UvRect uv{{left, top}, {left + bays / 6 / kFacadeStyles, top + size.y / kColumnHeight}};
    for (float panel = 0; panel < panels; ++panel) {
      const Vec3 foot(((panel + 0.5f) / panels - 0.5f) * width, 0, -depth / 2), half = kRight * (width / panels / 2);
      const float buried = Buried(site, frame, base + turn * (foot - half), base + turn * (foot + half));
      if (buried >= size.y) continue;
      // The picture loses as much at its foot as the wall does, so the storeys above neither shift
      // nor stretch.
      wall.Panel(foot + kUp * buried, {width / panels, size.y - buried}, tint,
                 {uv.min, uv.max - Vec2(0, buried / kColumnHeight)});
    }
  }
  site.Sculpt(Finish::kMassive, frame).Box(base + kUp * size.y, {size.x + 0.6f, 0.8f, size.z + 0.6f}, tint * kConcrete);
}

void AddHouse(Site& site, const Pose& frame, const Vec2& plan, int storeys) {
  constexpr std::uint32_t kRenders[] = {0xFFF3DC, 0xF6D9A8, 0xF2C0A0, 0xFFFFFF, 0xEBB2A0, 0xF5E6B4};
  const float height = float(storeys) * kStoreyHeight;
  AddBlock(site, frame, {0, -kFoundation, 0}, {plan.x, height + kFoundation, plan.y}, Facade::kMasonry,
           Color::Hex(site.random.Pick(kRenders)));
  site.Sculpt(Finish::kMassive, frame)
      .Box({0, height + 0.5f, 0}, {plan.x + 2, std::min(4.5f, plan.y * 0.38f), plan.y + 2},
           kTerracotta.Scaled(site.random.Range(0.8f, 1.1f)), {0.7f, 0});
}

void AddTower(Site& site, const Pose& frame, const Vec2& plan, float height) {
  constexpr std::uint32_t kTints[] = {0xFFFFFF, 0xDDE6EE, 0xF2E6D0, 0xC8DAD8, 0xE6D2B4, 0xB8C4D4};
  Random& random = site.random;
  const auto facade = Facade(random.Int(int(Facade::kRibbon), kFacadeStyles));
  const Color tint = Color::Hex(random.Pick(kTints));
  // Just over half the towers step in at 55% to 85% of their height. For the others the shoulder
  // equals the height and the second block is left out.
  const float shoulder = random.Chance(0.55f) ? height * random.Range(0.55f, 0.85f) : height;
  AddBlock(site, frame, {0, -kFoundation, 0}, {plan.x, shoulder + kFoundation, plan.y}, facade, tint);
  // Stands on the lower block's roof, so unlike the first it has no foundation.
  if (shoulder < height)
    AddBlock(site, frame, {0, shoulder, 0}, {plan.x * 0.68f, height - shoulder, plan.y * 0.72f}, facade, tint);
  const Sculptor roof = site.Sculpt(Finish::kMassive, frame).At({0, height, 0});
  // Tall towers may get a spire a fifth of their height, tapering to a point; the others get a 4 m
  // box.
  if (height > 60 && random.Chance(0.35f)) {
    roof.Box({}, {plan.x * 0.3f, height * 0.2f, plan.y * 0.3f}, kSteel, {0, 0});
  } else {
    roof.Box({}, {plan.x * 0.35f, 4, plan.y * 0.35f}, kSteel);
  }
}

void PitchCamps(Site& site) {
  constexpr float kPlot = 11;
  if (site.look.storeys > 0) return;
  const bool oval = site.layout.file.setting == Setting::kOval;
  // A camp is nine plots long and three deep. On an oval the next begins 22 m after the last plot,
  // a nearly unbroken line on the pit side; elsewhere camps are 520 m apart on a random side.
  const float spacing = oval ? 110 : 520;
  for (float distance = spacing / 2; distance < site.track.length; distance += spacing) {
    const Side side = oval ? site.layout.pit.side : site.random.Pick(kSides);
    for (float along = 0; along < 9 * kPlot; along += kPlot) {
      for (const float behind : {14, 28, 42}) {
        Pose frame = site.BehindWall(distance + along, side, behind);
        // A quarter of the claimed plots stay empty, and keep their claim, so the gaps remain.
        if (!site.TryClaim(OnMap(frame.position), 3) || site.random.Chance(0.25f)) continue;
        frame.position = site.landscape.Ground(OnMap(frame.position));
        AddCamper(site.Sculpt(Finish::kPlain, frame), site.random, site.random.Chance(oval ? 0.75f : 0.3f));
      }
    }
  }
}

void BuildTown(Site& site) {
  if (site.look.storeys == 0) return;
  // The streets go first, to have their pick of the ground before the blocks claim any. Their
  // lower stature lets the town rise behind them.
  LineStreets(site, 12, 0.7f);
  FillBlocks(site);
}

}  // namespace pelvanto
