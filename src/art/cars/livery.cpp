/*
 * Paints the texture of a car's body by working back from each texel to the place on the body that
 * it covers. PaintLivery first has the lettering laid out as decals, then builds the near bodywork
 * and rasterises its triangles in texture space. For each texel, Rasterise blends the corners'
 * positions and normals into a Spot; the scheme coats that, and the decals print over it. Shapes
 * are given as signed depths in metres, positive inside, so stripes run on across seams in the
 * unwrapped body. The decals must be complete before the first triangle is painted.
 */
#include "art/cars/livery.hpp"

#include "art/cars/bodywork.hpp"
#include "art/painter.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

constexpr int kSize = 2048;
constexpr float kEdge = 0.003f;  // m over which a painted edge fades
constexpr Color kAccent = kMagentaKey;
constexpr Color kChalk{0.94f, 0.94f, 0.94f};
constexpr Color kSoot{0.085f, 0.085f, 0.085f};
// A design picks its starting point in this list and counts on from there, wrapping at the end;
// stock cars use fixed entries.
constexpr std::array kSponsors{"KORVIKA", "ZUNDAVIA", "ORBELUNE", "NIMBRIX", "VOLTRUNA", "QUELLORA", "BRISKOLT"};

/// A place on the body, and the paint on it so far.
struct Spot {
  Vec3 at, normal;
  Panel panel;
  float slice;                 // How far down its panel, 0..1.
  Color paint = kTransparent;  // Premultiplied.

  // Mixes an opaque colour over what is there. Alpha builds up with the coats: two of cover 0.5 on
  // clear paint give 0.5, then 0.75. Cover must lie in 0..1.
  void Coat(Color color, float cover) { paint = paint * (1 - cover) + color.WithAlpha(1) * cover; }
  /// `depth` is how far inside a shape it is, in metres.
  void Fill(Color color, float depth) { Coat(color, Clamp01(0.5f + depth / kEdge)); }
  /// A shape in the accent, with a fine white line beside it.
  void Flash(float depth) {
    // Positive only for depths from -0.024 to -0.012, so the line is 12 mm wide and stands 12 mm
    // clear of the accent.
    Fill(kChalk, std::min(depth + 0.024f, -0.012f - depth));
    Fill(kAccent, depth);
  }
};

// Depth inside a range: the distance to the nearer end, and negative outside. Taking the minimum
// of several depths intersects shapes, and the maximum joins them.
float Within(float value, float from, float to) { return std::min(value - from, to - value); }

/// How far inside the scheme's accent a point of a single-seater is.
float AccentDepth(const CarDesign& design, const Spot& spot) {
  const float x = std::abs(spot.at.x), y = spot.at.y, z = spot.at.z;
  const bool spine = spot.panel == Panel::kCover || spot.panel == Panel::kAirbox || spot.panel == Panel::kFin;
  // One metre is deeper than the shapes it is combined with, so in a minimum it changes nothing on
  // top and rules out undersides.
  const float on_top = spot.normal.y > 0 ? 1 : -1;
  switch (design.scheme) {
    case Scheme::kSweep: {
      // The band starts behind z -0.25 and widens to the rear: 0.025 - 0.085 * z, so 11 cm at z
      // -1.
      if (spine) return std::min(Within(y - 0.3f * z, 0.93f + 0.045f * z, 0.955f - 0.04f * z), -0.25f - z) * 0.9f;
      if (spot.panel != Panel::kPod) return std::min({0.012f + 0.036f * (z - 0.9f) - x, z - 0.6f, on_top});
      const Station pod = design.pod.At(z);
      const float keel = pod.top - 0.285f;
      // The pod's leading part joined with a 35 mm band along its flank, which hangs 285 mm below
      // the pod's top and so follows its slope.
      return std::max((z - design.pod.front() + 0.06f - 0.2f * (y - pod.top)) * 0.9f,
                      std::min(Within(y, keel - 0.035f, keel), x - pod.x));
    }
    case Scheme::kChevron:
      if (spine) return y - 0.92f - 0.24f * z;
      // The factors turn a slanted measure back into roughly metres, or edges would be too sharp
      // and white lines too thin. For z - 2.4 * x the gradient is sqrt(1 + 2.4 * 2.4) = 2.6 long,
      // hence 0.4.
      return spot.panel == Panel::kPod ? (z - 0.3f + 1.1f * y - 0.6f * x + 0.2f) * 0.6f
                                       : Within(z - 2.4f * x, 1.15f, 1.75f) * 0.4f;
    case Scheme::kStripes:
      return spot.panel == Panel::kPod ? Within(y - 0.05f * z, 0.13f, 0.19f)
                                       : std::min(Within(x, 0.018f, 0.085f), on_top);
    case Scheme::kTwoTone:
      if (spine) return y - 0.86f - 0.2f * z;
      // Off the pods, the edge lies at z 1.35 from x 0.12 outwards and runs forward to 1.83 on the
      // centre line, making a V.
      return spot.panel == Panel::kPod ? x - 0.64f + 0.06f * z - 2 * std::max(0.38f + 0.12f * z - y, 0.0f) + 0.08f
                                       : std::min(z - 1.35f - 2 * std::max(0.12f - x, 0.0f) * 2, 0.5f) * 0.3f;
    case Scheme::kSlashes: {
      // Measures along the car, but slanted with height and width, so that the bars lean.
      const float along = z + 0.9f * y - 0.5f * x + 0.55f;
      // Bars repeat every 0.2 and take a growing share of that towards the rear. At -0.125 the
      // share is half, a bar of 0.1 and a gap of 0.1; behind -0.4 the accent is solid.
      const float bars =
          std::min(Within(Repeat(along, 0.2f), 0.0f, 0.2f * InverseLerp(0.25f, -0.5f, along)), 0.2f - along);
      return std::max({bars * 0.7f, (-0.4f - along) * 0.7f, (along - 2.9f) * 0.7f});
    }
    case Scheme::kNoseBand:
      return std::max({z - 2.02f, std::min(0.055f - x, on_top), spot.panel == Panel::kPod ? z - 0.3f : -1});
  }
  // A metre outside, so Flash paints neither accent nor white line.
  return -1;
}

