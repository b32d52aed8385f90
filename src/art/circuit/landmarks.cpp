/*
 * Places the landmarks named in a circuit's file on its landscape. BuildLandmarks looks up a
 * builder by kind, stands a Plot on the ground there and lets the builder sculpt into the site's
 * shared meshes or add moving props. A landmark with a radius is checked against the road first
 * and claims its ground afterwards; builders with radius 0 place their pieces themselves, many
 * through Plot::Annex, which refuses taken ground. The site's random generator is shared, so a
 * change in how often one builder draws can alter what later ones produce.
 */
#include "art/circuit/landmarks.hpp"

#include "art/circuit/buildings.hpp"
#include "art/circuit/monuments.hpp"
#include "platform/core/log.hpp"

namespace pelvanto {
namespace {

using Motion = MovingProp::Motion;

constexpr std::uint32_t kFairColours[] = {0xD83A34, 0xF0C030, 0x2E7CD0, 0x38A860, 0xF08428, 0x9A4CC0};

Vec2 Scatter(Random& random, const Vec2& reach) { return Vec2(random.Range(-1, 1), random.Range(-1, 1)) * reach; }

/// The turn that lays a part's up axis, about which it spins, along -z.
Quat FacingFront(const Plot& plot) { return plot.frame.rotation * FromEuler(-90, 0, 0); }

void BuildAqueduct(const Plot& plot) {
  constexpr Color kStone = Color::Hex(0xC4AC84);
  constexpr float kSpan = 20, kDeck = 46, kPier = 4.5f;
  for (float x = -7 * kSpan; x <= 7 * kSpan; x += kSpan) {
    // Spans too near the road are left out, which opens a gap for it; the distance is measured
    // from each span's middle.
    if (plot.site.track.Locate(OnMap(plot.InWorld({x, 0, 0}))).beyond_wall < kSpan * plot.scale) continue;
    plot.site.Claim(OnMap(plot.InWorld({x, 0, 0})), 8);
    const Sculptor stone = plot.Sculpt().At({x, 0, 0});
    for (const float side : {-1, 1}) {
      // Each span carries half a pier at either end, from 7.75 to 10, and the neighbour's half
      // completes the 4.5. The foot starts 30 below the plot, so it still reaches the ground where
      // that falls away.
      stone.Box({side * (kSpan - kPier / 2) / 2, -30, 0}, {kPier / 2, kDeck + 30, 6}, kStone);
      for (const float level : {27.0f, kDeck}) {
        for (const float z : {-3, 3}) {
          const float edge = side * (kSpan - kPier) / 2;
          stone.Sheet({{edge, level, z},
                       {edge, level - 8, z},
                       {edge * 0.86f, level - 4, z},
                       {edge * 0.5f, level - 1.1f, z},
                       {0, level, z}},
                      kStone);
        }
      }
    }
    for (const float level : {27.0f, kDeck}) stone.Box({0, level, 0}, {kSpan, 2.6f, 7}, kStone.Scaled(0.9f));
  }
}

void BuildArchBridge(const Plot& plot) {
  constexpr float kHalfSpan = 170, kDeck = 26, kRise = 88, kSteps = 8;
  const Color paint = Color::Hex(0x5E9C8A);
  // From the bank by the circuit out across the water.
  const Vec3 shore = plot.site.track.At(plot.site.track.Locate(OnMap(plot.frame.position)).distance).position;
  // Dropping the height keeps the bridge level on sloping ground. This direction replaces the
  // plot's own rotation, and the middle is moved 70 further from the road.
  const Vec3 away = Normalized((plot.frame.position - shore) * Vec3(1, 0, 1));
  const Sculptor steel =
      plot.site.Sculpt(Finish::kMassive, {plot.frame.position + away * 70.0f, LookRotation(away)}, plot.scale);
  const auto arch = [&](float step, float x, float depth) {
    // A parabola over steps from -8 to 8: the crown stands at 88, step 4 at 88 * (1 - 16 / 64) =
    // 66, and the ends at 0. `depth` lifts the upper chord 12 above the lower one.
    return Vec3(x, kRise * (1 - step * step / (kSteps * kSteps)) + depth, kHalfSpan * step / kSteps);
  };
  steel.Box({0, kDeck, 0}, {20, 3, 2 * kHalfSpan + 30}, paint.Scaled(0.7f));
  for (const float x : {-9, 9}) {
    for (float step = -kSteps; step < kSteps; ++step) {
      for (const float depth : {0, 12}) steel.Beam(arch(step, x, depth), arch(step + 1, x, depth), 2.6f, paint);
      steel.Beam(arch(step, x, 0), arch(step + 1, x, 12), 1.3f, paint);
      steel.Beam(arch(step, x, 12), {x, kDeck, arch(step, x, 0).z}, 0.9f, paint);
    }
  }
  for (const float end : {-1, 1}) steel.Box({0, -10, end * (kHalfSpan + 8)}, {28, 62, 20}, kConcrete, {0.85f, 0.75f});
}

void BuildBalloons(const Plot& plot) {
  Random& random = plot.site.random;
  for (int i = 0; i < 5; ++i) {
    const Vec2 at = Scatter(random, {190, 120});
    Vec3 position = plot.site.landscape.Ground(OnMap(plot.InWorld({at.x, 0, at.y})));
    position.y += random.Range(70, 170);
    MovingProp balloon{.motion = Motion::kOrbit,
                       .pose = {position},
                       .speed = random.Range(0.5f, 1),
                       .pivot = position + 70.0f * kRight};
    // The pose is given no scale, so the scale goes into the mesh. The mesh is built round its own
    // origin, with the basket at the bottom.
    const Sculptor cloth = Sculptor(balloon.mesh).At({}, {}, Vec3(plot.scale));
    constexpr Vec2 kEnvelope[] = {{1.8f, 4}, {6.5f, 10}, {10.5f, 16}, {11.8f, 21}, {10.6f, 26}, {6.5f, 30}, {0, 31.5f}};
    for (std::size_t band = 0; band + 1 < std::size(kEnvelope); ++band) {
      cloth.Lathe({}, std::span(kEnvelope).subspan(band, 2), 12, band % 2 ? kChalk : Color::Hex(kFairColours[i]));
    }
    cloth.Box({}, {2.2f, 1.8f, 2.2f}, Color::Hex(0x7A5632));
    cloth.Beam({}, {0, 4, 0}, 0.3f, kCharcoal);
    plot.site.moving_props.push_back(std::move(balloon));
  }
}

void BuildFerrisWheel(const Plot& plot) {
  constexpr int kCabins = 12;
  constexpr float kRadius = 42, kAxle = 50;
  for (const float z : {-1, 1}) {
    for (const float x : {-26, 26}) plot.Sculpt().Beam({x, -12, 12 * z}, {0, kAxle, 4 * z}, 1.8f, kChalk);
  }
  MovingProp wheel{.motion = Motion::kSpin, .pose = {plot.InWorld({0, kAxle, 0}), FacingFront(plot)}, .speed = 3};
  const Sculptor rim = Sculptor(wheel.mesh).At({}, {}, Vec3(plot.scale));
  // Spokes are 180 / 12 = 15 degrees apart, 24 in all, and a cabin hangs from every second one.
  // Spoke 24 falls on spoke 0 and closes the rim. The wheel is built lying flat, and FacingFront
  // stands it up.
  const auto at = [](float spoke, float radius) { return AngleAxis(180 * spoke / kCabins, kUp) * kForward * radius; };
  rim.Lathe({}, {{0, -4.5f}, {3.5f, -4}, {3.5f, 4}, {0, 4.5f}}, 10, plot.site.look.accent);
  for (float spoke = 0; spoke < 2 * kCabins; ++spoke) {
    rim.Beam({}, at(spoke, kRadius), 0.55f, kChalk);
    rim.Beam(at(spoke, kRadius), at(spoke + 1, kRadius), 1.4f, kChalk);
    rim.Beam(at(spoke, 0.8f * kRadius), at(spoke + 1, 0.8f * kRadius), 0.9f, plot.site.look.accent);
  }
  for (int i = 0; i < kCabins; ++i) {
    // A rider's place is relative to the wheel, whose pose has no scale, so it is scaled here as
    // well as the mesh.
    MovingProp cabin{.motion = Motion::kStayLevel, .pose = {at(2 * float(i), kRadius) * plot.scale}};
    Sculptor(cabin.mesh)
        .At({}, {}, Vec3(plot.scale))
        .Lathe({}, {{0, -5.5f}, {2.4f, -5}, {2.8f, -2}, {0, 0}}, 6,
               Color::Hex(kFairColours[i % std::size(kFairColours)]));
    wheel.riders.push_back(std::move(cabin));
  }
  plot.site.moving_props.push_back(std::move(wheel));
}

/// A mountain turned from a profile of (radius, height), roughened; `paint` colours a vertex by its height and slope.
template <class Paint>
void AddMountain(const Plot& plot, std::initializer_list<Vec2> profile, float roughness, Paint paint) {
  constexpr std::uint32_t kSides = 40, kRingsPerPoint = 3;
  MeshData mountain;
  for (std::uint32_t ring = 0; ring <= (profile.size() - 1) * kRingsPerPoint; ++ring) {
    // Stops at the second to last point, so that the last ring has a pair to blend. With eight
    // points ring 21 would start at point 7 and read past the end; it uses points 6 and 7 with
    // share 21 / 3 - 6 = 1.
    const Vec2* below = profile.begin() + std::min<std::size_t>(ring / kRingsPerPoint, profile.size() - 2);
    const Vec2 point = Lerp(below[0], below[1], float(ring) / kRingsPerPoint - float(below - profile.begin()));
    for (std::uint32_t side = 0; side < kSides; ++side) {
      const Vec2 out(std::cos(2 * kPi * float(side) / kSides), std::sin(2 * kPi * float(side) / kSides));
      // Noise is read along a circle, so it joins up where the last side meets the first. It
      // shifts little from ring to ring, which draws the bumps out into ridges down the slope.
      const float radius =
          point.x * (1 + roughness * (PerlinNoise(out.x * 3.3f + 9, out.y * 3.3f + 0.06f * float(ring)) - 0.5f));
      const std::uint32_t here = mountain.Add({{out.x * radius, point.y, out.y * radius}}),
                          next = ring * kSides + (side + 1) % kSides;
      if (ring > 0) mountain.AddQuad(here - kSides, here, next, next - kSides);
    }
  }
  // Must come before the painting, which reads the slope from each normal's y.
  mountain.RecalculateNormals();
  for (Vertex& vertex : mountain.vertices)
    vertex.color = Rgba::From(paint(vertex.position.y, vertex.normal.y, plot.site.random.Value()));
  plot.site.MeshFor(Finish::kMassive, plot.frame.position)
      .Append(mountain, Compose(plot.frame.position, plot.frame.rotation, Vec3(plot.scale)));
}

void BuildGraniteDome(const Plot& plot) {
  AddMountain(plot, {{300, -260}, {240, -70}, {175, 20}, {128, 90}, {108, 180}, {82, 250}, {45, 290}, {0, 302}}, 0.45f,
              [](float, float level, float chance) {
                return Lerp(Color::Hex(0x847C72), Color::Hex(0x36602E),
                            SmoothStep(0.35f, 0.6f, level + 0.25f * (chance - 0.5f)));
              });
}

void BuildVolcano(const Plot& plot) {
  // It rises from the level of the circuit, through whatever hills are there.
  Plot foot = plot;
  // The last point of the profile below lies under the one before it, which sinks a crater into
  // the top.
  foot.frame.position.y = plot.site.landscape.bounds().min.y;
  AddMountain(foot, {{1500, -20}, {950, 150}, {580, 370}, {310, 600}, {95, 820}, {0, 805}}, 0.2f,
              [](float height, float, float chance) {
                const Color flank = Lerp(Color::Hex(0x44603E), Color::Hex(0x565A70), SmoothStep(60, 300, height));
                // Above 620 everything is snow and below 490 nothing is. In between chance
                // decides: at 555 about half the vertices turn white.
                return height + 130 * chance > 620 ? kWhite : flank;
              });
}

void BuildHangars(const Plot& plot) {
  for (const float x : {-62, 0, 62}) {
    const std::optional<Plot> hangar = plot.Annex({x, 0}, 30);
    if (!hangar) continue;
    const Sculptor shed = hangar->Sculpt();
    shed.At({0, -2, 0}, FromEuler(90, 0, 0))
        .Lathe({}, {{0, -24}, {25, -24}, {25, 24}, {0, 24}}, 20, Color::Hex(0x8E9A90));
    shed.Box({0, -4, -24}, {32, 17, 1}, kCharcoal);
    shed.Box({0, 13, -24}, {33, 2.2f, 1.6f}, plot.site.look.accent);
  }
}

void BuildSkyline(const Plot& plot) {
  Random& random = plot.site.random;
  for (int i = 0; i < 70; ++i) {
    const Vec2 at = Scatter(random, {420, 130});
    // Towers are tallest in the middle: at x = 210 the base height is 140, before a random factor
    // of 0.45 to 1.1. Of the 70 tries those on taken ground are dropped, so the number built
    // varies.
    const float height = Lerp(210.0f, 70.0f, std::abs(at.x) / 420) * random.Range(0.45f, 1.1f) * plot.scale;
    if (const auto lot = plot.Annex(at, 26, 25))
      AddTower(plot.site, lot->frame, {random.Range(30, 46), random.Range(28, 40)}, height);
  }
}

void BuildVillage(const Plot& plot) {
  Random& random = plot.site.random;
  for (int i = 0; i < 45; ++i) {
    const auto lot = plot.Annex(Scatter(random, {95, 65}), 10, random.Range(-25, 25));
    if (lot) AddHouse(plot.site, lot->frame, {random.Range(12, 18), random.Range(9, 12)}, random.Int(2, 4));
  }
}

void BuildWindFarm(const Plot& plot) {
  constexpr float kHub = 82, kBlade = 40;
  for (int i = -2; i <= 2; ++i) {
    // The remainder keeps its sign, so odd turbines stand at -70 and 70 and even ones at 0.
    const auto lot = plot.Annex({125.0f * float(i), 70.0f * float(i % 2)}, 30);
    if (!lot) continue;
    lot->Sculpt().Lathe({}, {{2.8f, -10}, {1.5f, kHub}}, 8, kWhite);
    lot->Sculpt().Box({0, kHub - 2, 1}, {4, 4, 10}, kWhite);
    // Speeds from 44 to 56 and a different starting angle keep the rotors out of step.
    MovingProp rotor{
        .motion = Motion::kSpin, .pose = {lot->InWorld({0, kHub, -5}), FacingFront(*lot)}, .speed = 50 + 3 * float(i)};
    for (const float angle : {0, 120, 240}) {
      Sculptor(rotor.mesh)
          .At({}, FromEuler(90, angle + 25 * float(i), 0), Vec3(plot.scale))
          .Box({}, {4, kBlade, 1}, kWhite, {0.2f, 0.4f});
    }
    plot.site.moving_props.push_back(std::move(rotor));
  }
}

void AddYacht(const Sculptor& yacht, bool sailing, Color hull) {
  // A round bowl stretched 4.2 times lengthwise: the rim's radius of 3.6 gives a hull about 15
  // long on either side of its middle.
  yacht.At({0, -0.5f, 0}, {}, {1, 1, 4.2f}).Lathe({}, {{2.6f, 0}, {3.6f, 3.2f}, {0, 3.3f}}, 10, hull);
  if (sailing) {
    yacht.Beam({0, 2, 2}, {0, 33, 2}, 0.4f, kSteel);
    yacht.Sheet({{0, 5, 1.6f}, {0, 32, 1.6f}, {2.5f, 5, -11}}, kWhite);
    yacht.Sheet({{0, 4, 14}, {0, 29, 2.4f}, {2, 4.5f, 3}}, kChalk);
    return;
  }
  for (float deck = 0; deck < 3; ++deck) {
    const Vec3 base(0, 2.7f + 2.3f * deck, -1.5f - deck);
    yacht.Box(base, {5 - 0.6f * deck, 1.5f, 15 - 4 * deck}, Color::Hex(0x24384C), {0.92f, 0.88f});
    yacht.Box(base + Vec3(0, 1.5f, -1), {5.6f - 0.6f * deck, 0.8f, 17 - 4 * deck}, kWhite);
  }
  yacht.Beam({0, 9, -4}, {0, 13, -5}, 0.4f, kWhite);
}

void BuildYachts(const Plot& plot) {
  Site& site = plot.site;
  for (int i = 0; i < 40; ++i) {
    const Vec2 at = OnMap(plot.frame.position) + Scatter(site.random, Vec2(130));
    const float size = site.random.Range(0.8f, 1.6f) * plot.scale;
    const Pose berth{{at.x, site.landscape.water_level(), at.y},
                     plot.frame.rotation * FromEuler(0, site.random.Range(60, 80), 0)};
    const auto afloat = [&](float along) {
      // The berth has no scale, so `along` is multiplied by the size. Bow and stern must both be
      // over water, tested at 18 to leave a margin beyond the hull's 15.
      return site.landscape.UnderWater(OnMap(Within(berth, {0, 0, along * size})));
    };
    if (!afloat(-18) || !afloat(18) || site.IsClaimed(at, 14 * size)) continue;
    site.Claim(at, 14 * size);
    // Kind and colour follow the number of the try, not of the yachts placed, so skipped tries
    // change the mix.
    AddYacht(site.Sculpt(Finish::kMassive, berth, size), i % 3 == 0, i % 4 ? kWhite : Color::Hex(0x1C2C50));
  }
}

struct Design {
  void (*build)(const Plot&);
  float radius;  // Of the ground it needs; 0 where each of its pieces finds its own.
};

// In the order of LandmarkKind.
constexpr Design kDesigns[] = {
    {BuildAqueduct, 0},       {BuildArchBridge, 125}, {BuildBalloons, 0},      {BuildBellTower, 36},
    {BuildCastle, 56},        {BuildChapel, 20},      {BuildDomedPalace, 54},  {BuildFerrisWheel, 46},
    {BuildGlassPyramid, 108}, {BuildGlobe, 48},       {BuildGraniteDome, 260}, {BuildHangars, 0},
    {BuildLighthouse, 16},    {BuildNeedleTower, 24}, {BuildPagoda, 26},       {BuildSailHotel, 50},
    {BuildSkyline, 0},        {BuildStepPyramid, 72}, {BuildTwinTowers, 62},   {BuildVillage, 0},
    {BuildVolcano, 1400},     {BuildWaterTower, 16},  {BuildWindFarm, 0},      {BuildYachts, 0},
};
// Catches a missing or surplus row, but not two rows in the wrong order. It relies on kYachts
// being the last kind.
static_assert(std::size(kDesigns) == std::size_t(LandmarkKind::kYachts) + 1);

/// Keeps trees and towers from hiding a landmark from the nearest stretch of road.
void ClearView(Site& site, const Vec2& landmark, float radius) {
  constexpr float kWidest = 45, kFarthest = 400;
  const Vec2 road = OnMap(site.track.At(site.track.Locate(landmark).distance).position);
  if (glm::distance(road, landmark) > kFarthest) return;
  // Claims run from the landmark a little over halfway to the road. At the limit of 400 their
  // centres are 40 apart, so discs of 45 still overlap.
  for (float share = 0; share < 0.6f; share += 0.1f) site.Claim(Lerp(landmark, road, share), std::min(radius, kWidest));
}

}  // namespace

std::optional<Plot> Plot::Annex(const Vec2& at, float radius, float yaw) const {
  const Vec2 centre = OnMap(InWorld({at.x, 0, at.y}));
  // A successful TryClaim also takes the ground, so later pieces keep clear of this one. Callers
  // must handle the empty result. The new plot stands at the height of its own ground, not of its
  // parent's.
  if (!site.TryClaim(centre, radius * scale)) return {};
  return Plot{site, {site.landscape.Ground(centre), frame.rotation * FromEuler(0, yaw, 0)}, scale};
}

void BuildLandmarks(Site& site) {
  for (const Landmark& landmark : site.layout.file.landmarks) {
    const Design& design = kDesigns[int(landmark.kind)];
    const float radius = design.radius * landmark.scale;
    // Tests only landmarks built as one body; one that would reach the road is logged and skipped,
    // and the rest are still built.
    if (radius > 0 && site.track.Locate(landmark.at).beyond_wall < radius) {
      Log::Error("{}: the landmark at x {}, z {} would stand on the road", site.layout.file.name, landmark.at.x,
                 landmark.at.y);
      continue;
    }
    const Vec3 ground = site.landscape.Ground(landmark.at);
    design.build({site, {ground, LookRotation((ground - site.track[0].position) * Vec3(1, 0, 1))}, landmark.scale});
    if (radius == 0) continue;
    site.Claim(landmark.at, radius * 0.85f);
    ClearView(site, landmark.at, radius);
  }
}

}  // namespace pelvanto
