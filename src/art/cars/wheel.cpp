/*
 * Makes the meshes of tyres and rims and paints the textures of the tyres. TyreMesh and the
 * painters agree on one layout, in which v runs across the tyre and kWall is the share of each
 * side wall, so neither can change alone. CutGrooves draws into the colour texture and into the
 * height map behind the normals, which keeps the two in register. RimMesh and RimSeenFromInboard
 * both start from RimDrum, while FarWheel and PlainWheel are whole wheels in a few faces. The
 * textures are cached by name.
 */
#include "art/cars/wheel.hpp"

#include <fmt/core.h>

#include "art/painter.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

// In the texture u runs round the tyre. The outer wall is at the bottom, rim downwards, and the inner at the top.
constexpr IVec2 kSize{1024, 256};
// The share of the height that each wall takes: 64 of 256 rows, which leaves rows 64 to 192 for
// the tread.
constexpr float kWall = 0.25f;

struct Compound {
  std::uint32_t band;
  Tread tread;
};

// TyreTexture's number is an index into this list, so the order matters. An entry missing at the
// end would be filled with zeros, and so get a black band.
constexpr Compound kCompounds[kTyreCompounds] = {{0xF0322A, Tread::kSlick}, {0xFFD21E, Tread::kSlick},
                                                 {0xF4F4F4, Tread::kSlick}, {0x35C24A, Tread::kIntermediate},
                                                 {0x2C86F0, Tread::kWet},   {0xFFD21E, Tread::kSlick}};

// Draws a V of two bent strokes, each going out from the middle to the edge of the tread.
void CutGrooves(Painter& painter, Tread tread, Color color) {
  if (tread == Tread::kSlick) return;
  const float middle = kSize.y / 2.0f, edge = kSize.y * (0.5f - kWall), width = tread == Tread::kWet ? 6 : 4;
  // The pattern repeats every 32 pixels, which divides 1024, so it joins up round the tyre. It
  // starts off the left edge because strokes reach 38 to the right: the one from 992 runs out at
  // 1030, and the one from -32 supplies its end at 0 to 6.
  for (float x = -64; x < kSize.x; x += 32) {
    for (const float side : {-1.0f, 1.0f}) {
      painter.Line({x, middle + side * 5}, {x + 26, middle + side * edge * 0.5f}, width, color);
      painter.Line({x + 26, middle + side * edge * 0.5f}, {x + 38, middle + side * edge}, width, color);
    }
  }
  // Wet tyres also have two channels running all the way round, 18 rows to either side of the
  // middle.
  if (tread != Tread::kWet) return;
  for (const float y : {-18.0f, 18.0f}) painter.Rectangle({0, middle + y - 2}, {kSize.x, 4}, color);
}

Bitmap PaintTyre(const Compound& compound) {
  const Color band = Color::Hex(compound.band);
  Painter painter(kSize.x, kSize.y, Color::Hex(0x26262A));
  painter.Rectangle({0, kSize.y * kWall}, {kSize.x, kSize.y * (1 - 2 * kWall)}, Color::Hex(0x424246));
  // Faint streaks along the whole width, so they show no seam where the texture meets itself.
  for (int y = 76; y < 180; y += 3) {
    painter.Rectangle({0, y}, {kSize.x, 2}, kWhite.WithAlpha(0.07f * PerlinNoise(float(y) * 0.21f, 0.4f)));
  }
  CutGrooves(painter, compound.tread, Color::Hex(0x101012));
  const float y = kSize.y * (1 - kWall * 0.42f);
  // Everything appears twice, half a turn apart. The second bar runs from 712 to 1044, 20 pixels
  // past the edge, and the rectangle after this loop draws those 20 at the left.
  for (const float x : {0, kSize.x / 2}) {
    painter.Text("TAVIXO", {x + 110, y}, {180, 27}, band, true);
    painter.Rectangle({x + 200, y - 7}, {332, 14}, band);
  }
  painter.Rectangle({0, y - 7}, {20, 14}, band);
  // The inner wall gets a plain stripe, at the mirrored height.
  painter.Rectangle({0, kSize.y - y - 4}, {kSize.x, 8}, band);
  return painter.Finish();
}

// Paints a height map first, white for the surface and black for the grooves, then turns its
// slopes into normals.
Bitmap PaintNormals(Tread tread) {
  Painter painter(kSize.x, kSize.y, kWhite);
  CutGrooves(painter, tread, kBlack);
  const Bitmap heights = painter.Finish();
  // Wraps round at the edges, as u does on the tyre. Adding the size first matters for -1, whose
  // remainder would be negative. Top and bottom wrap too, which does no harm because both walls
  // are flat.
  const auto height = [&](int x, int y) {
    return heights.at((x + kSize.x) % kSize.x, (y + kSize.y) % kSize.y).r / 255.0f;
  };
  Bitmap normals(kSize.x, kSize.y);
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x) {
      // Level ground gives (0, 0, 1), stored as (0.5, 0.5, 1). Where the height falls from 1 to 0
      // towards the right, the normal leans that way and is stored as about (0.85, 0.5, 0.85).
      const Vec3 normal =
          Normalized({height(x - 1, y) - height(x + 1, y), height(x, y + 1) - height(x, y - 1), 1}) * 0.5f + 0.5f;
      normals.at(x, y) = Rgba::From({normal.x, normal.y, normal.z});
    }
  }
  return normals;
}

