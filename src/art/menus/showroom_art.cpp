/*
 * Makes a round room from three surfaces of revolution: a wall, a floor and a turntable. The light
 * on the wall and floor is computed once into textures of a single bay, which Revolve repeats nine
 * times round, so those two are unlit. BarLight serves both textures, which keeps the floor's
 * reflections in line with the bars above them. The finished pieces are cached and shared by later
 * calls.
 */
#include "art/menus/showroom_art.hpp"

#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

constexpr float kRadius = 17;
constexpr float kWallHeight = 14;
constexpr float kTurntableRadius = 3.15f;
constexpr int kBays = 9;
constexpr float kBayWidth = 2 * kPi * kRadius / kBays;
constexpr int kSides = 8 * kBays;
constexpr float kLean = 0.3f;

const Vec3 kCharcoal(0.085f, 0.09f, 0.11f);
const Vec3 kRed(1.0f, 0.13f, 0.11f);
const Vec3 kCoolWhite(0.86f, 0.92f, 1.0f);

/// A bar of light in each bay of the wall. Metres.
struct Bar {
  float along, width, height;
  Vec3 color;
};
const Bar kBars[] = {
    {2.0f, 0.42f, 4.6f, kRed}, {2.85f, 0.16f, 4.6f, kRed}, {3.4f, 0.06f, 4.6f, kRed}, {8.0f, 0.07f, 3.4f, kCoolWhite}};

Rgba Exposed(const Vec3& light) { return Rgba::From({light.r, light.g, light.b}); }

float DistanceAlong(float along, float from) {
  return std::abs(Repeat(along - from + kBayWidth / 2, kBayWidth) - kBayWidth / 2);
}

/// The bars' light at a point of the wall. With `blur`, as the floor mirrors it.
Vec3 BarLight(float along, float height, float blur) {
  Vec3 light(0);
  for (const Bar& bar : kBars) {
    // How far the point lies beyond the bar's edges, across and up; negative means within. Taking
    // the lean off first lets a slanted bar be measured as an upright one.
    const Vec2 outside(DistanceAlong(along - kLean * height, bar.along) - bar.width / 2,
                       std::max(height - bar.height, 0.25f - height));
    const float distance = glm::length(glm::max(outside, Vec2(0)));
    // Blur spreads a bar's light, so narrow bars dim more: at a blur of 0.12, one 0.42 wide keeps
    // 78% of its strength and one 0.06 wide a third.
    const float core = SmoothStep(0.02f + blur, 0, distance) * bar.width / (bar.width + blur);
    light += bar.color * (0.9f * core + (0.08f + 0.4f * bar.width) * std::exp(-1.7f * distance));
  }
  return light;
}

template <class Shade>
TexturePtr PaintedTexture(std::string name, IVec2 size, Shade shade) {
  return Texture::Painted(std::move(name), [=] {
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) bitmap.at(x, y) = Exposed(shade((Vec2(x, y) + 0.5f) / Vec2(size)));
    }
    return bitmap;
  });
}

Vec3 WallColor(const Vec2& uv) {
  // A whole number of slats to the bay, or the pattern would break where the texture repeats.
  constexpr float kSlat = kBayWidth / 12;
  const float along = uv.x * kBayWidth;
  // Must match the wall's profile in MakePieces, or the bars would be stretched. Halfway down the
  // picture is a height of 3.5 out of 14.
  const float height = (1 - uv.y) * (1 - uv.y) * kWallHeight;  // Most of the picture goes to the part in view.
  const float seam = SmoothStep(0.01f, 0.035f, std::abs(Repeat(along - kLean * height, kSlat) - kSlat / 2));
  const Vec3 slats = kCharcoal * (0.45f + 1.25f * std::exp(-0.42f * height)) * (0.72f + 0.28f * seam);
  return slats + BarLight(along, height, 0) + kCoolWhite * 0.1f * std::exp(-5 * height);
}

/// Round the room, then from the wall in to the turntable.
Vec3 FloorColor(const Vec2& uv) {
  const float from_wall = uv.y * (kRadius - kTurntableRadius);
  const float from_table = kRadius - kTurntableRadius - from_wall;
  // Further from the wall the floor mirrors a higher, more blurred and fainter part of it: 5 m in,
  // height 1.05 with a blur of 0.72.
  const Vec3 mirrored = BarLight(uv.x * kBayWidth, 0.25f + 0.16f * from_wall, 0.12f + 0.12f * from_wall) * 0.5f *
                        std::exp(-0.26f * from_wall);
  const Vec3 ring = kRed * (SmoothStep(0.075f, 0.05f, from_table) + 0.3f * std::exp(-2.6f * from_table));
  return kCharcoal * (0.75f + 1.5f * std::exp(-0.3f * from_table)) + mirrored + ring;
}

/// Rings of (radius, height), joined all the way round. The texture repeats for each bay, and runs down the rings.
template <class Ring>
MeshPtr Revolve(int rings, Ring ring) {
  MeshData mesh;
  for (int i = 0; i <= rings; ++i) {
    const float v = float(i) / float(rings);
    const auto [profile, color] = ring(v);
    // The last column repeats the first place with a texture coordinate of 9 instead of 0, so the
    // final bay is not squeezed backwards.
    for (int side = 0; side <= kSides; ++side) {
      const float turn = float(side) / kSides;
      const Vec3 position(profile.x * std::sin(2 * kPi * turn), profile.y, profile.x * std::cos(2 * kPi * turn));
      // The slight inset keeps sampling off the top and bottom edges, where a repeating texture
      // would blend in the opposite one.
      const std::uint32_t corner = mesh.Add({position, kUp, {turn * kBays, std::lerp(0.002f, 0.998f, v)}, color});
      // A ring has kSides + 1 corners, so subtracting that many gives the same side of the ring
      // before.
      if (i > 0 && side > 0) mesh.AddQuad(corner - 1, corner - kSides - 2, corner - kSides - 1, corner);
    }
  }
  return MakeMesh(std::move(mesh));
}

std::vector<SetPiece> MakePieces() {
  const MeshPtr wall =
      Revolve(8, [](float v) { return std::pair(Vec2(kRadius, (1 - v) * (1 - v) * kWallHeight), Rgba()); });
  const MeshPtr floor =
      Revolve(6, [](float v) { return std::pair(Vec2(std::lerp(kRadius, kTurntableRadius, v), 0), Rgba()); });
  const MeshPtr table = Revolve(6, [](float v) {
    return std::pair(Vec2(kTurntableRadius * (1 - v), 0),
                     Exposed(Vec3(0.86f, 0.92f, 1.06f) * std::lerp(0.2f, 0.36f, SmoothStep(0, 0.7f, v))));
  });
  return {{wall, MakeMaterial(Shading::kUnlit, kWhite, PaintedTexture("showroom wall", {768, 640}, WallColor))},
          {floor, MakeMaterial(Shading::kUnlit, kWhite, PaintedTexture("showroom floor", {192, 640}, FloorColor))},
          {table, MakeMaterial(Shading::kMatte)}};
}

}  // namespace

std::vector<SetPiece> ShowroomPieces() {
  using Pieces = std::vector<SetPiece>;
  // The caller gets its own vector, but the meshes and materials in it are shared: a change to a
  // material shows wherever the set is used.
  return *Resources::Cached<Pieces>("Sets/Showroom", [] { return std::make_shared<Pieces>(MakePieces()); });
}

}  // namespace pelvanto
