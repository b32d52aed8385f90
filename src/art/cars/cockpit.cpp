/*
 * Builds the meshes of what the driver sees from the seat, and paints the pictures for the wheel's
 * face, the dial and the mirror. Mesh and picture agree because both work from the same tables and
 * the same mapping, FaceUv, so a button moved in its table moves in both. On the wheels, x and y
 * lie in the face and the driver is on the side of negative z. Grain changes how finely curves are
 * divided, not where things are.
 */
#include "art/cars/cockpit.hpp"

#include "art/painter.hpp"

namespace pelvanto {
namespace {

// The face's texture covers this much of the wheel, and keeps its bottom left corner white for the other parts.
const Vec2 kFaceSize{0.28f, 0.175f};
// Has the same proportions as kFaceSize, 1.6 to 1, so one scale serves both directions and circles
// stay round.
const IVec2 kFacePixels{768, 480};
// Falls on pixel (7.7, 475.2), inside the white square that PaintWheelFace leaves in the corner.
const Vec2 kPlainUv{0.01f, 0.99f};
// A single point in the opposite corner, on the weave, so whatever uses it gets one even dark
// colour.
const Vec2 kCarbonUv{0.99f, 0.99f};
// Fascia makes its plate twice this deep, 0.024, and Stud starts from it, so buttons follow the
// face if it changes.
constexpr float kFace = -0.012f;
constexpr Color kSuede = Color::Hex(0x2B2B2F);

// Positions are measured from the middle of the wheel with y upwards, in the units of the mesh
// rather than in pixels.
struct Control {
  Vec2 at;
  float radius;
  std::uint32_t color;
  const char* label;
};

// Keep these clear of the screen, whose frame reaches x = 0.057: the button at 0.069, with its
// radius and dark ring, comes in as far as 0.060.
const Control kButtons[] = {{{-0.093f, 0.052f}, 0.0085f, 0x2FAE4E, "N"},  {{0.093f, 0.052f}, 0.0085f, 0xD8362E, "PIT"},
                            {{-0.072f, 0.037f}, 0.007f, 0xF2C51D, "+1"},  {{0.072f, 0.037f}, 0.007f, 0x2C86F0, "ERS"},
                            {{-0.069f, 0.012f}, 0.007f, 0xECECEC, "RAD"}, {{0.069f, 0.012f}, 0.007f, 0xEE7420, "OK"},
                            {{-0.07f, -0.013f}, 0.007f, 0x2C86F0, "BB-"}, {{0.07f, -0.013f}, 0.007f, 0xECECEC, "BB+"}};
const Control kKnobs[] = {{{-0.046f, -0.046f}, 0.011f, 0xF2C51D, ""},
                          {{0, -0.046f}, 0.013f, 0xD8362E, ""},
                          {{0.046f, -0.046f}, 0.011f, 0x2FD4FF, ""}};

/// The steps that a curve takes at each grain.
int Steps(Grain grain, int fine, int plain) { return grain == Grain::kFine ? fine : plain; }

// Turns y over because rows of a picture count downwards. The "N" button at (-0.093, 0.052) gives
// about (0.168, 0.203), which is pixel (129, 97).
Vec2 FaceUv(Vec2 point) { return Vec2(point.x, -point.y) / kFaceSize + 0.5f; }
// Fifteen lamps, 0 to 14, are centred on number 7, so they run from x = -0.0518 to 0.0518. Another
// number of lamps needs another middle.
Vec2 Lamp(int index) { return {0.0074f * float(index - 7), 0.059f}; }

// With every vertex on the white spot, the texture leaves the tint as it is.
MeshData Plain(MeshData mesh, Color color) {
  for (Vertex& vertex : mesh.vertices) vertex.uv = kPlainUv;
  return Tinted(std::move(mesh), color);
}

// Ignores z and prints straight through the wheel, so a part has to be in its final place before
// it comes here.
MeshData Printed(MeshData mesh) {
  for (Vertex& vertex : mesh.vertices) vertex.uv = FaceUv(vertex.position);
  return mesh;
}

/// Printed on the driver's side only.
MeshData Fascia(const std::vector<Vec2>& outline, float radius) {
  MeshData mesh = Printed(Plate(outline, -2 * kFace, radius));
  for (Vertex& vertex : mesh.vertices) {
    // The driver's side has normals near z = -1. The edges and the back fail this test and would
    // otherwise show smeared or mirrored print.
    if (vertex.normal.z > -0.5f) vertex.uv = kCarbonUv;
  }
  return mesh;
}

// The outline ends at radius 0, which closes the top, but starts at full radius, as the base is
// hidden against the face.
MeshData Stud(Vec2 at, float radius, float height, int sides = 12) {
  const MeshData stud =
      Turned({{0, radius}, {height * 0.8f, radius * 0.97f}, {height, radius * 0.8f}, {height, 0}}, sides);
  return Moved(stud, {at, kFace}, FromEuler(0, 90, 0));
}

}  // namespace

MeshData RacingWheel(Grain grain) {
  MeshData mesh = Fascia({{-0.125f, 0.068f},
                          {-0.06f, 0.072f},
                          {0.06f, 0.072f},
                          {0.125f, 0.068f},
                          {0.125f, 0.036f},
                          {0.088f, 0.03f},
                          {0.086f, -0.04f},
                          {0.06f, -0.074f},
                          {-0.06f, -0.074f},
                          {-0.086f, -0.04f},
                          {-0.088f, 0.03f},
                          {-0.125f, 0.036f}},
                         0.012f);
  // These points are for one side, and AppendPair adds the other. The grip starts from radius 0 to
  // close its upper end; the lower end lies within the plate's outline, and its radius of 0.01 is
  // less than the plate's half depth of 0.012.
  AppendPair(mesh, Plain(Tube({{0.112f, 0.073f, 0, 0},
                               {0.118f, 0.062f, 0, 0.016f},
                               {0.13f, 0.01f, 0, 0.016f},
                               {0.12f, -0.05f, 0, 0.016f},
                               {0.07f, -0.055f, 0, 0.01f}},
                              Steps(grain, 3, 2), Steps(grain, 10, 8), 1.25f, kForward),
                         kSuede));
  AppendPair(mesh, Plain(Pebble({0.085f, 0, 0.035f}, {0.035f, 0.04f, 0.003f}, 4, 8), kSuede));
  mesh.Append(Plain(Tube({{0, 0, 0, 0.03f}, {0, -0.01f, 0.2f, 0.022f}}, 1, 8), kSuede));
  // A button is a dozen pixels across from the seat.
  for (const Control& button : kButtons)
    mesh.Append(Printed(Stud(button.at, button.radius, 0.005f, Steps(grain, 12, 8))));
  for (const Control& knob : kKnobs) {
    mesh.Append(Printed(Stud(knob.at, knob.radius, 0.008f)));
    // The stud's top is at z = -0.020 and this bar's middle at -0.022, so it is partly sunk into
    // the knob and stands out as a handle.
    mesh.Append(Plain(Pebble({knob.at, kFace - 0.01f}, {0.003f, knob.radius, 0.005f}, 4, 8), kSuede));
  }
  return mesh;
}

// Later shapes cover earlier ones, so the order goes from the weave through the screen to the
// controls. Places go through FaceUv and sizes through scale, about 2743 pixels to a unit.
Bitmap PaintWheelFace() {
  const float scale = float(kFacePixels.x) / kFaceSize.x;
  const auto at = [](Vec2 point) { return FaceUv(point) * Vec2(kFacePixels); };
  Painter painter(kFacePixels.x, kFacePixels.y, Color::Hex(0x222226));
  // Rows start at -32, -24, -16 and -8 in turn, so the weave slants by 8 pixels a row. Starting
  // left of the picture fills its edge.
  for (int y = 0; y < kFacePixels.y; y += 8) {
    for (int x = y % 32 - 32; x < kFacePixels.x; x += 32) painter.Rectangle({x, y}, {16, 8}, Color::Hex(0x303036));
  }
  painter.Rectangle(at({-0.057f, 0.066f}), Vec2(0.114f, 0.092f) * scale, Color::Hex(0x5A5C62));
  painter.Rectangle(at({-0.056f, 0.065f}), Vec2(0.112f, 0.09f) * scale, Color::Hex(0x0A0A0C));
  // Begins at y = 0.051 to leave the strip above it for the lamps at 0.059.
  painter.Gradient(at({-0.052f, 0.051f}), Vec2(0.104f, 0.072f) * scale, Color::Hex(0x10283C), Color::Hex(0x060D16));
  painter.Line(at({0.012f, 0.046f}), at({0.012f, -0.004f}), 2, Color::Hex(0x3C7EA8));
  painter.Text("KM/H", at({-0.02f, 0.002f}), {90, 18}, Color::Hex(0x7CC4F0));
  for (int i = 0; i < 12; ++i)
    painter.Rectangle(at({-0.047f + 0.008f * float(i), -0.01f}), {17, 16}, Color::Hex(0x2FA86A));
  // These are the unlit lamps. ShiftLight's studs have a radius of 0.0034 against 0.0026 here, so
  // they hide them completely.
  for (int i = 0; i < 5 * kShiftLights; ++i) painter.Ellipse(at(Lamp(i)), Vec2(0.0026f * scale), Color::Hex(0x3A3C40));
  for (const Control& button : kButtons) {
    painter.Ellipse(at(button.at), Vec2((button.radius + 0.002f) * scale), Color::Hex(0x0A0A0C));
    painter.Ellipse(at(button.at), Vec2(button.radius * scale), Color::Hex(button.color));
    painter.Text(button.label, at(button.at), {30, 14}, Color::Hex(0x111114));
  }
  for (const Control& knob : kKnobs) {
    // Nine marks, 0.6 radians apart, span 2.4 to each side and leave a gap of about 85 degrees.
    for (int i = -4; i <= 4; ++i) {
      const Vec2 out = Squircle(float(i) * 0.6f, 2);
      painter.Line(at(knob.at + out * (knob.radius + 0.002f)), at(knob.at + out * (knob.radius + 0.006f)), 4, kWhite);
    }
    painter.Ellipse(at(knob.at), Vec2(knob.radius * scale), Color::Hex(knob.color));
  }
  // Painted last, because the weave would otherwise show through in every part that Plain tints.
  painter.Rectangle({0, kFacePixels.y - 64}, {64, 64}, kWhite);
  return painter.Finish();
}

// The group must be from 0 to kShiftLights - 1, as it indexes the colours unchecked. Group 1 takes
// lamps 5 to 9, the middle five.
MeshData ShiftLight(int group, Grain grain) {
  constexpr std::uint32_t kColors[kShiftLights] = {0x3CFF5A, 0xFF3428, 0x5A8CFF};
  MeshData mesh;
  // A lamp is a few pixels across from the seat.
  for (int i = 0; i < 5; ++i) {
    mesh.Append(Tinted(Stud(Lamp(5 * group + i), 0.0034f, 0.002f, Steps(grain, 12, 6)), Color::Hex(kColors[group])));
  }
  return mesh;
}

MeshData RoundWheel(float radius, Grain grain) {
  const int rim_steps = Steps(grain, 32, 24), rim_sides = Steps(grain, 10, 8);
  std::vector<Vec4> circle;
  // Runs one past the last step, so that the final point meets the first and closes the ring: 32
  // steps make 33 points.
  for (int i = 0; i <= rim_steps; ++i)
    circle.push_back({Squircle(float(i) * 2 * kPi / float(rim_steps), 2) * radius, 0, 0.016f});
  MeshData mesh = Plain(Tube(circle, 1, rim_sides, 1, kForward), kSuede);
  mesh.Append(
      Plain(Tube({{-0.014f, radius, 0, 0.017f}, {0.014f, radius, 0, 0.017f}}, 1, rim_sides), Color::Hex(0xF2C51D)));
  const MeshData spoke =
      Plain(Tube({{0, 0, 0.03f, 0.03f}, {0, -radius, 0, 0.018f}}, 1, Steps(grain, 8, 6), 0.15f, kForward),
            Color::Hex(0x9A9DA3));
  // The spoke is modelled pointing down, so these turns put spokes at the bottom and both sides
  // and leave the top open.
  for (const float turn : {-90, 0, 90}) mesh.Append(Moved(spoke, {}, FromEuler(0, 0, turn)));
  mesh.Append(Plain(Pebble({0, 0, 0.02f}, {0.04f, 0.04f, 0.022f}, 2.5f, Steps(grain, 16, 12)), kSuede));
  mesh.Append(Plain(Tube({{0, 0, 0.02f, 0.02f}, {0, -0.1f, 0.3f, 0.02f}}, 1, Steps(grain, 8, 6)), kSuede));
  return mesh;
}

MeshData ClassicWheel(Grain grain) {
  MeshData mesh = RoundWheel(kGripRadius, grain);
  // Just 0.001 larger on each side than the screen's painted frame, so it shows the screen and
  // lamps of the same picture but none of the buttons.
  mesh.Append(Fascia({{-0.058f, 0.067f}, {0.058f, 0.067f}, {0.058f, -0.027f}, {-0.058f, -0.027f}}, 0.004f));
  return mesh;
}

MeshData Glove(Grain grain) {
  const int steps = Steps(grain, 3, 2);
  const Color grip = kWhite.Scaled(0.7f);
  // The back of the hand, from the wrist to the knuckles, with fingers that close round the front.
  MeshData mesh = Tube({{kWrist, 0.027f},
                        {0.023f, -0.004f, -0.032f, 0.036f},
                        {0.026f, 0.002f, -0.002f, 0.042f},
                        {0.025f, 0.003f, 0.018f, 0.036f},
                        {0.022f, 0.003f, 0.026f, 0}},
                       steps, Steps(grain, 14, 10), 0.5f, kRight);
  // Fingers are 0.0195 apart while neighbouring radii add up to more, 0.0224 for the first two, so
  // they overlap without gaps.
  for (int i = 0; i < 4; ++i) {
    const float y = 0.033f - 0.0195f * float(i), radius = 0.0115f - 0.0006f * float(i);
    MeshData finger = Tube({{0.027f, y, 0, radius * 0.9f},
                            {0.024f, y, 0.025f, radius * 1.1f},
                            {-0.004f, y, 0.031f, radius},
                            {-0.023f, y, 0.016f, radius * 0.9f},
                            {-0.024f, y, 0.005f, 0}},
                           steps, 8);
    // The parts that curl past x = -0.006 are darkened as the grip; this goes by vertex, so the
    // edge blends across a face.
    for (Vertex& vertex : finger.vertices) vertex.color = Rgba::From(vertex.position.x < -0.006f ? grip : kWhite);
    mesh.Append(finger);
  }
  const MeshData thumb = Tube({{0.018f, -0.012f, -0.058f, 0.012f},
                               {0.006f, 0.006f, -0.036f, 0.0165f},
                               {-0.007f, 0.021f, -0.032f, 0.012f},
                               {-0.019f, 0.027f, -0.028f, 0.0105f},
                               {-0.028f, 0.029f, -0.024f, 0.008f},
                               {-0.031f, 0.029f, -0.023f, 0}},
                              steps, Steps(grain, 10, 8));

  mesh.Append(thumb);
  // Rounds off the hand's open end at the wrist.
  mesh.Append(Pebble(kWrist, {0.022f, 0.026f, 0.026f}, 2, Steps(grain, 12, 8)));
  return mesh;
}

MeshData Forearm(Grain grain) {
  constexpr float kCuff = kForearmLength - 0.075f;
  const int sides = Steps(grain, 16, 12);
  MeshData mesh = Tube({{0, 0, -0.05f, 0}, {0, 0, 0, 0.044f}, {0, 0, 0.12f, 0.041f}, {0, 0, kCuff, 0.032f}},
                       Steps(grain, 4, 2), sides);
  // Folds are faked by tilting the normals along the arm; the sleeve's outline stays smooth.
  for (Vertex& vertex : mesh.vertices) {
    const float fold = std::sin(vertex.position.z * 130 + vertex.position.x * 60);
    vertex.normal = Normalized(vertex.normal + kForward * (0.3f * fold));
  }
  // The glove's gauntlet, over the sleeve.
  MeshData cuff = Tube({{0, 0, kCuff - 0.001f, 0.03f},
                        {0, 0, kCuff, 0.038f},
                        {0, 0, kCuff + 0.04f, 0.031f},
                        {0, 0, kForearmLength, 0.023f}},
                       1, sides);
  // Has to be read before the cuff is appended, while the last vertex is still the sleeve's. The
  // cuff then takes one spot of the texture and gets its shade from the tint.
  const Vec2 sleeve_end = mesh.vertices.back().uv;
  for (Vertex& vertex : cuff.vertices) vertex.uv = sleeve_end;
  mesh.Append(Tinted(cuff, kWhite.Scaled(0.72f)));
  return mesh;
}

MeshData Dial() {
  MeshData mesh = Moved(Turned({{-0.6f, 1.08f}, {0.12f, 1.08f}, {0.12f, 0.99f}, {0, 0.98f}, {0, 0.9f}, {0, 0}}, 28), {},
                        FromEuler(0, 90, 0));
  // The case's radius of 1.08 maps to 0.497 from the middle, just inside the picture, where the
  // paint is plain grey.
  for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.x, -vertex.position.y) * 0.46f + 0.5f;
  return mesh;
}