void PaintSingleSeater(const CarDesign& design, Spot& spot) {
  const float x = std::abs(spot.at.x), y = spot.at.y;
  switch (spot.panel) {
    case Panel::kFrontWing: {
      // Under several flaps the main plane, the lower half of the elements, is bare carbon.
      const int bare = design.front_wing.elements / 2;
      // Integer division rounds the bare part down: with five elements, two are bare and slices
      // below 0.4 stay carbon.
      if (design.front_wing.elements > 2 && spot.slice < float(bare) / float(design.front_wing.elements))
        return spot.Coat(kSoot, 1);
      return spot.Flash((x - design.front_wing.half_span * 0.78f + 0.5f * (design.front_wing.z - spot.at.z - 0.4f)) *
                        0.9f);
    }
    // The comparison gives a cover of 0 or 1: just the last element is painted, or the whole wing
    // if it has only one.
    case Panel::kRearWing: return spot.Coat(kAccent, spot.slice > 1 - 1.0f / float(design.rear_wing.elements));
    case Panel::kFrontPlate:
      return spot.Flash(y - design.front_wing.y - design.front_wing.rise - design.front_wing.plate * 0.45f);
    case Panel::kSmall: return spot.Coat(kAccent, 1);
    case Panel::kRearPlate:
      spot.Flash(y - design.rear_wing.y - 0.11f);
      return spot.Fill(kSoot, design.rear_wing.y - 0.2f - y);
    default:
      spot.Flash(AccentDepth(design, spot));
      // Laid after the accent, so the dark lower edge wins. It is 0.11 m high, and on cars with a
      // halo it climbs to 0.27 m between z -1.2 and 0.2.
      if (design.floor > 0 && spot.at.z < 1.3f)
        spot.Fill(kSoot, 0.11f + 0.16f * SmoothStep(-1.2f, 0.2f, spot.at.z) * design.Has(kHalo) - y);
  }
}

