/*
 * Builds a closed car into the meshes of a Bodywork. BuildStockCar first sets the points for the
 * exhaust and the rain light, then adds the shell, the cabin, the aerodynamic parts and, for a
 * near car, the interior that shows through the glass. The shell gets its wheel arches by lifting
 * vertices of the finished skin, which works because AddShell first places rings to suit them. The
 * cabin is lofted once as a regular grid, whose quads are then dealt out to paint and glass by
 * their row and column.
 */
#include <utility>

#include "art/cars/bodywork.hpp"

namespace pelvanto {
namespace {

// Only AddShell reads this. The interior's parts have numbers of their own, such as side panels
// from z 0.75 to -1.3, and have to be changed along with it.
constexpr Well kInterior{0.72f, -1.3f, 0.76f, 0.4f, 0.02f};
// The arch is a half circle about the wheel's centre, 0.045 clear of the tyre.
constexpr float kArch = kTyreRadius + 0.045f;
constexpr Color kCage = Color::Hex(0x9A9DA3);

void AddShell(const CarDesign& design, Bodywork& car) {
  std::vector<float> places = car.Places(design.fuselage, 3, 1);
  // Clears the regular rings around both axles, to make room for those that follow the arch.
  std::erase_if(places, [](float z) { return std::abs(std::abs(z) - kAxleZ) < kArch + 0.03f; });
  for (const float axle : {kAxleZ, -kAxleZ}) {
    const int steps = car.Steps(12, 3);
    // Equal angles, not equal distances, so the rings crowd together where the arch is steep. The
    // 0.001 keeps the outermost two inside the arch, where they are lifted, while the pair added
    // below, 0.004 outside, stays down. The arch's edge is thus a step only 0.005 long.
    for (int i = 0; i <= steps; ++i)
      places.push_back(axle + (kArch - 0.001f) * std::cos(kPi * float(i) / float(steps)));
    places.insert(places.end(), {axle + kArch + 0.004f, axle - kArch - 0.004f});
  }
  // Fewer than four to a side would make a keel of its underside, which shows from behind.
  const int half_sides = std::max(4, car.Steps(14, 4));
  MeshData shell = SkinWithWell(design.fuselage, kInterior, places, half_sides, Front::kRounded);
  for (Vertex& vertex : shell.vertices) {
    const float from_axle = std::abs(vertex.position.z) - kAxleZ;
    // The arch's height at this z: right over the axle it is kTyreRadius + kArch, and outside the
    // arch 0, which lifts nothing as long as the shell stays above the ground.
    const float arch = std::abs(from_axle) < kArch ? kTyreRadius + std::sqrt(kArch * kArch - from_axle * from_axle) : 0;
    const float lift = std::max(arch - vertex.position.y, 0.0f);
    // The underside is never seen, and gets next to none of the texture.
    constexpr float kSill = 1.66f;
    const float round = std::abs(vertex.uv.y);
    // Beyond 1.66 from the top, v advances at 3% of its pace: 2.66 becomes 1.69, while 1.0 is less
    // than its squeezed value and stays. Taking off the lift lets the paint keep its place on the
    // flank instead of being dragged up with the vertex. This comes before the `continue` because
    // unlifted vertices need the squeeze too.
    vertex.uv.y = std::copysign(std::min(round, kSill + (round - kSill) * 0.03f) - lift, vertex.uv.y);
    if (lift == 0) continue;
    vertex.position.y = arch;
    // Points outwards. The small y also keeps a vertex at x = 0 from normalizing a zero vector.
    vertex.normal = Normalized({vertex.position.x, 0.08f, 0});
  }
  car.Paint(shell, Panel::kFuselage);
  // Dark blocks, almost square at 12, fill the body. This one reaches a height of 0.40, and those
  // at the axles 0.73, to back the arches.
  car.carbon.Append(Tinted(Pebble({0, 0.24f, 0}, {0.62f, 0.16f, 2.25f}, 12, 8), kWhite.Scaled(0.3f)));
  for (const float z : {kAxleZ, -kAxleZ}) {
    car.carbon.Append(Tinted(Pebble({0, 0.42f, z}, {0.62f, 0.31f, 0.44f}, 12, 8), kWhite.Scaled(0.3f)));
  }
}

/// The cabin is one skin, cut into glass and paint. From inside, the paint has a dark lining.
void AddCabin(const CarDesign& design, Bodywork& car) {
  // Across the car from the sill: (share of the half width, share of the height).
  const std::vector<Vec2> half{{1, 0},           {0.985f, 0.12f}, {0.9f, 0.52f},  {0.82f, 0.82f},
                               {0.775f, 0.905f}, {0.71f, 0.945f}, {0.4f, 0.985f}, {0, 1}};
  // Both halves share the top point, so 8 points make a ring of 15: j = 0 is the left sill, 7 the
  // top and 14 the right sill.
  const int sides = 2 * int(half.size()) - 1;
  const std::vector<float> places = car.Places(design.cabin, 4, 1);
  std::vector<Ring> rings;
  for (const float z : places) {
    const Station station = design.cabin.At(z);
    Ring& ring = rings.emplace_back();
    for (int j = 0; j < sides; ++j) {
      const Vec2 point = half[std::min(j, sides - 1 - j)];
      ring.push_back({{station.half_width * point.x * (j < sides / 2 ? -1.0f : 1.0f),
                       Lerp(station.bottom, station.top, point.y), z}});
    }
  }
  // This has to be LoftGrid: the loop below reads row and column out of the vertex numbers, which
  // holds only while no vertex is dropped.
  MeshData paint = LoftGrid(rings), glass = paint, lining = paint;
  const std::vector<std::uint32_t> all = std::exchange(paint.indices, {});
  glass.indices.clear();
  for (std::size_t quad = 0; quad < all.size(); quad += 6) {
    const auto corners = std::span(all).subspan(quad, 6);
    // The lowest of a quad's six indices is its first corner. With 16 vertices to a ring, 37 means
    // row 2, column 5.
    const int first = int(std::ranges::min(corners)), column = first % (sides + 1), row = first / (sides + 1);
    // The column that joins the right sill to the left would close the cabin underneath.
    if (column == sides - 1) continue;
    // Counts from the sill up on either side, so both sides are cut alike: columns 0 and 13 are
    // band 0, and 6 and 7 are band 6 at the top.
    const int band = std::min(column, sides - 2 - column);
    const float z = (places[row] + places[row + 1]) / 2;
    // Bands 5 and 6 are glass at the front and rear screens, and bands 1 and 2 at the side
    // windows; the rest is the painted frame. As z is the middle of a quad, the edges of the glass
    // fall on rings. The pillar between the side windows is only painted on near cars.
    const bool screen = band >= 5 && (z > 0.2f || (z < -0.85f && z > -1.65f));
    const bool window =
        (band == 1 || band == 2) && z < 0.72f && z > -1.25f && !(z < -0.44f && z > -0.58f && car.near());
    std::ranges::copy(corners, std::back_inserter(screen || window ? glass.indices : paint.indices));
  }
  // The livery spans the whole skin, the glass with it, so the paint is fitted to it before it leaves the glass out.
  paint = Fitted(std::move(paint), PanelRect(Panel::kPod));
  // Read backwards, each triangle turns its face inwards. This must come before unused vertices
  // are dropped, while paint and lining still number theirs alike.
  lining.indices = {paint.indices.rbegin(), paint.indices.rend()};
  for (MeshData* part : {&paint, &glass, &lining}) part->DropUnusedVertices();
  car.paint.Append(paint);
  car.glass.Append(glass);
  if (!car.near()) return;
  // The normal is turned first, and the shift then follows it inwards, so the lining doesn't lie
  // in the same plane as the paint.
  for (Vertex& vertex : lining.vertices) vertex.position += (vertex.normal = -vertex.normal) * 0.006f;
  car.carbon.Append(lining);
}

void AddInterior(const CarDesign& design, Bodywork& car) {
  const Vec3 head = SeatOf(design).head;
  // `up` must not run along the bar: kRight suits those that run along the car, kUp the level
  // ones, and kForward the diagonal.
  const auto bar = [](std::initializer_list<Vec3> points, const Vec3& up) {
    std::vector<Vec4> path;
    for (const Vec3& point : points) path.push_back({point, 0.016f});
    return Tinted(Tube(path, 3, 8, 1, up), kCage);
  };
  AppendPair(car.metal, bar({{0.73f, 0.84f, 0.72f},
                             {0.645f, 1.07f, 0.44f},
                             {0.6f, 1.215f, 0.12f},
                             {0.6f, 1.24f, -0.6f},
                             {0.56f, 0.9f, -1.5f}},
                            kRight));
  car.metal.Append(bar({{-0.58f, 1.235f, 0.04f}, {0, 1.28f, 0.06f}, {0.58f, 1.235f, 0.04f}}, kUp));
  car.metal.Append(bar({{0.14f, 1.28f, 0.07f}, {0.14f, 1.13f, 0.47f}, {0.14f, 0.85f, 0.96f}}, kRight));
  AppendPair(car.metal, bar({{0.69f, 0.76f, 0.7f}, {0.69f, 0.76f, -0.7f}}, kUp));
  AppendPair(car.carbon, SidePlate({{0.75f, 0.4f}, {0.75f, 0.885f}, {-1.3f, 0.885f}, {-1.3f, 0.4f}}, 0.75f, 0.08f, 0));
  // One diagonal, which with its twin makes a cross.
  AppendPair(car.metal, bar({{0.58f, 1.24f, -0.6f}, {-0.68f, 0.6f, -0.62f}}, kForward));
  car.carbon.Append(Pebble({0, 0.7f, 0.72f}, {0.8f, 0.155f, 0.22f}, 7, 16));                   // Dashboard.
  car.carbon.Append(Pebble(head + Vec3(0, -0.25f, -0.2f), {0.24f, 0.4f, 0.06f}, 4, 10));       // Seat.
  car.carbon.Append(Pebble(head + Vec3(0, -0.36f, -0.02f), {0.22f, 0.24f, 0.13f}, 2.6f, 10));  // The driver.
  const DrivingPosition& seat = SeatOf(design);
  // Stops 0.002 ahead of the glass (0.014 - 0.012), and frames it by 0.008 all round.
  car.carbon.Append(Pebble(seat.mirror + kForward * 0.014f, {seat.mirror_size / 2.0f + 0.008f, 0.012f}, 10, 24));
  car.carbon.Append(Tube({{seat.mirror + kForward * 0.016f, 0.008f}, {seat.mirror + Vec3(0, 0.08f, 0.005f), 0.008f}}, 1,
                         6, 1, kForward));
  // The switch panel.
  car.metal.Append(
      Tinted(Moved(Plate({{-0.16f, -0.04f}, {0.16f, -0.04f}, {0.16f, 0.04f}, {-0.16f, 0.04f}}, 0.02f, 0.012f),
                   {0.1f, 0.79f, 0.5f}),
             kCage.Scaled(0.55f)));
  // The row runs from x -0.025 to 0.225, centred on the panel at 0.1.
  for (int i = 0; i < 6; ++i) {
    const Vec3 at(-0.025f + 0.05f * float(i), 0.79f, 0.485f);
    car.metal.Append(Tinted(Pebble(at, {0.009f, 0.02f, 0.014f}, 4, 8), i < 2 ? Color::Hex(0xE03828) : kWhite));
  }
}

void AddAerodynamics(const CarDesign& design, Bodywork& car) {
  const Station tail = design.fuselage.At(design.fuselage.back());
  const MeshData spoiler =
      Plate({{-0.76f, 0}, {0.76f, 0}, {0.74f, 0.17f}, {-0.74f, 0.17f}}, 0.014f, car.near() ? 0.03f : 0);
  // Its foot is sunk 0.03 into the tail. Leaning back 28 degrees moves the top edge 0.08
  // rearwards, which brings it level with the tail's end.
  car.Paint(Moved(spoiler, {0, tail.top - 0.03f, tail.z + 0.08f}, FromEuler(-28, 0, 0)), Panel::kRearWing);
  const MeshData panel =
      Plate({{-0.74f, 0.34f}, {0.74f, 0.34f}, {0.72f, 0.82f}, {-0.72f, 0.82f}}, 0.02f, car.near() ? 0.12f : 0);
  car.Paint(Moved(panel, kForward * (tail.z - 0.008f)), Panel::kFin);
  const MeshData splitter =
      Plate({{-0.96f, 1.92f}, {-0.93f, 2.36f}, {-0.6f, 2.54f}, {0.6f, 2.54f}, {0.93f, 2.36f}, {0.96f, 1.92f}}, 0.02f,
            car.near() ? 0.15f : 0);
  car.carbon.Append(Moved(splitter, kUp * 0.075f, FromEuler(90, 0, 0)));
  if (!car.near()) return;
  AppendPair(car.carbon, SidePlate({{1.1f, 0.06f}, {1.1f, 0.15f}, {-1.1f, 0.15f}, {-1.1f, 0.06f}}, 0.9f, 0.1f, 0));
  // Each pipe runs out to x 0.975, then back inside itself to a point at 0.9, which gives it a
  // hollow mouth. They are on the right side only.
  for (const float z : {-0.72f, -0.83f})
    car.metal.Append(
        Tube({{0.8f, 0.2f, z, 0.04f}, {0.975f, 0.2f, z - 0.04f, 0.04f}, {0.9f, 0.2f, z - 0.02f, 0}}, 1, 8));
}

}  // namespace

void BuildStockCar(const CarDesign& design, Bodywork& car) {
  // One point for both pipes, just outside their mouths and midway between them.
  car.exhaust = {0.98f, 0.2f, -0.82f};
  car.rain_light = {0, 0.41f, design.fuselage.back() - 0.03f};
  AddShell(design, car);
  AddCabin(design, car);
  AddAerodynamics(design, car);
  if (car.near()) AddInterior(design, car);
}

}  // namespace pelvanto
