// The parts that only some single-seaters have.

#include "art/cars/bodywork.hpp"

namespace pelvanto {
namespace {

constexpr Color kScorched = Color::Hex(0xA08C74);
constexpr Color kAlloy = Color::Hex(0x8E9096);

// Outline points are (z, height). The front top corner lies 1 cm below the top of the airbox, or
// of the engine cover on a car without one, so the fin is rooted in the body.
void AddFin(const CarDesign& design, Bodywork& car) {
  const Hull& spine = design.airbox.empty() ? design.cover : design.airbox;
  const float high = spine.At(-0.5f).top - 0.01f;
  const std::vector<Vec2> outline{{-0.5f, high}, {-1.62f, high - 0.07f}, {-1.56f, 0.48f}, {-0.6f, 0.6f}};
  car.Paint(SidePlate(outline, 0, 0.014f, car.near() ? 0.05f : 0), Panel::kFin);
}

// One board shape is used twice on either side: at full size ahead of the pod, turned by 22
// degrees, then half as long and a fifth taller at the pod's front. Both are placed from that
// front, so the design must have a pod.
void AddBargeboards(const CarDesign& design, Bodywork& car) {
  const MeshData board = SidePlate({{0.25f, 0.07f}, {0.2f, 0.2f}, {-0.2f, 0.38f}, {-0.25f, 0.07f}}, 0, 0.012f, 0.05f);
  const float z = design.pod.front();
  AppendPair(car.carbon, Moved(board, {0.4f, 0, z + 0.36f}, FromEuler(0, -22, 0)));
  AppendPair(car.carbon, Moved(board, {design.floor - 0.04f, 0, z - 0.02f}, FromEuler(0, -6, 0), {1, 1.2f, 0.5f}));
}

void AddBareEngine(const CarDesign&, Bodywork& car) {
  car.carbon.Append(Pebble({0, 0.3f, -0.95f}, {0.24f, 0.2f, 0.42f}, 6, car.Steps(12, 4)));
  car.metal.Append(Tinted(Pebble({0, 0.3f, -1.58f}, {0.12f, 0.13f, 0.32f}, 4, car.Steps(12, 4)), kAlloy));
  if (!car.near()) return;
  const MeshData head = Tinted(Pebble({}, {0.085f, 0.05f, 0.3f}, 7, 12), kAlloy);
  AppendPair(car.metal, Moved(head, {0.2f, 0.47f, -0.96f}, FromEuler(0, 0, -40)));
  const Vec3 end = car.exhaust;
  // The upright tube ends in a point with no radius, 2 cm below its rim, which closes it with a
  // dished mouth. It climbs, so it takes kForward as its up: Tube crosses up with the path, and
  // kUp would be almost parallel to it.
  for (const float z : {-0.75f, -0.89f, -1.03f, -1.17f}) {
    AppendPair(
        car.metal,
        Tube({{0.07f, 0.48f, z, 0.024f}, {0.085f, 0.6f, z, 0.026f}, {0.09f, 0.64f, z, 0.042f}, {0.088f, 0.62f, z, 0}},
             1, 8, 1, kForward));
    // The four pipes of a side share their last two points and so run together. They are left open
    // at z -1.6, 5 cm past the start of the wider tube that gathers them.
    AppendPair(car.metal, Tube({{0.24f, 0.4f, z, 0.02f},
                                {0.36f, 0.36f + z * -0.04f, z - 0.1f, 0.02f},
                                {0.3f, 0.47f, -1.4f, 0.02f},
                                {end.x + 0.03f, end.y, -1.6f, 0.02f}},
                               3, 6));
  }
  // The path turns back 10 cm at the end while its radius falls to 0, which hollows the outlet.
  // The black disc after it has a radius of 4 cm, inside the 4.8 cm rim.
  AppendPair(car.metal,
             Tinted(Tube({{end.x + 0.04f, end.y, -1.55f, 0.032f}, {end, 0.048f}, {end + kForward * 0.1f, 0}}, 1, 10),
                    kScorched));
  AppendPair(car.carbon, Tinted(Pebble(end, {0.04f, 0.04f, 0.004f}, 2, 8), kBlack));
}

// The hoop stays in one x-y plane, so kForward is square to its path all the way round and the
// tube cannot twist.
void AddRollHoop(const CarDesign&, Bodywork& car) {
  car.metal.Append(Tube({{-0.15f, 0.6f, -0.3f, 0.017f},
                         {-0.11f, 0.86f, -0.3f, 0.017f},
                         {0, 0.94f, -0.3f, 0.017f},
                         {0.11f, 0.86f, -0.3f, 0.017f},
                         {0.15f, 0.6f, -0.3f, 0.017f}},
                        car.Steps(4, 1), car.Steps(8, 3), 1, kForward));
  if (car.near()) car.metal.Append(Tube({{0, 0.93f, -0.3f, 0.012f}, {0, 0.55f, -0.8f, 0.012f}}, 1, 6));
}

// Seventeen upright slices, 4 mm thick, fan out to 1.6 radians on either side of straight ahead.
// The screen is 0.03 + 0.055 * 0.8 = 0.074 m high in the middle and 0.03 m at its ends. There the
// cosine is just below zero, so it is clamped before the square root.
void AddWindscreen(const CarDesign&, Bodywork& car) {
  std::vector<Ring> rings;
  for (int i = -8; i <= 8; ++i) {
    const float angle = float(i) * 0.2f;
    const Vec3 out(std::sin(angle), 0, std::cos(angle));
    const Vec3 foot = Vec3(0, 0.64f - 0.06f * std::abs(out.x), 0.34f) + out * Vec3(0.265f, 0, 0.42f);
    const Vec3 top =
        foot + kUp * (0.03f + 0.055f * std::sqrt(std::max(out.z, 0.0f)) * 0.8f) - out * Vec3(0.02f, 0, 0.07f);
    rings.push_back({{foot}, {top}, {top - out * 0.004f}, {foot - out * 0.004f}});
  }
  car.glass.Append(Tinted(Loft(rings), kWhite.WithAlpha(0.5f)));
}

void AddChimneys(const CarDesign& design, Bodywork& car) {
  // The foot starts 8 cm below the pod's top, so no gap shows where the pod slopes. With kRight as
  // up, flattening thins the tube across the car: a radius of 0.1 leaves 3.5 cm to either side.
  const Station pod = design.pod.At(-0.45f);
  const float x = pod.x + 0.1f;
  car.PaintPair(Tube({{x, pod.top - 0.08f, -0.4f, 0.1f},
                      {x + 0.02f, pod.top + 0.11f, -0.52f, 0.07f},
                      {x + 0.02f, pod.top + 0.1f, -0.52f, 0}},
                     1, 10, 0.35f, kRight),
                Panel::kSmall, 1, 3);
}

/// Flick-ups ahead of the rear tyres.
void AddWinglets(const CarDesign& design, Bodywork& car) {
  // Height follows the pod. Flattened to 0.07, a radius of 0.16 gives a blade 32 cm wide and about
  // 2 cm thick; the last point closes its trailing edge.
  const float y = design.pod.At(-0.75f).top - 0.1f;
  car.PaintPair(Tube({{0.5f, y - 0.02f, -0.55f, 0.03f},
                      {0.52f, y, -0.8f, 0.14f},
                      {0.5f, y + 0.1f, -1.08f, 0.16f},
                      {0.5f, y + 0.105f, -1.09f, 0}},
                     2, 8, 0.07f),
                Panel::kSmall, 2, 3);
}

void AddWheelBrows(const CarDesign& design, Bodywork& car) {
  // 2 cm inboard of the front tyre's inner side, so wider tyres push the plate inwards.
  const float x = kHalfTrack - design.wheels.front_width / 2 - 0.02f;
  AppendPair(car.carbon,
             SidePlate({{1.72f, 0.2f}, {1.7f, 0.48f}, {1.5f, 0.6f}, {1.36f, 0.45f}, {1.4f, 0.18f}}, x, 0.012f, 0.08f));
  // Flattening by 10 with kForward as up stretches the tube lengthwise: a radius of 6 mm becomes a
  // strip 12 cm long. It is made round z 0 and then moved over the wheel.
  const MeshData brow = Tube({{x, 0.55f, 0, 0.006f},
                              {x + 0.004f, 0.65f, 0, 0.006f},
                              {x + 0.05f, 0.688f, -0.01f, 0.005f},
                              {x + 0.16f, 0.69f, -0.03f, 0.003f}},
                             3, 6, 10, kForward);
  AppendPair(car.carbon, Moved(brow, kForward * 1.53f));
}

void AddLouvres(const CarDesign& design, Bodywork& car) {
  for (int i = 0; i < 7; ++i) {
    // The slats run from z -0.12 to -0.57, and the pod is sampled anew for each, so they follow
    // its slope and taper.
    const Station pod = design.pod.At(-0.12f - 0.075f * float(i));
    const Vec3 at(pod.x + 0.02f, pod.top - 0.002f, pod.z);
    AppendPair(car.carbon, Tinted(Pebble(at, {0.085f, 0.009f, 0.02f}, 4, 4), kWhite.Scaled(0.4f)));
  }
}

void AddWheelFairings(const CarDesign&, Bodywork& car) {
  // Stations are z, half width, bottom, top and x, listed from front to back as Hull::At needs.
  const Hull ramp{
      {{-0.35f, 0.03f, 0.07f, 0.12f, 0.74f}, {-0.75f, 0.13f, 0.06f, 0.34f, 0.79f}, {-1.13f, 0.18f, 0.06f, 0.56f, 0.8f}},
      4};
  car.PaintPair(Skin(ramp, car.Steps(3, 1), car.Steps(16, 4), Front::kRounded), Panel::kSmall, 2, 3);
}

struct Fitter {
  Fitting fitting;
  void (*add)(const CarDesign&, Bodywork&);
  // Whether the part is still added when the car is not built near.
  bool seen_from_afar;
};

constexpr Fitter kFitters[] = {
    {kFin, AddFin, true},
    {kBareEngine, AddBareEngine, true},
    {kRollHoop, AddRollHoop, true},
    {kWheelFairings, AddWheelFairings, true},
    {kBargeboards, AddBargeboards, false},
    {kWindscreen, AddWindscreen, false},
    {kChimneys, AddChimneys, false},
    {kWinglets, AddWinglets, false},
    {kWheelBrows, AddWheelBrows, false},
    {kLouvres, AddLouvres, false},
};

}  // namespace

void AddFittings(const CarDesign& design, Bodywork& car) {
  for (const Fitter& fitter : kFitters) {
    if (design.Has(fitter.fitting) && (car.near() || fitter.seen_from_afar)) fitter.add(design, car);
  }
  // The halo has no entry in the table; here it only marks a modern car. The camera's height is
  // read from the airbox, so a design with a halo must have one.
  if (!car.near() || !design.Has(kHalo)) return;
  // The aerial and the camera pod that come with a modern car.
  const float deck = design.fuselage.At(1.25f).top, peak = design.airbox.At(-0.36f).top;
  car.carbon.Append(Tube({{0, deck - 0.01f, 1.25f, 0.004f}, {0, deck + 0.09f, 1.24f, 0.002f}}, 1, 4, 1, kForward));
  car.carbon.Append(Pebble({0, peak + 0.012f, -0.36f}, {0.012f, 0.025f, 0.04f}, 3, 6));
  car.carbon.Append(Pebble({0, peak + 0.04f, -0.36f}, {0.075f, 0.014f, 0.04f}, 3, 8));
}

}  // namespace pelvanto