void PaintStockCar(Spot& spot) {
  const float x = std::abs(spot.at.x), y = spot.at.y, z = spot.at.z;
  if (spot.panel == Panel::kRearWing) return spot.Coat(kAccent, 1);
  // On a stock car this panel is the tail. The nested absolute values make two red bars, mirrored
  // about y 0.72 and about 1.3 cm apart, within the dark band.
  if (spot.panel == Panel::kFin) {
    spot.Fill(kSoot, std::max(Within(y, 0.65f, 0.79f), 0.47f - y));
    return spot.Fill({0.95f, 0.1f, 0.08f}, std::min(0.035f - std::abs(std::abs(y - 0.72f) - 0.02f) * 2.6f,
                                                    Within(x + 0.5f * y, 0.7f, 1.04f)));
  }
  const float stripes = std::min({Within(x, 0.5f, 0.6f), y - 0.62f, z - 0.9f});
  // Everything below a curve that rises from 0.22 m at z 0.3 to 0.72 m at z -2.3.
  const float swoop = 0.22f + 0.5f * SmoothStep(0.3f, -2.3f, z) - y;
  spot.Flash(std::max(stripes, swoop));
  if (z > 2.1f) {
    spot.Fill(kSoot, std::min(Within(y, 0.16f, 0.36f), 0.62f - x - 0.5f * y));
    spot.Fill(kSoot, std::min(Within(y, 0.45f, 0.51f), 0.36f - x));
    const float lamp = std::min(Within(y - 0.12f * x, 0.39f, 0.49f), Within(x - 0.6f * y, 0.14f, 0.5f));
    // Dark paint 12 mm larger than the lamp goes on first, and what the lamp leaves uncovered is
    // its rim.
    spot.Fill(kSoot, lamp + 0.012f);
    spot.Fill(kChalk, lamp);
  }
}

/// Lettering thrown on one panel from one side.
struct Decal {
  Panel panel;
  Vec3 centre, right, up;
  Vec2 size;
  Bitmap picture;

  void Print(Spot& spot) const {
    // The cross product points out of the lettering towards its reader. Surfaces turned more than
    // about 78 degrees from it are skipped; without this the text would also come out mirrored on
    // the far flank, as depth along that direction is not tested.
    if (spot.panel != panel || glm::dot(spot.normal, glm::cross(up, right)) < 0.2f) return;
    // Up is negated because picture rows count downwards, and 0.5 moves the origin from the centre
    // to the corner.
    const Vec2 place = Vec2(glm::dot(spot.at - centre, right), -glm::dot(spot.at - centre, up)) / size + 0.5f;
    if (place.x < 0 || place.y < 0 || place.x >= 1 || place.y >= 1) return;
    const Rgba letter = picture.at(int(place.x * float(picture.width)), int(place.y * float(picture.height)));
    // Black on the accent and on white, and white on all else.
    spot.Coat(Lerp(kChalk, kSoot, spot.paint.r), letter.a / 255.0f);
  }
};

class SignWriter {
 public:
  std::vector<Decal> decals;

  // The box is in metres. The picture gets 5 pixels of margin on every side, and the decal's size
  // grows with it, so letters keep their scale: a box 0.4 m wide gives 180 pixels of lettering in
  // a picture of 190.
  void Write(Panel panel, const std::string& text, const Vec3& centre, const Vec3& right, const Vec3& up, Vec2 box) {
    constexpr float kPixelsPerMetre = 450;
    const Vec2 letters = box * kPixelsPerMetre, whole = letters + 10.0f;
    Painter painter(int(whole.x), int(whole.y), kTransparent);
    painter.Text(text, whole / 2.0f, letters, kWhite, true);
    decals.push_back({panel, centre, right, up, whole / kPixelsPerMetre, painter.Finish()});
  }

  /// On both flanks, rising towards the nose by `slope`.
  void Sides(Panel panel, const std::string& text, float z, float y, Vec2 box, float slope = 0) {
    // `up` is kept square to the slanted direction, so letters are turned and not sheared. The
    // centre has x 0 for both flanks; the reversed right vector decides which one a decal faces.
    const Vec3 ahead = Normalized({0, slope, 1}), up(0, ahead.z, -ahead.y);
    for (const float side : {1.0f, -1.0f}) Write(panel, text, {0, y, z}, ahead * side, up, box);
  }
};

/// A car without one has a nose broad enough to take its place.
void SignFrontWing(const Wing& wing, const char* sponsor, SignWriter& writer) {
  if (wing.half_span == 0)
    return writer.Write(Panel::kFuselage, sponsor, {0, 0, 2.16f}, -kRight, -kForward, {0.8f, 0.2f});
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 centre(side * wing.half_span * 0.5f, 0, wing.z - 0.07f - wing.sweep * 0.36f);
    // Each half is lettered along its own sweep, to be read from ahead of the car.
    const Vec3 right = Normalized({-1, 0, side * wing.sweep});
    writer.Write(Panel::kFrontWing, sponsor, centre, right, {-right.z, 0, right.x}, {wing.half_span * 0.48f, 0.07f});
  }
}

