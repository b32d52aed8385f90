/*
 * Builds the podium's scenery as one vertex-coloured mesh for the steps, wall and building, and
 * two textured ones for the pictures on the wall. PodiumPieces passes one MeshData through three
 * helpers that append to it, and moves it into a mesh only once they are done. The steps are drawn
 * from PodiumStep, so whatever is placed by it stands exactly on them.
 */
#include "art/menus/podium_art.hpp"

#include "art/brand.hpp"
#include "art/sculptor.hpp"

namespace pelvanto {
namespace {

constexpr float kStepWidth = 1.7f;
constexpr float kWallWidth = 32;  // Wide enough for a 21:9 screen at the end of the camera's sway.
constexpr float kWallHeight = 5.2f;
constexpr float kLean = 0.3f;
constexpr Color kCharcoal = Color::Hex(0x1E2128), kRed = Color::Hex(0xC83232), kPale = Color::Hex(0xE4E7EC);
constexpr Color kMedals[] = {Color::Hex(0xF2C14E), Color::Hex(0xC9CED6), Color::Hex(0xCD8A52)};

void AddSteps(const Sculptor& sculptor) {
  for (int place = 0; place < 3; ++place) {
    const Vec3 top = PodiumStep(place);
    const Sculptor step = sculptor.At({top.x, 0, top.z});
    // The three layers add up to the step's height: for the winner, 0.77 of body, 0.05 of medal
    // colour and 0.03 of dark cap end at 0.85.
    step.Box({}, {kStepWidth - 0.04f, top.y - 0.08f, kPodiumStepDepth - 0.02f}, kPale);
    step.Box({0, top.y - 0.08f, 0}, {kStepWidth, 0.05f, kPodiumStepDepth + 0.04f}, kMedals[place]);
    step.Box({0, top.y - 0.03f, 0}, {kStepWidth, 0.03f, kPodiumStepDepth + 0.04f}, kCharcoal.Scaled(1.8f));
  }
}

void AddBuilding(const Sculptor& sculptor) {
  constexpr int kWindows = 28;
  sculptor.Box({0, -0.3f, -3}, {60, 0.3f, 30}, Color::Hex(0x4A4E57));
  sculptor.Box({0, 0, 0.2f}, {kWallWidth, 0.01f, 3}, kCharcoal.Scaled(1.6f));
  sculptor.Box({0, 0, -2.4f}, {3.4f * kStepWidth, 0.02f, 7}, kRed.Scaled(0.66f));
  // Lower than the red by 0.005 but wider by 0.17, so it shows only as a border.
  sculptor.Box({0, 0, -2.4f}, {3.5f * kStepWidth, 0.015f, 7.16f}, kMedals[0]);
  sculptor.Box({0, 0, 6}, {60, 5.2f, 4}, kPale);
  sculptor.Box({0, 5.2f, 5.6f}, {60, 0.25f, 5}, kRed);
  for (int window = -kWindows / 2; window < kWindows / 2; ++window) {
    for (const float height : {0.5f, 3.0f})
      sculptor.Panel({2.0f * float(window) + 1, height, 3.98f}, {1.88f, 1.8f}, Color::Hex(0x2C4660));
  }
}

void AddWall(const Sculptor& sculptor) {
  sculptor.Box({0, 0, kPodiumWall + 0.16f}, {kWallWidth, kWallHeight, 0.3f}, kCharcoal);
  sculptor.Box({0, kWallHeight, kPodiumWall + 0.1f}, {kWallWidth + 0.2f, 0.12f, 0.5f}, kRed);
  for (const float side : {-1.0f, 1.0f}) {
    // The x of each stripe's middle at half the wall's height, and its width. Both sides lean the
    // same way.
    for (const Vec2& stripe : {Vec2(3.9f, 0.5f), Vec2(4.48f, 0.2f), Vec2(4.82f, 0.08f), Vec2(10.4f, 0.5f),
                               Vec2(10.98f, 0.2f), Vec2(11.32f, 0.08f)}) {
      const Vec3 foot(side * stripe.x - kLean * kWallHeight / 2, 0, kPodiumWall);
      const Vec3 half = kRight * (stripe.y / 2);
      const Vec3 rise(kLean * kWallHeight, kWallHeight, 0);
      sculptor.Quad({foot - half, foot - half + rise, foot + half + rise, foot + half}, kRed);
    }
    // A chequered band along the foot of the wall.
    for (int square = 0; square < int(kWallWidth / 0.4f); ++square) {
      // The shift on the right keeps the squares alternating across the middle: those at x = -0.1
      // and 0.1 stand at heights 0 and 0.2.
      const float height = float((square + (side > 0)) % 2) * 0.2f;
      sculptor.Panel({side * (0.2f * float(square) + 0.1f), height, kPodiumWall - 0.01f}, Vec2(0.2f), kPale);
    }
  }
}

SetPiece Posters(const TexturePtr& picture, std::initializer_list<Vec3> bases, const Vec2& size) {
  MeshData mesh;
  for (const Vec3& base : bases) Sculptor(mesh).Panel(base, size, kWhite);
  const MaterialPtr material = MakeMaterial(Shading::kMatte, kWhite, picture);
  material->blend = Blend::kAlpha;
  return {MakeMesh(std::move(mesh)), material};
}

}  // namespace

Vec3 PodiumStep(int place) {
  // Indexed by place, which must be 0 to 2: 1 stands at x = -1.7 and 2 at 1.7.
  constexpr float kSides[] = {0, -1, 1};
  constexpr float kHeights[] = {0.85f, 0.65f, 0.5f};
  return {kSides[place] * kStepWidth, kHeights[place], 0};
}

std::vector<SetPiece> PodiumPieces(const TexturePtr& flag) {
  // The wall's front is at 1.71, its stripes at 1.70 and its chequers at 1.69, so pictures at 1.68
  // lie in front of them.
  constexpr float kOnWall = kPodiumWall - 0.02f;
  MeshData mesh;
  AddSteps(Sculptor(mesh));
  AddWall(Sculptor(mesh));
  AddBuilding(Sculptor(mesh));
  return {{MakeMesh(std::move(mesh)), MakeMaterial(Shading::kMatte)},
          Posters(flag, {{-2.35f, 3.76f, kOnWall}, {2.35f, 3.76f, kOnWall}}, {0.72f, 0.54f}),
          Posters(MarkTexture(), {{-6.2f, 2, kOnWall}, {6.2f, 2, kOnWall}}, {1.5f, 1.2f})};
}

}  // namespace pelvanto
