/*
 * Builds the front and rear wings as lofted meshes and hands them, with their endplates and
 * supports, to the car's Bodywork. A wing goes from Elements, which places Aerofoil rings along
 * LeadingEdge from one tip to the other and lofts them, to PaintElements. The plates come after,
 * and the rear ones are fitted to the finished elements. The nose is towards +z, so a chord runs
 * towards -z, and plate outlines are pairs of z and height.
 */
#include "art/cars/bodywork.hpp"

namespace pelvanto {
namespace {

/// An upside-down aerofoil from its leading edge back along `chord`. It begins at its trailing edge.
Ring Aerofoil(const Vec3& leading_edge, const Vec3& chord, int sides) {
  // As long as the chord and square to it, so camber and thickness below are fractions of the
  // chord. The chord must not be zero, as its length is divided by.
  const Vec3 above(0, -chord.z, chord.y);
  // A short flap would be paper thin at 5% of its chord, so below 0.18 m an absolute 9 mm takes
  // over: a chord of 0.1 m gets 0.09.
  const float thickness = std::max(0.05f, 0.009f / glm::length(chord));
  Ring ring;
  for (int j = 0; j < sides; ++j) {
    const float angle = 2 * kPi * float(j) / float(sides), t = 0.5f + 0.5f * std::cos(angle);
    // Negative camber bends the section downwards, by up to 7.5% of the chord at its middle.
    const float camber = -0.3f * t * (1 - t);
    ring.push_back({leading_edge + chord * t + above * (camber + thickness * std::sin(angle) * (1.15f - 0.8f * t))});
  }
  return ring;
}

// `out` is 0 at the centre line and 1 at the tip, where the edge is higher by `rise` and further
// back by `sweep`. x stays 0, for the caller to add the span.
Vec3 LeadingEdge(const Wing& wing, float out) {
  return {0, wing.y + wing.rise * SmoothStep(0.15f, 0.9f, out), wing.z - wing.sweep * std::pow(out, 1.5f)};
}

/// One mesh for each element. `load` says how steep the flaps are, from the centre line (0) to the tips (1).
std::vector<MeshData> Elements(const Wing& wing, const Bodywork& car, float (*load)(float out)) {
  // A straight wing needs fewer stations, as there is no curve along its span to follow.
  const int stations = wing.sweep == 0 && wing.rise == 0 ? car.Steps(6, 2) : car.Steps(14, 2);
  std::vector<std::vector<Ring>> elements(wing.elements);
  for (int i = 0; i <= stations; ++i) {
    const float across = 2 * float(i) / float(stations) - 1, out = std::abs(across);
    Vec3 edge = LeadingEdge(wing, out) + kRight * (across * wing.half_span);
    for (int k = 0; k < wing.elements; ++k) {
      // The main plane is 1.3 times as long as a flap, and the shares add up to 1: three elements
      // get 0.39, 0.30 and 0.30 of the chord.
      const float share = (k == 0 ? 1.3f : 1) / (float(wing.elements) + 0.3f);
      // Elements steepen towards the back, and the last has the full angle: of three, they take
      // 0.19, 0.54 and 1 times it, before the load.
      const float angle = wing.angle * std::pow(float(k + 1) / float(wing.elements), 1.5f) * load(out) * kDegToRad;
      const Vec3 chord = Vec3(0, std::sin(angle), -std::cos(angle)) * (wing.chord * share);
      elements[k].push_back(Aerofoil(edge, chord, car.Steps(8, 4)));
      // The next element starts 16 mm above this one's trailing edge and 12 mm ahead of it, which
      // leaves a slot between them.
      edge += chord + Vec3(0, 0.016f, 0.012f);
    }
  }
  std::vector<MeshData> meshes;
  for (std::vector<Ring>& rings : elements) {
    if (wing.plate == 0) {
      // With no endplate to cover them the open ends would show, so each is drawn together to a
      // point 1 cm further out.
      rings.insert(rings.begin(), Shrunk(rings.front(), 0, kRight * -0.01f));
      rings.push_back(Shrunk(rings.back(), 0, kRight * 0.01f));
    }
    meshes.push_back(Loft(rings));
  }
  return meshes;
}

void PaintElements(const std::vector<MeshData>& elements, Panel panel, Bodywork& car) {
  for (int k = 0, count = int(elements.size()); k < count; ++k) car.Paint(elements[k], panel, k, count);
}

// Bevels are left out of a distant car, where they would cost triangles for nothing visible.
float Rounding(const Bodywork& car, float radius) { return car.near() ? radius : 0; }

void AddFrontWing(const CarDesign& design, Bodywork& car) {
  const Wing& wing = design.front_wing;
  // The flaps are flattest at the centre, 0.55 of their angle, steepest at about half span, 1.1,
  // and ease to 0.8 at the tips.
  const auto load = [](float out) {
    return 0.55f + 0.55f * SmoothStep(0.05f, 0.5f, out) - 0.3f * SmoothStep(0.6f, 1, out);
  };
  PaintElements(Elements(wing, car, load), Panel::kFrontWing, car);

  if (wing.plate > 0) {
    const Vec3 tip = LeadingEdge(wing, 1);
    const float front = tip.z + 0.03f, back = tip.z - wing.chord, low = tip.y - 0.035f, high = low + wing.plate;
    // More sweep brings the plate's front corner lower: a sweep of 0.1 puts it 45% of the way down
    // from the top.
    const float brow = Lerp(high, low, 0.25f + 2 * wing.sweep);
    const std::vector<Vec2> outline{
        {front, low}, {front - 0.02f, brow}, {Lerp(front, back, 0.6f), high}, {back, high}, {back + 0.02f, low}};
    car.PaintPair(SidePlate(outline, wing.half_span, 0.014f, Rounding(car, 0.06f)), Panel::kFrontPlate);
    if (car.near()) {
      const Vec3 foot(wing.half_span + 0.01f, low, (front + back) / 2);
      AppendPair(car.carbon, Pebble(foot, {0.035f, 0.007f, wing.chord / 2}, 5, 8));
    }
  }
  if (design.Has(kWingPylons)) {
    const float front = wing.z - 0.12f, back = front - 0.2f;
    // The pylon ends 4 cm above the fuselage's underside, inside the body, so that no gap opens
    // where its bottom curves.
    const auto under = [&](float z) { return Vec2(z, design.fuselage.At(z).bottom + 0.04f); };
    const std::vector<Vec2> outline{{front + 0.04f, wing.y}, under(front - 0.03f), under(back - 0.04f), {back, wing.y}};
    AppendPair(car.carbon, SidePlate(outline, 0.06f, 0.014f, 0));
  }
}

void AddRearWing(const CarDesign& design, Bodywork& car) {
  const Wing& wing = design.rear_wing;
  std::vector<MeshData> elements = Elements(wing, car, [](float out) { return 1 - 0.2f * out * out; });
  // Its underside is what a rival sees most of: it is lit as if upright, so that the team's colours show.
  for (MeshData& element : elements) {
    for (Vertex& vertex : element.vertices) {
      // A normal pointing straight down keeps a twentieth of its drop and is swung mostly
      // backwards. This must come before the elements are painted, as they are handed over there.
      if (vertex.normal.y < 0) vertex.normal = Normalized(vertex.normal * Vec3(1, 0.05f, 1) - kForward * 0.3f);
    }
  }
  PaintElements(elements, Panel::kRearWing, car);

  const Vec3 tip = LeadingEdge(wing, 1);
  // Measured from the last element's mesh, so that the plate still covers the flaps when their
  // angle or number changes.
  const float front = tip.z + 0.04f, back = elements.back().CalculateBounds().min.z - 0.03f;
  const float high = elements.back().CalculateBounds().max.y + 0.012f, low = high - wing.plate;
  const bool deep = wing.plate > 0.4f, flowing = wing.rise > 0.04f;
  // At least 2 cm above `low`, since the lean below divides by the distance between the two.
  const float waist = std::max(tip.y - 0.12f, low + 0.02f), brow = flowing ? tip.y + 0.02f : high - 0.015f;
  const std::vector<Vec2> outline{{front, waist},
                                  {front, brow},
                                  {back, high},
                                  {back, waist},
                                  {back + (deep ? 0.12f : 0.02f), low},
                                  {front - (deep ? 0.1f : 0.02f), low}};
  MeshData plate = SidePlate(outline, wing.half_span, 0.016f, Rounding(car, flowing ? 0.12f : 0.035f));
  // Deep endplates lean in to clear the tyres.
  const float tuck = deep ? std::max(wing.half_span - 0.42f, 0.0f) : 0;
  // Nothing at the waist and the full tuck at the low edge: a half-span of 0.5 m has its plates'
  // feet at 0.42 m. Both sides are made from this one plate, so it is bent first.
  for (Vertex& vertex : plate.vertices) vertex.position.x -= tuck * InverseLerp(waist, low, vertex.position.y);
  car.PaintPair(plate, Panel::kRearPlate);

  if (deep) {
    // The beam sits a little above the low edge, where the plates have not quite reached their
    // full tuck, so its half-span gives up four fifths of it.
    const Wing beam{wing.half_span - tuck * 0.8f, front - 0.12f, low + 0.035f, 0.22f, car.Steps(2, 1), 30};
    for (const MeshData& element : Elements(beam, car, [](float) { return 1.0f; })) car.carbon.Append(element);
  }
  const float z = wing.z - 0.08f, foot = std::max(z + 0.1f, -1.75f);
  const std::vector<Vec2> pylon{
      {foot, 0.36f}, {z + 0.02f, wing.y - 0.005f}, {z - 0.07f, wing.y - 0.005f}, {foot - 0.13f, 0.36f}};
  // A wing more than a metre up stands on a pair of struts instead, and the return skips the
  // central pylon.
  if (wing.y > 1)
    return AppendPair(car.metal,
                      Tube({{0.3f, 0.3f, -kAxleZ, 0.012f}, {0.36f, wing.y, z, 0.012f}}, 1, 6, 1.8f, kForward));
  car.carbon.Append(SidePlate(pylon, 0, 0.024f, 0));
  if (car.near() && design.Has(kHalo))
    car.carbon.Append(Pebble({0, high - 0.04f, wing.z - 0.2f}, {0.018f, 0.025f, 0.11f}, 2.4f, 8));
}

}  // namespace

float RearWingTop(const CarDesign& design) {
  // Works on a copy without the rise, so the answer is the height at the middle, not at raised
  // tips. A load of 1 matches what AddRearWing uses on the centre line.
  Wing middle = design.rear_wing;
  middle.rise = 0;
  return Elements(middle, {Detail::kFar}, [](float) { return 1.0f; }).back().CalculateBounds().max.y;
}

void AddWings(const CarDesign& design, Bodywork& car) {
  if (design.front_wing.half_span > 0) AddFrontWing(design, car);
  AddRearWing(design, car);
}

}  // namespace pelvanto