void SignSingleSeater(const CarDesign& design, SignWriter& writer) {
  // Wraps round the list: with design.sponsor 5, sponsor(4) is entry 9 % 7 = 2.
  const auto sponsor = [&](int i) { return kSponsors[(design.sponsor + i) % kSponsors.size()]; };
  if (design.pod.empty()) {
    writer.Sides(Panel::kFuselage, sponsor(0), 0.1f, 0.38f, {0.8f, 0.12f});
  } else {
    // The fall of the pod's top over 0.7 m, so that the name runs parallel to it.
    const float slope = (design.pod.At(0.1f).top - design.pod.At(-0.6f).top) / 0.7f;
    const bool slashed = design.scheme == Scheme::kSlashes;  // Then only its front half is plain.
    const float z = slashed ? -0.06f : -0.22f;
    writer.Sides(Panel::kPod, sponsor(0), z, design.pod.At(z).top - 0.165f, Vec2(0.72f, 0.105f) * (slashed ? 0.75f : 1),
                 slope);
  }
  if (design.cover.back() < -1) writer.Sides(Panel::kCover, sponsor(1), -0.56f, 0.675f, {0.4f, 0.055f}, 0.1f);
  if (design.Has(kBareEngine)) writer.Sides(Panel::kAirbox, sponsor(1), -0.75f, 0.84f, {0.4f, 0.08f});
  if (design.Has(kFin) && design.scheme != Scheme::kSlashes)
    writer.Sides(Panel::kFin, sponsor(4), -1.33f, 0.66f, {0.38f, 0.065f});
  writer.Sides(Panel::kFuselage, sponsor(2), 0.95f, design.fuselage.At(0.95f).top - 0.15f, {0.4f, 0.055f}, -0.08f);

  const Wing& rear = design.rear_wing;
  writer.Sides(Panel::kRearPlate, sponsor(3), rear.z - rear.chord * 0.42f, rear.y - (rear.plate > 0.4f ? 0.04f : 0),
               {rear.chord * 0.8f, 0.06f});
  SignFrontWing(design.front_wing, sponsor(2), writer);
  const float flap = rear.chord / (float(rear.elements) + 0.3f);
  // A flat wing is lettered on top, to be read from behind. A steeper one is lettered upright on
  // both its front and its back.
  if (rear.angle < 35) {
    // With several elements the name goes on the last flap, 0.66 of a flap ahead of the trailing
    // edge.
    const float back = rear.elements == 1 ? rear.chord / 2 : rear.chord - flap * 0.66f;
    return writer.Write(Panel::kRearWing, sponsor(0), {0, 0, rear.z - back}, kRight, kForward, {0.75f, flap * 0.5f});
  }
  const float middle = RearWingTop(design) - flap * 0.42f;
  for (const float side : {1.0f, -1.0f}) {
    writer.Write(Panel::kRearWing, sponsor(0), kUp * middle, kRight * side, kUp,
                 {rear.half_span * 1.25f, flap * 0.46f});
  }
}

// The panels have other places here than on a single-seater: kFin faces backwards, and the kPod
// lettering faces up at z -0.3.
void SignStockCar(SignWriter& writer) {
  writer.Sides(Panel::kFuselage, kSponsors[0], 0.1f, 0.58f, {1.5f, 0.24f});
  writer.Sides(Panel::kFuselage, kSponsors[3], -1.75f, 0.8f, {0.6f, 0.08f});
  writer.Write(Panel::kFuselage, kSponsors[0], {0, 0, 1.6f}, -kRight, -kForward, {0.8f, 0.24f});
  writer.Write(Panel::kFin, "PELVANTO", {0, 0.56f, 0}, kRight, kUp, {0.9f, 0.1f});
  writer.Write(Panel::kPod, kSponsors[4], {0, 0, -0.3f}, -kRight, -kForward, {0.9f, 0.24f});
}

