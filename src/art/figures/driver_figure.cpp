/*
 * Builds a driver's mesh from tubes and hulls and paints the suit that wraps it. BuildFigure
 * starts from the torso, then calls AddSide once per side; that models a right arm, leg, boot and
 * hand in metres and mirrors them for the left. Cloth passes through Tailored, which fits its
 * texture coordinates into the rectangle from SuitRect, and PaintSuit paints into the same
 * rectangles, so mesh and picture stay in step. Gloves and boots take vertex colours and go to a
 * separate mesh.
 */
#include "art/figures/driver_figure.hpp"

#include "art/cars/loft.hpp"
#include "art/painter.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

// Tailored counts vertices by this, so the torso, sleeves and legs must be lofted with the same
// number of sides.
constexpr int kSides = 20;
/// m, the heights between which the suit lies smooth.
constexpr Vec2 kHips{0.8f, 0.98f};
constexpr Color kGlove = Color::Hex(0xE4E4E2), kBoot = Color::Hex(0x26272B);

/// Of a right arm.
struct Arm {
  Vec3 elbow, wrist;
};

const Arm kHanging{{0.275f, 1.14f, -0.035f}, {0.295f, 0.9f, 0.045f}};
const Arm kOnHip{{0.385f, 1.2f, -0.08f}, {0.235f, 1.04f, 0.03f}};
const Arm kRaised{{0.38f, 1.63f, 0.04f}, {0.4f, 1.89f, 0.09f}};

/// Lays a loft that runs downwards into its piece of the texture, each ring across its whole width.
MeshData Tailored(MeshData mesh, SuitPiece piece, bool reversed) {
  // A ring has kSides + 1 vertices, its first being repeated at the seam: vertex 0 gets 0, vertex
  // 20 gets 1, and vertex 21 starts the next ring at 0.
  for (int i = 0; Vertex & vertex : mesh.vertices) {
    const float round = float(i++ % (kSides + 1)) / kSides;
    // The loft's x coordinate runs along its length and becomes the height in the texture, so even
    // a raised sleeve has its shoulder at the top.
    vertex.uv = {reversed ? 1 - round : round, vertex.uv.x};
    // Cloth gathers in soft folds, though not at the hips, where the legs meet the torso in a clean seam.
    const Vec3 at = vertex.position;
    // This is 1 from 0.8 to 0.98 m and fades to 0 at 0.72 and 1.06 m; the second SmoothStep has
    // its edges swapped so that it falls with height.
    const float hips = std::min(SmoothStep(kHips.x - 0.08f, kHips.x, at.y), SmoothStep(kHips.y + 0.08f, kHips.y, at.y));
    // The noise is read by position, so both vertices at a seam get the same fold and the cloth
    // does not split there.
    const float fold = (PerlinNoise(at.x * 9 + at.z * 7 + 20, at.y * 24 + at.x * 9) - 0.5f) * (1 - hips);
    vertex.position += vertex.normal * (fold * 0.01f);
    vertex.normal = Normalized(vertex.normal + kUp * (fold * 0.45f));
  }
  return Fitted(std::move(mesh), SuitRect(piece));
}

MeshData Torso() {
  // Drawn lying down, with z as the height and the chest towards -y.
  const Hull torso{{{1.56f, 0.065f, -0.065f, 0.07f},
                    {1.515f, 0.085f, -0.075f, 0.085f},
                    {1.46f, 0.2f, -0.095f, 0.105f},
                    {1.35f, 0.205f, -0.135f, 0.12f},
                    {1.22f, 0.188f, -0.13f, 0.112f},
                    {1.07f, 0.172f, -0.115f, 0.1f},
                    {0.94f, 0.186f, -0.108f, 0.122f},
                    {0.85f, 0.15f, -0.085f, 0.1f},
                    {0.79f, 0.02f, -0.03f, 0.04f}},
                   2.5f};
  std::vector<Ring> rings;
  for (const float height : torso.Places(4)) {
    Ring& ring = rings.emplace_back(torso.Section(height, kSides));
    // Half a turn moves the ring's seam from the chest to the back, which puts the front in the
    // middle of the texture.
    std::rotate(ring.begin(), ring.begin() + kSides / 2, ring.end());
    for (Vertex& vertex : ring) vertex.position = {vertex.position.x, height, -vertex.position.y};
  }
  return Tailored(Loft(rings), SuitPiece::kTorso, false);
}

