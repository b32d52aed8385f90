/*
 * Shapes a helmet's shell and visor and paints the shell's texture. Shell maps a texture
 * coordinate to a point in space; both meshes sample it, so the visor follows the shell, and the
 * picture is laid out in the same coordinates, with the face at the middle of its width.
 */
#include "art/figures/helmet.hpp"

#include "art/cars/loft.hpp"
#include "art/painter.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

/// A point of the shell by its texture coordinates.
Vec3 Shell(Vec2 uv) {
  const Vec2 round = Squircle((0.5f - uv.x) * 2 * kPi, 2);
  // At the lower edge the angle from the crown is 2.5 rad, short of half a turn, which leaves room
  // for the neck. Below the widest point the radius shrinks only half as fast as a sphere's: 0.8
  // there instead of 0.6. The product of front and low is the chin, pushed forwards, down and
  // narrower.
  const float down = uv.y * 2.5f, front = SmoothStep(0.1f, 1, round.y), low = SmoothStep(0.6f, 0.92f, uv.y);
  const float radius = down < kPi / 2 ? std::sin(down) : Lerp(1.0f, std::sin(down), 0.5f);
  return {0.118f * radius * round.x * (1 - 0.15f * front * low), 0.135f * std::cos(down) - 0.03f * front * low,
          0.135f * radius * round.y + 0.04f * front * low};
}

}  // namespace

MeshData HelmetShell(int sides) {
  const int rows = sides / 2;
  std::vector<Ring> rings(rows + 1);
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j < sides; ++j) rings[i].push_back({Shell(Vec2(j, i) / Vec2(sides, rows))});
  }
  // These two rings turn the rim inwards and close the neck.
  rings.push_back(Shrunk(rings.back(), 0.85f, kUp * -0.012f, 0.1f));
  rings.push_back(Shrunk(rings.back(), 0));
  MeshData mesh = LoftGrid(rings);
  for (int i = 0; Vertex & vertex : mesh.vertices) {
    // The index gives the place in the grid, so this must come before unused vertices are dropped.
    // The two closing rings would pass 1 and are held at the lower edge.
    vertex.uv = glm::min(Vec2(i % (sides + 1), i / (sides + 1)) / Vec2(sides, rows), 1.0f);
    ++i;
  }
  mesh.DropUnusedVertices();
  return mesh;
}

MeshData HelmetVisor() {
  std::vector<Ring> rings;
  for (int i = -6; i <= 6; ++i) {
    // The fourth power keeps the opening tall until near its ends: 0.2 of the texture's height in
    // the middle, 0.06 at the sides.
    const float out = float(i) / 6, u = 0.5f + 0.235f * out, narrowing = std::pow(std::abs(out), 4.0f);
    const float top = 0.52f + 0.05f * narrowing, bottom = 0.72f - 0.09f * narrowing;
    // A lift of 0.98 sinks the edges into the shell, so that no gap shows; the rest stands about
    // 3% proud.
    const auto at = [&](float share, float lift) { return Vertex{Shell({u, Lerp(top, bottom, share)}) * lift}; };
    rings.push_back(
        {at(0, 0.98f), at(0.03f, 1.03f), at(0.2f, 1.032f), at(0.8f, 1.032f), at(0.97f, 1.03f), at(1, 0.98f)});
  }
  // Without its inner face, which would blind a camera inside the helmet.
  MeshData visor = Loft(rings);
  std::vector<std::uint32_t> outer;
  for (std::size_t i = 0; i < visor.indices.size(); i += 3) {
    const auto corner = [&](int k) { return visor.vertices[visor.indices[i + k]].position; };
    // A triangle stays only if its normal points away from the helmet's centre.
    if (glm::dot(Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0))), Normalized(corner(0))) < 0.1f)
      continue;
    outer.insert(outer.end(), &visor.indices[i], &visor.indices[i] + 3);
  }
  visor.indices = outer;
  return visor;
}

Bitmap PaintHelmet() {
  constexpr Color kChalk{0.95f, 0.95f, 0.95f}, kSoot{0.08f, 0.08f, 0.08f};
  Painter painter(512, 256, kMagentaKey);
  painter.Rectangle({0, 0}, {512, 50}, kChalk);
  painter.Rectangle({0, 0}, {512, 42}, kGreenKey);
  for (const float side : {-1.0f, 1.0f}) {
    const auto at = [&](float x, float y) { return Vec2(256 + side * x, y); };
    painter.Polygon({at(0, 196), at(110, 184), at(200, 116), at(256, 104), at(256, 256), at(0, 256)}, kChalk);
    // The same shape 8 to 10 pixels lower leaves a pale edge, and starting at -1 makes the halves
    // overlap in the middle.
    painter.Polygon({at(-1, 204), at(114, 192), at(204, 126), at(256, 114), at(256, 256), at(-1, 256)}, kGreenKey);
    painter.Text("TAVIXO", at(178, 205), {76, 20}, kChalk, true);
    for (const float x : {6, 18}) painter.Rectangle(at(x, 218) - Vec2(3, 0), {6, 18}, kSoot);
  }
  painter.Rectangle({176, 108}, {160, 28}, kSoot);
  painter.Text("PELVANTO", {256, 121}, {110, 15}, kChalk, true);
  painter.Rectangle({0, 248}, {512, 8}, kSoot);
  return painter.Finish();
}

}  // namespace pelvanto