/// Paints the texels of one triangle, and a margin round it that no other has covered, against seams.
template <class Paint>
void Rasterise(const std::array<Vertex, 3>& corner, Bitmap& bitmap, std::vector<bool>& covered, const Paint& paint) {
  constexpr float kMargin = 3;
  const Vec2 a = corner[0].uv * float(kSize), b = corner[1].uv * float(kSize), c = corner[2].uv * float(kSize);
  const auto cross = [](Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; };
  const float area = cross(b - a, c - a);
  // Triangles with next to no area in the texture would divide by zero below.
  if (std::abs(area) < 0.01f) return;
  // `area` is twice the triangle's, so dividing by a side gives the height over it: sides of 3, 4
  // and 5 have area 12 and heights 4, 3 and 2.4. Weight times height is then the distance in
  // texels from that side.
  const Vec3 heights = std::abs(area) / Vec3(glm::distance(b, c), glm::distance(c, a), glm::distance(a, b));
  const IVec2 from = glm::max(glm::min(a, glm::min(b, c)) - kMargin, 0.0f);
  const IVec2 to = glm::min(glm::max(a, glm::max(b, c)) + kMargin, kSize - 1.0f);
  // Panel and slice are found once and hold for the whole triangle, so a triangle must not span
  // two panels.
  const Panel panel = PanelAt(corner[0].uv);
  const float slice = InverseLerp(PanelRect(panel).min.y, PanelRect(panel).max.y, (a.y + b.y + c.y) / 3 / kSize);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      const Vec2 p = Vec2(x, y) + 0.5f;
      // Dividing by the signed area makes weights positive inside for either winding, which
      // mirrored parts need.
      Vec3 weight = Vec3(cross(b - p, c - p), cross(c - p, a - p), cross(a - p, b - p)) / area;
      const Vec3 inside = weight * heights;
      const float depth = std::min({inside.x, inside.y, inside.z});
      if (depth < -kMargin || covered[y * kSize + x]) continue;
      // Margin texels stay unclaimed, so a triangle that truly contains them can still paint over
      // them later.
      covered[y * kSize + x] = depth >= 0;
      // In the margin a weight is negative. Clamping and rescaling takes the paint from the
      // triangle's edge instead of from a point off the body.
      weight = glm::max(weight, 0.0f);
      weight /= weight.x + weight.y + weight.z;
      const auto blend = [&](Vec3 Vertex::*field) {
        return glm::mat3(corner[0].*field, corner[1].*field, corner[2].*field) * weight;
      };
      const Color color = paint(Spot{blend(&Vertex::position), blend(&Vertex::normal), panel, slice});
      // Paint is premultiplied until here, so alpha is divided out; the floor avoids a division by
      // zero on clear texels.
      bitmap.at(x, y) = Rgba::From(color.Scaled(1 / std::max(color.a, 0.001f)));
    }
  }
}

}  // namespace

Bitmap PaintLivery(const CarDesign& design) {
  SignWriter writer;
  design.closed() ? SignStockCar(writer) : SignSingleSeater(design, writer);
  const auto paint = [&](Spot spot) {
    design.closed() ? PaintStockCar(spot) : PaintSingleSeater(design, spot);
    for (const Decal& decal : writer.decals) decal.Print(spot);
    return spot.paint;
  };

  // The near mesh supplies the places to paint. Texels that no triangle or margin reaches stay
  // clear.
  const MeshData body = BuildBodywork(design, Detail::kNear).paint;
  Bitmap bitmap(kSize, kSize, Rgba::From(kTransparent));
  std::vector<bool> covered(bitmap.pixels.size());
  const auto corner = [&](std::size_t i) { return body.vertices[body.indices[i]]; };
  for (std::size_t i = 0; i < body.indices.size(); i += 3)
    Rasterise({corner(i), corner(i + 1), corner(i + 2)}, bitmap, covered, paint);
  return bitmap;
}

Bitmap PaintHaloLivery(bool striped) {
  // The hoop is the upper 70%, from left to right, with its top along the middle; the pillar is below it.
  Bitmap bitmap(1024, 128, Rgba::From(kSoot));
  for (int y = 32; y < 58; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const int from_middle = std::abs(x - bitmap.width / 2);
      // Striped: three rows of accent, broken for 24 pixels either side of the middle. Otherwise a
      // single block 99 pixels wide at the middle. The rest of these rows is clear, and rows
      // outside them keep the dark fill.
      const bool accent = striped ? std::abs(y - 45) < 2 && from_middle > 24 : from_middle < 50;
      bitmap.at(x, y) = Rgba::From(accent ? kAccent : kTransparent);
    }
  }
  return bitmap;
}

}  // namespace pelvanto