void AddSide(Figure& figure, float side, const Arm& arm) {
  const bool right = side > 0;
  // A mirrored mesh runs round the other way, so only the right side asks Tailored to reverse.
  // Tailored works on the mirrored mesh and relies on its vertices keeping their order.
  const auto place = [&](const MeshData& mesh) { return right ? mesh : Mirrored(mesh); };
  // The shoulder goes 13% of the way to the elbow: it is about 1.37 m high when the arm hangs and
  // 1.44 m when it is raised.
  const Vec3 shoulder = glm::mix(Vec3(0.19f, 1.41f, -0.005f), arm.elbow, 0.13f);
  const MeshData sleeve = Tube({{0.1f, 1.425f, -0.005f, 0.055f},
                                {shoulder, 0.069f},
                                {glm::mix(shoulder, arm.elbow, 0.5f), 0.063f},
                                {arm.elbow, 0.056f},
                                {glm::mix(arm.elbow, arm.wrist, 0.45f), 0.053f},
                                {arm.wrist, 0.037f}},
                               5, kSides, 1, kForward);
  figure.suit.Append(Tailored(place(sleeve), right ? SuitPiece::kRightArm : SuitPiece::kLeftArm, right));
  const MeshData leg = Tube({{0.07f, 0.98f, 0, 0.07f},
                             {0.095f, 0.85f, 0, 0.1f},
                             {0.113f, 0.66f, 0.015f, 0.09f},
                             {0.128f, 0.5f, 0.02f, 0.074f},
                             {0.143f, 0.33f, -0.01f, 0.072f},
                             {0.16f, 0.1f, -0.015f, 0.052f}},
                            6, kSides, 1.08f, kForward);
  figure.suit.Append(Tailored(place(leg), right ? SuitPiece::kRightLeg : SuitPiece::kLeftLeg, right));

  const Hull boot{{{0.16f, 0.032f, 0, 0.04f},
                   {0.09f, 0.049f, 0, 0.065f},
                   {0.02f, 0.047f, 0, 0.13f},
                   {-0.04f, 0.045f, 0, 0.15f},
                   {-0.07f, 0.03f, 0, 0.12f}},
                  3};
  figure.leather.Append(
      place(Tinted(Moved(Skin(boot, 3, 14, Front::kRounded), {0.162f, 0, -0.005f}, FromEuler(0, 12, 0)), kBoot)));

  MeshData fist =
      Tube({{0, 0, -0.052f, 0.03f}, {0, 0, -0.05f, 0.053f}, {0, 0, 0, 0.045f}, {0, 0, 0.04f, 0.026f}}, 1, 14);
  fist.Append(Pebble({0, 0, 0.06f}, {0.024f, 0.045f, 0.055f}, 2.8f, 12));
  for (const float y : {-0.031f, -0.01f, 0.011f, 0.032f}) {
    fist.Append(Tube({{0.008f, y, 0.08f, 0.012f},
                      {0, y, 0.115f, 0.0125f},
                      {-0.032f, y, 0.11f, 0.011f},
                      {-0.036f, y, 0.075f, 0.006f}},
                     3, 6));
  }
  fist.Append(
      Tube({{-0.008f, 0.025f, 0.025f, 0.018f}, {-0.03f, 0.046f, 0.06f, 0.014f}, {-0.046f, 0.03f, 0.095f, 0.007f}}, 3, 8,
           1, kRight));
  // The fist is modelled with the forearm along +z and its fingers curling towards -x. Changing
  // the sign of the up vector for a raised arm keeps the fist's x axis on the same side as for a
  // hanging one; otherwise the fingers would curl away from the body.
  const Vec3 reach = Normalized(arm.wrist - arm.elbow);
  figure.leather.Append(
      place(Tinted(Moved(fist, arm.wrist, LookRotation(reach, kForward * (reach.y > 0 ? -1.0f : 1.0f))), kGlove)));
  (right ? figure.right_hand : figure.left_hand) = (arm.wrist + reach * 0.085f) * Vec3(side, 1, 1);
}

}  // namespace