// Makes one spoke pointing up and adds copies of it turned about the axle. `lean` moves its outer
// end sideways by that share of the radius, and `face` is the x it stays just behind.
void AddSpokes(MeshData& mesh, int count, float thickness, float lean, float face, float radius, Color color) {
  const MeshData spoke = Tinted(
      Tube({{face - 0.035f, 0.02f, 0, thickness * 1.3f}, {face - 0.015f, radius - 0.008f, lean * radius, thickness}}, 1,
           4, 1, kRight),
      color);
  for (int i = 0; i < count; ++i) mesh.Append(Moved(spoke, {}, FromEuler(360.0f * float(i) / float(count), 0, 0)));
}

// The rim's outer face, a little inside the tyre's wall. Like TyreMesh it goes by the front width
// alone.
float RimFace(const Wheels& wheels) { return wheels.front_width / 2 - 0.014f; }
// Slightly more than the radius at which the tyre begins, so that the two overlap without a gap.
float RimRadius(const Wheels& wheels) { return wheels.rim_radius + 0.005f; }
float RimDepth(const Wheels& wheels) { return wheels.rim == Rim::kDished ? 0.075f : 0.02f; }
constexpr Color kRimShade = Color::Hex(0x17171A);

/// The dark drum that closes the rim on its inner side.
MeshData RimDrum(const Wheels& wheels, int sides) {
  const float face = RimFace(wheels), radius = RimRadius(wheels), depth = RimDepth(wheels);
  // RimSeenFromInboard finds the inner disc by its x, -face + 0.006, so that expression must stay
  // the same in both.
  return Tinted(Turned({{-face + 0.006f, 0},
                        {-face + 0.006f, radius + 0.004f},
                        {face - 0.07f - depth, radius - 0.02f},
                        {face - 0.07f - depth, 0}},
                       sides),
                kRimShade);
}

}  // namespace

MeshData TyreMesh(const Wheels& wheels, int sides) {
  const float half = wheels.front_width / 2, rim = wheels.rim_radius, wall = kTyreRadius - rim;
  // From the inner rim to the crown: x, radius, v, and a shade that keeps the tread from shining.
  const std::vector<Vec4> side{{half - 0.018f, rim, 0, 0.8f},
                               {half, rim + wall * 0.35f, kWall * 0.35f, 1},
                               {half - 0.004f, rim + wall * 0.72f, kWall * 0.72f, 0.9f},
                               {half - 0.022f, kTyreRadius - 0.009f, kWall, 0.62f},
                               {half - 0.06f, kTyreRadius, kWall + 0.06f, 0.58f}};
  std::vector<Vec4> points;
  points.reserve(2 * side.size());
  // The inner half is the profile with x negated, and the outer half the same points in reverse
  // with v counted from 1. Together they run from the inner rim over the tread to the outer rim.
  for (const Vec4& point : side) points.push_back(point * Vec4(-1, 1, 1, 1));
  for (auto point = side.rbegin(); point != side.rend(); ++point)
    points.push_back({point->x, point->y, 1 - point->z, point->w});

  MeshData mesh = Turned({points.begin(), points.end()}, sides);
  // Relies on Turned giving its vertices point by point, sides + 1 to each. No radius here is 0,
  // so none is left out. With 24 sides, vertex 60 belongs to point 2, and is place 10 round it,
  // with u = 1 - 10/24.
  for (int i = 0; Vertex & vertex : mesh.vertices) {
    const Vec4& point = points[i / (sides + 1)];
    // Moves `i` on, so the point has to be looked up before this.
    vertex.uv = {1 - float(i++ % (sides + 1)) / float(sides), point.z};
    vertex.color = Rgba::From(kWhite.Scaled(point.w));
  }
  return mesh;
}

