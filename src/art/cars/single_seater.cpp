/*
 * Builds an open-wheeled car, part by part, into the meshes of a Bodywork. BuildSingleSeater runs
 * the parts in turn: they make solids with the loft functions, sized by the CarDesign and by
 * constants here, and add them as painted panels or straight to the carbon, metal and halo meshes.
 * Side parts are modelled on the right, where x is positive, and mirrored. Detail falls away
 * through plain(), near() and nearest(), which most parts test for themselves; z points forwards,
 * with the axles at plus and minus kAxleZ.
 */
#include "art/cars/bodywork.hpp"

namespace pelvanto {
namespace {

// The fuselage is cut to this opening, and the trim takes its width, front and floor from it. The
// extra rings in AddHulls and the rim points in AddCockpitTrim are plain numbers between 0.64 and
// -0.22, so they must move along with it.
constexpr Well kCockpit{0.64f, -0.22f, 0.225f, 0.36f, 0.5f};
constexpr Color kPadding{0.6f, 0.6f, 0.6f};

/// The plain ones are closed over the cockpit, where the helmet stands out of them.
void AddPlainHulls(const CarDesign& design, Bodywork& car) {
  const Front nose = design.Has(kNoseIntake) ? Front::kIntake : Front::kRounded;
  // The last argument asks for blunt ends, which spends no rings on rounding.
  const auto skin = [&](const Hull& hull, Front front, int sides = 6) {
    return Skin(hull, car.Places(hull, 1, 1), sides, front, true);
  };
  car.Paint(skin(design.fuselage, nose), Panel::kFuselage);
  if (!design.pod.empty()) car.PaintPair(skin(design.pod, Front::kIntake), Panel::kPod);
  car.Paint(skin(design.cover, Front::kRounded), Panel::kCover);
  if (!design.airbox.empty()) car.Paint(skin(design.airbox, Front::kIntake, 4), Panel::kAirbox);
}

void AddHulls(const CarDesign& design, Bodywork& car) {
  if (car.plain()) return AddPlainHulls(design, car);
  const int steps = car.Steps(3, 1);
  const Front nose = design.Has(kNoseIntake) ? Front::kIntake : Front::kRounded;
  std::vector<float> places = design.fuselage.Places(steps);
  // Extra rings close to both ends of the cockpit. They go in after the regular places, so the
  // list is handed to SkinWithWell out of order.
  if (car.near()) places.insert(places.end(), {0.61f, 0.56f, -0.17f});
  car.Paint(SkinWithWell(design.fuselage, kCockpit, places, car.Steps(10, 3), nose), Panel::kFuselage);
  if (!design.pod.empty()) car.PaintPair(Skin(design.pod, steps, car.Steps(22, 6), Front::kIntake), Panel::kPod);
  car.Paint(Skin(design.cover, steps, car.Steps(16, 6), Front::kRounded), Panel::kCover);
  if (!design.airbox.empty()) car.Paint(Skin(design.airbox, steps, car.Steps(16, 4), Front::kIntake), Panel::kAirbox);
}

void AddFloor(const CarDesign& design, Bodywork& car) {
  // A design with a floor must have a pod too, since front() reads the first station without a
  // check.
  const float edge = design.floor, front = design.pod.front();
  // The right half as (x, z), from front to back. The loop below walks it backwards with x
  // negated, so the outline runs down the right and up the left without crossing itself.
  const std::vector<Vec2> plan{{0.14f, 1.15f},         {0.3f, front + 0.3f}, {edge, front + 0.05f}, {edge, -0.7f},
                               {edge - 0.08f, -1.12f}, {0.54f, -1.16f},      {0.5f, -1.5f}};
  std::vector<Vec2> outline = plan;
  for (auto point = plan.rbegin(); point != plan.rend(); ++point) outline.push_back({-point->x, point->y});
  car.carbon.Append(Tinted(Moved(Plate(outline, 0.022f, car.near() ? 0.08f : 0), kUp * 0.065f, FromEuler(90, 0, 0)),
                           kWhite.Scaled(0.7f)));

  // The turn by 110 degrees, 20 past flat, makes the plate climb towards the back: its 0.56 of
  // length reaches 0.53 rearwards and 0.19 up, from z -1.45 and height 0.07 to about z -1.98 and
  // height 0.26.
  const MeshData ramp = Plate({{-0.5f, 0}, {0.5f, 0}, {0.5f, -0.56f}, {-0.5f, -0.56f}}, 0.014f, 0);
  car.carbon.Append(Moved(ramp, {0, 0.07f, -1.45f}, FromEuler(110, 0, 0)));
  if (!car.near()) return;
  // Upright plates under the ramp, their points given as (z, height). The corner at (-1.98, 0.26)
  // is the ramp's rear edge, so a change to the ramp's slope or length has to be repeated here.
  for (const float x : {0.12f, 0.31f, 0.5f}) {
    AppendPair(car.carbon, SidePlate({{-1.45f, 0.06f}, {-1.98f, 0.26f}, {-1.96f, 0.07f}}, x, 0.01f, 0));
  }
  const float lip = edge - 0.02f;
  // Flattened to a quarter, the lip is at most 0.035 to each side of its path but under 0.009
  // above or below it.
  AppendPair(car.carbon, Tube({{lip, 0.08f, front, 0.004f},
                               {lip, 0.115f, front - 0.25f, 0.035f},
                               {lip, 0.1f, -0.5f, 0.03f},
                               {lip - 0.05f, 0.08f, -1, 0.004f}},
                              2, 6, 0.25f));
}

void AddSuspension(const CarDesign& design, Bodywork& car) {
  if (car.plain()) return;  // Its arms would be a fraction of a pixel across.
  const bool steel = design.Has(kBareEngine);
  MeshData& mesh = steel ? car.metal : car.carbon;
  // A steel arm is a thin round rod. The other kind is wider, but flattened to about 0.009 from
  // its middle to its top, and both narrow by a fifth towards the wheel.
  const auto arm = [&](const Vec3& from, const Vec3& to) {
    const float radius = steel ? 0.011f : 0.026f;
    const MeshData rod = Tube({{from, radius}, {to, radius * 0.8f}}, 1, car.Steps(6, 3), steel ? 1 : 0.35f);
    AppendPair(mesh, Tinted(rod, kWhite.Scaled(steel ? 0.65f : 1)));
  };
  // Offsets along the car are multiplied by `end`, so a negative one leads towards the middle of
  // the car from either axle: -0.4 is behind the front axle and ahead of the rear one.
  for (const float end : {1.0f, -1.0f}) {
    const float z = end * kAxleZ, width = end > 0 ? design.wheels.front_width : design.wheels.rear_width;
    const float hub = kHalfTrack - width / 2;
    // Where an arm meets the body, with `height` as a share from bottom to top. Behind the
    // fuselage there is no section to ask, so fixed numbers serve. Elsewhere 0.7 of the half width
    // keeps the joint under an untapered skin: at height 0.85 an ellipse gives 0.49 + 0.49 = 0.98,
    // still below 1.
    const auto mount = [&](float along, float height) {
      if (z + along < design.fuselage.back()) return Vec3(0.1f, Lerp(0.16f, 0.44f, height), z + along);
      const Station station = design.fuselage.At(z + along);
      return Vec3(station.half_width * 0.7f, Lerp(station.bottom, station.top, height), station.z);
    };
    const Vec3 upper(hub + 0.03f, 0.44f, z), lower(hub + 0.03f, 0.23f, z);
    arm(mount(end * -0.4f, 0.72f), upper);
    arm(mount(end * 0.14f, 0.2f), lower);
    // Two arms a corner are enough from afar; the other three come with near(), and the brake with
    // nearest().
    if (!car.near()) continue;
    arm(mount(end * 0.14f, 0.75f), upper);
    arm(mount(end * -0.42f, 0.25f), lower);
    arm(mount(end * -0.08f, 0.85f), lower);
    if (!car.nearest()) continue;
    const float drum = design.wheels.rim_radius - 0.03f;
    const MeshData brake =
        Turned({{-0.035f, 0}, {-0.03f, drum * 0.8f}, {0, drum}, {0.1f, drum}, {0.1f, 0.04f}, {0.17f, 0}}, 14);
    AppendPair(car.carbon, Moved(brake, {hub, kTyreRadius, z}));
  }
}

void AddCockpitTrim(const CarDesign& design, Bodywork& car) {
  // A point of the cockpit's edge on the fuselage, with the tube's radius as its w. `share` is the
  // part of the opening's half width at which it lies, 0 being the middle of the car.
  const auto rim = [&](float z, float share, float radius) {
    const Station station = design.fuselage.At(z);
    const float x = kCockpit.HalfWidthAt(z) * share, squareness = design.fuselage.squareness;
    // Solves the section's curve for its angle from the top: at squareness 3 and half the width,
    // 0.5 to the power 1.5 is 0.354, or about 21 degrees. The cap at 0.92 keeps the point off the
    // flank, where a small step in x is a long way down the side.
    const float angle = std::asin(std::pow(std::min(x / station.half_width, 0.92f), squareness / 2));
    return Vec4(design.fuselage.Point(station, angle) - kUp * (radius * 0.3f), radius);
  };
  const float front = kCockpit.front;
  // Half the rim, from the middle of the front round to the middle of the back. Its first point is
  // 0.01 beyond the centre line, so that the two halves overlap there.
  AppendPair(car.carbon,
             Tinted(Tube({rim(front, 0, 0.011f) - Vec4(0.01f, 0, 0, 0), rim(front, 0.85f, 0.011f), rim(0.6f, 1, 0.011f),
                          rim(0.5f, 1, 0.011f), rim(0.3f, 1, 0.013f), rim(0.14f, 0.93f, 0.036f),
                          rim(-0.08f, 0.9f, 0.05f), rim(-0.19f, 0.8f, 0.05f), rim(-0.21f, 0, 0.05f)},
                         car.Steps(2, 1), car.Steps(7, 4)),
                    kPadding));
  const float deck = design.fuselage.At(front).top - 0.004f;
  const MeshData bulkhead =
      Plate({{-0.2f, kCockpit.floor}, {-0.13f, deck - 0.02f}, {0, deck}, {0.13f, deck - 0.02f}, {0.2f, kCockpit.floor}},
            0.004f, 0);
  car.carbon.Append(Tinted(Moved(bulkhead, kForward * (front - 0.006f)), kPadding));
  car.carbon.Append(Tinted(Pebble({0, 0.73f, -0.21f}, {0.1f, 0.085f, 0.03f}, 3, car.Steps(8, 4)), kPadding));
  car.carbon.Append(Pebble({0, 0.53f, -0.02f}, {0.21f, 0.085f, 0.15f}, 2.4f, car.Steps(10, 5)));  // His shoulders.
  // The speed dial's pod, sunk into the rim under it.
  const DrivingPosition& seat = SeatOf(design);
  // The pod starts 0.1 of a dial radius ahead of the dial (0.7 - 0.6), so it never covers the
  // face.
  car.carbon.Append(Pebble(seat.dial + Vec3(0, -0.6f, 0.7f) * seat.dial_radius,
                           Vec3(1.15f, 1.3f, 0.6f) * seat.dial_radius, 2.6f, car.Steps(12, 6)));
}

void AddMirrors(const CarDesign& design, Bodywork& car) {
  const DrivingPosition& seat = SeatOf(design);
  const Vec3 at = seat.mirror;
  const Vec2 half = seat.mirror_size / 2.0f + 0.005f;
  MeshData housing = Pebble({}, {half, 0.04f}, 4.5f, 12);
  // Flattens the rear half of the pebble onto z = 0, leaving a dome that bulges forwards from
  // behind the glass.
  for (Vertex& vertex : housing.vertices) vertex.position.z = std::max(vertex.position.z, 0.0f);
  car.PaintPair(Moved(housing, at + kForward * 0.016f), Panel::kSmall, 0, 3);
  const MeshData bezel = Plate({-half, {-half.x, half.y}, half, {half.x, -half.y}}, 0.016f, 0.024f);
  AppendPair(car.carbon, Moved(bezel, at + kForward * 0.009f));
  const float z = at.z + 0.03f;
  // The stalk ends 0.03 ahead of the mirror, inside the housing's depth of 0.016 to 0.056, so its
  // open end is hidden.
  AppendPair(car.carbon,
             Tube({{0.2f, 0.58f, z, 0.016f}, {0.32f, 0.615f, z, 0.014f}, {at.x - 0.04f, at.y - 0.02f, z, 0.012f}}, 2, 6,
                  0.4f));
}

void AddHalo(Bodywork& car) {
  const std::vector<Vec4> right{{0.13f, 0.845f, 0.61f, 0.0165f},
                                {0.245f, 0.845f, 0.4f, 0.016f},
                                {0.28f, 0.82f, 0.08f, 0.02f},
                                {0.275f, 0.74f, -0.16f, 0.028f},
                                {0.255f, 0.6f, -0.32f, 0.036f}};
  std::vector<Vec4> hoop(right.rbegin(), right.rend());
  // Mirror before adding the middle and the right side: this loop turns over whatever the hoop
  // holds. The result is one unbroken tube of eleven points, from left rear to right rear.
  for (Vec4& point : hoop) point.x *= -1;
  hoop.push_back({0, 0.843f, 0.67f, 0.019f});
  hoop.insert(hoop.end(), right.begin(), right.end());
  const int steps = car.Steps(4, 1), sides = car.Steps(8, 3);
  // Its radius ends at 0 inside the hoop, which hides the joint. The pillar runs in the y-z plane,
  // so kRight can never lie along it, and thins it across the driver's view.
  const MeshData pillar = Tube({{0, 0.62f, 0.9f, 0.036f},
                                {0, 0.73f, 0.83f, 0.024f},
                                {0, 0.81f, 0.745f, 0.021f},
                                {0, 0.84f, 0.68f, 0.022f},
                                {0, 0.843f, 0.66f, 0}},
                               steps, sides, 0.5f, kRight);
  // The hoop has the texture up to v = 0.7 and the pillar from 0.75, with a gap to keep them
  // apart.
  car.halo.Append(Fitted(Tube(hoop, steps, sides, 0.85f), {{0, 0}, {1, 0.7f}}));
  car.halo.Append(Fitted(pillar, {{0, 0.75f}, {1, 1}}));
}

void AddTail(const CarDesign& design, Bodywork& car) {
  const bool bare = design.Has(kBareEngine);
  // Both points are set at every level of detail, ahead of the return below.
  car.rain_light = {0, 0.325f, (bare ? -1.9f : design.fuselage.back()) - 0.03f};
  car.exhaust = bare ? Vec3(0.17f, 0.5f, -2.12f) : Vec3(0, 0.475f, -1.98f);
  if (!car.near()) return;
  car.carbon.Append(Pebble(car.rain_light + kForward * 0.03f, {0.055f, 0.065f, 0.03f}, 6, 8));
  if (bare) return;
  const Vec3 end = car.exhaust;
  car.metal.Append(Tinted(Tube({{end + Vec3(0, -0.03f, 0.4f), 0.042f}, {end, 0.042f}}, 1, 10), Color::Hex(0x8A7F76)));
  // A black disc just within the mouth, 0.04 against the pipe's 0.042, makes the pipe look hollow.
  car.carbon.Append(Tinted(Pebble(end + kForward * 0.004f, {0.04f, 0.04f, 0.004f}, 2, 10), kBlack));
}

}  // namespace

void BuildSingleSeater(const CarDesign& design, Bodywork& car) {
  AddHulls(design, car);
  AddWings(design, car);
  if (design.floor > 0) AddFloor(design, car);
  AddSuspension(design, car);
  if (design.Has(kHalo)) AddHalo(car);
  AddTail(design, car);
  AddFittings(design, car);
  // From afar a ball at the driver's head takes the place of the trim and the mirrors.
  if (!car.near()) return car.carbon.Append(Pebble(SeatOf(design).head, Vec3(0.13f), 2, car.plain() ? 4 : 6));
  AddCockpitTrim(design, car);
  AddMirrors(design, car);
}

}  // namespace pelvanto