Figure BuildFigure(Stance stance) {
  const bool celebrating = stance == Stance::kCelebrating;
  Figure figure;
  figure.suit = Torso();
  figure.head = {{0, 1.65f, 0.005f}, FromEuler(celebrating ? -8 : 0, 0, 0)};
  AddSide(figure, 1, celebrating ? kRaised : kHanging);
  AddSide(figure, -1, celebrating ? kOnHip : kHanging);
  return figure;
}

UvRect SuitRect(SuitPiece piece) {
  // Indexed by SuitPiece, so the order must match: the torso fills the upper half and the limbs
  // share the lower.
  static const UvRect kRects[] = {{{0, 0}, {1, 0.5f}},
                                  {{0, 0.5f}, {0.2f, 1}},
                                  {{0.8f, 0.5f}, {1, 1}},
                                  {{0.2f, 0.5f}, {0.5f, 1}},
                                  {{0.5f, 0.5f}, {0.8f, 1}}};
  // The inset is about 4 of the 1024 pixels, so that filtering at a piece's edge does not pick up
  // its neighbour.
  return {kRects[int(piece)].min + 0.004f, kRects[int(piece)].max - 0.004f};
}

Bitmap PaintSuit() {
  constexpr float kSize = 1024;
  constexpr Color kChalk{0.93f, 0.93f, 0.93f}, kSoot{0.1f, 0.1f, 0.1f};
  Painter painter(kSize, kSize, kGreenKey);
  const auto patch = [&](SuitPiece piece, Vec2 from, Vec2 to, Color color) {
    const UvRect rect = SuitRect(piece);
    painter.Rectangle(glm::mix(rect.min, rect.max, from) * kSize, (rect.max - rect.min) * (to - from) * kSize, color);
  };
  patch(SuitPiece::kTorso, {0, 0}, {1, 0.2f}, kMagentaKey);
  patch(SuitPiece::kTorso, {0, 0.2f}, {1, 0.215f}, kChalk);
  for (const float x : {0.25f, 0.75f}) patch(SuitPiece::kTorso, {x - 0.02f, 0.2f}, {x + 0.02f, 1}, kMagentaKey);
  patch(SuitPiece::kTorso, {0.498f, 0}, {0.502f, 0.85f}, kSoot.WithAlpha(0.5f));
  // Painted after the stripes and the front line, so that it covers them.
  patch(SuitPiece::kTorso, {0, 0.62f}, {1, 0.675f}, kSoot);
  // The seam lies down the back, so the name there is painted at both edges and its two halves
  // meet.
  for (const float x : {0.0f, kSize / 2, kSize}) painter.Text("PELVANTO", {x, 212}, {230, 38}, kChalk, true);
  painter.Text("TAVIXO", {440, 150}, {80, 17}, kChalk, true);
  painter.Text("NIMBRIX", {584, 150}, {80, 17}, kChalk, true);
  painter.Text("KORVIKA", {512, 268}, {130, 22}, kChalk);
  for (const SuitPiece arm : {SuitPiece::kRightArm, SuitPiece::kLeftArm}) {
    patch(arm, {0, 0}, {1, 0.25f}, kMagentaKey);
    patch(arm, {0, 0.25f}, {1, 0.265f}, kChalk);
    patch(arm, {0, 0.8f}, {1, 0.85f}, kMagentaKey);
  }
  // The texture runs the same way round both legs, so mirrored stripes need 0.25 on one and 0.75
  // on the other.
  for (const auto& [leg, x] : {std::pair(SuitPiece::kRightLeg, 0.25f), std::pair(SuitPiece::kLeftLeg, 0.75f)}) {
    patch(leg, {x - 0.05f, 0}, {x + 0.05f, 1}, kMagentaKey);
    patch(leg, {0, 0.95f}, {1, 1}, kSoot);
  }
  return painter.Finish();
}

}  // namespace pelvanto