MeshData RimMesh(const Wheels& wheels, int sides) {
  const float face = RimFace(wheels), radius = RimRadius(wheels), depth = RimDepth(wheels);
  const Color color = Color::Hex(wheels.rim_color), shade = kRimShade;
  MeshData mesh = RimDrum(wheels, sides);
  const MeshData lip = Turned({{face - 0.08f - depth, radius},
                               {face - 0.01f, radius},
                               {face + 0.002f, radius - 0.004f},
                               {face - 0.004f, radius - 0.014f},
                               {face - 0.08f - depth, radius - 0.03f}},
                              sides);
  mesh.Append(Tinted(lip, wheels.rim == Rim::kDished ? kWhite.Scaled(0.85f) : color));
  // The spokes' face: level with the rim's for most, but 0.055 further in for a dished one.
  const float hub = face - depth + 0.02f;
  switch (wheels.rim) {
    case Rim::kCovered:
      mesh.Append(Tinted(Turned({{face - 0.1f, 0},
                                 {face - 0.012f, radius - 0.012f},
                                 {face - 0.002f, radius * 0.72f},
                                 {face - 0.004f, 0.075f},
                                 {face - 0.03f, 0.045f}},
                                sides),
                         color));
      mesh.Append(Tinted(
          Turned({{face - 0.01f, radius * 0.91f}, {face + 0.002f, radius * 0.85f}, {face - 0.006f, radius * 0.79f}},
                 sides),
          kWhite.Scaled(0.8f)));
      // Dark strips lying on the cover, not spokes that carry the rim.
      AddSpokes(mesh, 5, 0.016f, 0.25f, face + 0.006f, radius * 0.78f, shade);
      break;
    case Rim::kTenSpoke: AddSpokes(mesh, 10, 0.009f, 0, hub, radius, color); break;
    case Rim::kMesh:
      // Two sets leaning opposite ways cross each other. A lean of 0.24 makes a spoke reach about
      // 3% further out, which the 0.97 takes back.
      for (const float lean : {-0.24f, 0.24f}) AddSpokes(mesh, 8, 0.006f, lean, hub, radius * 0.97f, color);
      break;
    case Rim::kFiveSpoke: AddSpokes(mesh, 5, 0.02f, 0, hub, radius, color); break;
    case Rim::kDished: AddSpokes(mesh, 6, 0.024f, 0, hub, radius * 0.92f, color); break;
  }
  // Six sides make the nut a hexagon.
  mesh.Append(
      Tinted(Turned({{hub - 0.06f, 0.05f}, {hub - 0.022f, 0.032f}, {hub + 0.004f, 0.022f}, {hub + 0.006f, 0}}, 6),
             Color::Hex(0xC8483C)));
  return mesh;
}

// Copies just the drum's inner disc. `kept` maps each vertex of the drum to its copy, so that
// triangles go on sharing corners.
MeshData RimSeenFromInboard(const Wheels& wheels) {
  const MeshData drum = RimDrum(wheels, kRimSides);
  const float inner = -RimFace(wheels) + 0.006f;
  constexpr std::uint32_t kNone = ~0u;
  std::vector<std::uint32_t> kept(drum.vertices.size(), kNone);
  MeshData face;
  for (std::size_t first = 0; first + 2 < drum.indices.size(); first += 3) {
    const auto corner = [&](int i) -> const Vec3& { return drum.vertices[drum.indices[first + i]].position; };
    // An exact comparison is enough as long as turning the profile about x leaves x untouched.
    const bool on_face = corner(0).x == inner && corner(1).x == inner && corner(2).x == inner;
    // Triangles without area, as where the disc closes to its middle, are left out as well.
    if (!on_face || glm::cross(corner(1) - corner(0), corner(2) - corner(0)) == Vec3(0)) continue;
    for (int i = 0; i < 3; ++i) {
      std::uint32_t& index = kept[drum.indices[first + i]];
      if (index == kNone) index = face.Add(drum.vertices[drum.indices[first + i]]);
      face.indices.push_back(index);
    }
  }
  return face;
}

// A closed solid in ten sides that keeps the tyre's rounded shoulders but has no rim of its own.
MeshData FarWheel(float width) {
  const float half = width / 2, shoulder = kTyreRadius - 0.05f;
  return Tinted(Turned({{-half, 0},
                        {-half, shoulder},
                        {-half * 0.7f, kTyreRadius},
                        {half * 0.7f, kTyreRadius},
                        {half, shoulder},
                        {half, 0}},
                       10),
                kWhite.Scaled(0.8f));
}

// Plainer still: a drum of eight sides, without shoulders.
MeshData PlainWheel(float width) {
  constexpr int kSides = 8;
  const float half = width / 2;
  return Tinted(Turned({{-half, 0}, {-half, kTyreRadius}, {half, kTyreRadius}, {half, 0}}, kSides),
                kWhite.Scaled(0.8f));
}

// `compound` must be from 0 to kTyreCompounds - 1. The name is the key of the cache, so each
// compound needs its own, and the painter holds its number by value.
TexturePtr TyreTexture(int compound) {
  const std::string name = fmt::format("cars/tyre_{}", compound);
  return Resources::Cached<Texture>(
      name, [&] { return Texture::Painted(name, [compound] { return PaintTyre(kCompounds[compound]); }); });
}

TexturePtr TreadNormalMap(Tread tread) {
  const std::string name = fmt::format("cars/tread_{}", int(tread));
  // Cached by tread, so all slick compounds share one map. It holds directions, not colours, and
  // is marked as such.
  return Resources::Cached<Texture>(
      name, [&] { return Texture::Painted(name, [tread] { return PaintNormals(tread); }, {.is_color = false}); });
}

}  // namespace pelvanto
