/*
 * Models sixteen trophies and a bottle, mostly by turning profiles on a lathe. Trophy derives
 * shape, finish and size from the design number, draws the plinth itself, then calls one of four
 * shape functions through a table, so those must keep the same signature. The shapes work in units
 * of the trophy's height, and the sculptor's frame scales them to their final size.
 */
#include "art/menus/trophies.hpp"

#include "art/sculptor.hpp"

namespace pelvanto {
namespace {

constexpr int kRound = 28;
constexpr Color kPlinth = Color::Hex(0x1A1A1E);
constexpr Color kBronze = Color::Hex(0xE09A5E), kSilver = Color::Hex(0xE6EAF0), kGold = Color::Hex(0xFFC445),
                kRuby = Color::Hex(0xE02A2A);

// The shapes are one unit high, above a plinth that takes the lowest 0.16.

/// A round rod along an arc in the x-y plane.
void Arc(const Sculptor& sculptor, const Vec2& centre, const Vec2& radii, float from, float to, float thickness,
         const Color& color) {
  // Fourteen straight rods stand in for the curve, whatever its length. The angles are in degrees
  // and `thickness` is the rod's radius.
  constexpr int kSteps = 14;
  const auto at = [&](int step) {
    const float angle = std::lerp(from, to, float(step) / kSteps) * kDegToRad;
    return Vec3(centre + radii * Vec2(std::cos(angle), std::sin(angle)), 0);
  };
  for (int step = 0; step < kSteps; ++step) {
    const Vec3 along = at(step + 1) - at(step);
    // The lathe works along its own upright, so the frame is turned to point that along the
    // segment. A third of the radius is added at both ends to cover the gaps on the outside of the
    // joints.
    sculptor.At(at(step), AngleAxis(SignedAngle(kUp, along, kForward), kForward))
        .Lathe({}, {{thickness, -thickness / 3}, {thickness, glm::length(along) + thickness / 3}}, 8, color);
  }
}

// Rises from the plinth's top to `height`, which must be above 0.35 for the profile to keep going
// up.
void Stem(const Sculptor& sculptor, float height, const Color& metal) {
  sculptor.Lathe({},
                 {{0.15f, 0.16f},
                  {0.13f, 0.19f},
                  {0.06f, 0.23f},
                  {0.035f, 0.29f},
                  {0.03f, height - 0.06f},
                  {0.06f, height - 0.03f},
                  {0.03f, height}},
                 kRound, metal);
}

void Cup(const Sculptor& sculptor, const Color& metal, const Color& trim) {
  Stem(sculptor, 0.46f, metal);
  // Past the rim at 0.98 the profile turns down to the axis, which makes the hollow inside of the
  // bowl.
  sculptor.Lathe({},
                 {{0.03f, 0.45f},
                  {0.11f, 0.49f},
                  {0.18f, 0.58f},
                  {0.215f, 0.72f},
                  {0.22f, 0.9f},
                  {0.25f, 0.98f},
                  {0.2f, 0.96f},
                  {0, 0.7f}},
                 kRound, metal);
  sculptor.Lathe({}, {{0.224f, 0.8f}, {0.226f, 0.86f}}, kRound, trim);
  for (const float side : {0.0f, 180.0f})
    Arc(sculptor.At({}, AngleAxis(side, kUp)), {0.2f, 0.75f}, {0.17f, 0.16f}, -100, 85, 0.018f, trim);
}

void Flute(const Sculptor& sculptor, const Color& metal, const Color& trim) {
  sculptor.Lathe({},
                 {{0.15f, 0.16f},
                  {0.08f, 0.24f},
                  {0.06f, 0.38f},
                  {0.08f, 0.6f},
                  {0.13f, 0.84f},
                  {0.2f, 1},
                  {0.16f, 0.98f},
                  {0, 0.8f}},
                 kRound, metal);
  for (const Vec2& band : {Vec2(0.07f, 0.38f), Vec2(0.09f, 0.6f), Vec2(0.138f, 0.84f)}) {
    sculptor.Lathe({}, {{band.x - 0.01f, band.y - 0.025f}, {band.x + 0.012f, band.y}, {band.x, band.y + 0.025f}},
                   kRound, trim);
  }
}

void Globe(const Sculptor& sculptor, const Color& metal, const Color& trim) {
  Stem(sculptor, 0.54f, metal);
  sculptor.Ball({0, 0.75f, 0}, 0.18f, kRound, metal);
  for (const float tilt : {-35.0f, 35.0f})
    Arc(sculptor.At({0, 0.75f, 0}, FromEuler(0, 0, tilt) * FromEuler(70, 0, 0)), {}, Vec2(0.26f), 0, 360, 0.013f, trim);
}

void Wheel(const Sculptor& sculptor, const Color& metal, const Color& trim) {
  Stem(sculptor, 0.48f, metal);
  // Two half circles give the rim 28 segments, where one full arc would have 14.
  for (const float from : {0.0f, 180.0f}) Arc(sculptor, {0, 0.73f}, Vec2(0.24f), from, from + 180, 0.032f, metal);
  sculptor.Ball({0, 0.73f, 0}, 0.065f, kRound, trim);
  // A turn of 180 points straight down and the other two just above level. At 0.23 long, the
  // spokes end inside the rim, whose inner edge is at 0.208.
  for (const float spoke : {80.0f, 180.0f, 280.0f})
    sculptor.At({0, 0.73f, 0}, AngleAxis(spoke, kForward)).Box({}, {0.07f, 0.23f, 0.02f}, trim, {0.6f, 1});
}

MaterialPtr Polished(float metallic) {
  MaterialPtr material = MakeMaterial(Shading::kLit);
  material->Set(property::kMetallic, metallic);
  material->Set(property::kBrightness, 1.35f);
  material->Set(property::kGlossiness, 0.84f);
  return material;
}

}  // namespace

SetPiece Trophy(int design) {
  constexpr std::array kShapes{Cup, Flute, Globe, Wheel};
  constexpr std::pair<Color, Color> kFinishes[] = {
      {kGold, kGold}, {kSilver, kGold}, {kBronze, kSilver}, {kGold, kRuby}};
  // Each shape comes in each finish, and neighbours share neither.
  const auto& [metal, trim] = kFinishes[(design + design / 4) % 4];

  MeshData mesh;
  const Sculptor sculptor =
      Sculptor(mesh).At({}, {}, Vec3(std::lerp(0.58f, 0.75f, float(design) / (kTrophyDesigns - 1))));
  sculptor.Lathe({}, {{0.21f, 0}, {0.21f, 0.03f}, {0.19f, 0.04f}, {0.18f, 0.16f}, {0, 0.16f}}, kRound, kPlinth);
  sculptor.Lathe({}, {{0.192f, 0.07f}, {0.187f, 0.12f}}, kRound, trim);
  kShapes[design % kShapes.size()](sculptor, metal, trim);
  return {MakeMesh(std::move(mesh)), Polished(0.8f)};
}

SetPiece Bottle() {
  MeshData mesh;
  const Sculptor sculptor(mesh);
  // Starting on the axis closes the bottom, unlike the trophies' plinth, which is open underneath.
  sculptor.Lathe({}, {{0, 0}, {0.065f, 0}, {0.065f, 0.22f}, {0.055f, 0.28f}, {0.03f, 0.35f}}, kRound,
                 Color::Hex(0x12391F));
  // The label stands 0.002 outside the glass so that the two surfaces do not coincide.
  sculptor.Lathe({}, {{0.067f, 0.06f}, {0.067f, 0.18f}}, kRound, Color::Hex(0xF4EAD0));
  sculptor.Lathe({}, {{0.032f, 0.345f}, {0.02f, 0.42f}, {0.022f, 0.47f}, {0, 0.47f}}, kRound, kGold);
  return {MakeMesh(std::move(mesh)), Polished(0.1f)};
}

}  // namespace pelvanto