Bitmap PaintDial() {
  const Vec2 centre(192);
  Painter painter(384, 384, Color::Hex(0x8A8D94));
  painter.Ellipse(centre, Vec2(172), Color::Hex(0x0E0F12));
  for (int speed = 0; speed <= 400; speed += 10) {
    // Each unit of speed turns 0.621 degrees, so 400 lies 248.4 degrees from 0. The needle reads
    // true only if it is turned by the same rule.
    const Vec2 out = Squircle((0.621f * float(speed) - kDialRest) * kDegToRad, 2) * Vec2(1, -1);
    const Color ink = speed >= 340 ? Color::Hex(0xF0443A) : kWhite;
    painter.Line(centre + out * (speed % 50 ? 152.0f : 138.0f), centre + out * 166.0f, speed % 50 ? 3 : 6, ink);
    if (speed % 100 == 0) painter.Text(std::to_string(speed), centre + out * 102.0f, {70, 32}, ink);
  }
  painter.Text("KM/H", centre + Vec2(0, 110), {100, 24}, Color::Hex(0x9A9DA3));
  return painter.Finish();
}

// Made in the dial's units, turning about the origin. Its tip at 0.86 reaches 152 pixels out,
// where the short marks begin.
MeshData Needle() {
  return Tinted(Plate({{-0.05f, -0.2f}, {-0.015f, 0.86f}, {0.015f, 0.86f}, {0.05f, -0.2f}}, 0.02f, 0),
                Color::Hex(0xFF5A28));
}

Bitmap PaintMirror() {
  Painter painter(128, 48, Color::Hex(0x56684A));
  painter.Gradient({0, 0}, {128, 22}, Color::Hex(0x6C88AC), Color::Hex(0xB0BECB));
  // The road widens from 12 pixels at the horizon to 172 at the bottom, past both edges; the haze
  // goes on afterwards to soften the horizon.
  painter.Polygon({{58, 22}, {70, 22}, {150, 48}, {-22, 48}}, Color::Hex(0x4A4C52));
  painter.Gradient({0, 17}, {128, 12}, Color::Hex(0x38443C, 0.8f), Color::Hex(0x38443C, 0));
  return painter.Finish();
}

}  // namespace pelvanto
