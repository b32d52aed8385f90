#include <utility>

#include "art/cars/bodywork.hpp"

namespace pelvanto {
namespace {

constexpr Well kInterior{0.72f, -1.3f, 0.76f, 0.4f};
constexpr float kArch = kTyreRadius + 0.045f;
constexpr Color kCage = Color::Hex(0x9A9DA3);

void AddShell(const CarDesign& design, Bodywork& car) {
  std::vector<float> places = design.fuselage.Places(car.Steps(3, 1));
  std::erase_if(places, [](float z) { return std::abs(std::abs(z) - kAxleZ) < kArch + 0.03f; });
  for (const float axle : {kAxleZ, -kAxleZ}) {
    const int steps = car.Steps(12, 3);
    for (int i = 0; i <= steps; ++i)
      places.push_back(axle + (kArch - 0.001f) * std::cos(kPi * float(i) / float(steps)));
    places.insert(places.end(), {axle + kArch + 0.004f, axle - kArch - 0.004f});
  }
  std::vector<Ring> rings = SectionsWithWell(design.fuselage, kInterior, places, car.Steps(14, 4));
  for (Ring& ring : rings) {
    const float from_axle = std::abs(ring[0].position.z) - kAxleZ;
    if (std::abs(from_axle) > kArch) continue;
    const float arch = kTyreRadius + std::sqrt(kArch * kArch - from_axle * from_axle);
    for (Vertex& vertex : ring) vertex.position.y = std::max(vertex.position.y, arch);
  }
  // The arches must not bend the flanks' normals, nor drag their paint.
  const MeshData whole =
      CloseHull(SectionsWithWell(design.fuselage, kInterior, places, car.Steps(14, 4)), Front::kRounded);
  MeshData shell = CloseHull(rings, Front::kRounded);
  for (std::size_t i = 0; i < shell.vertices.size(); ++i) {
    Vertex& vertex = shell.vertices[i];
    const Vertex& plain = whole.vertices[i];
    const float lift = vertex.position.y - plain.position.y;
    vertex.normal = lift > 0 ? Normalized({plain.position.x, 0.1f, 0}) : plain.normal;
    vertex.uv = plain.uv - Vec2(0, std::copysign(lift, plain.uv.y));
  }
  car.Paint(shell, Panel::kFuselage);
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
  const int steps = car.Steps(4, 1), sides = 2 * int(half.size()) - 1;
  const std::vector<float> places = design.cabin.Places(steps);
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
  MeshData paint = Loft(rings), glass = paint, lining = paint;
  const std::vector<std::uint32_t> all = std::exchange(paint.indices, {});
  glass.indices.clear();
  for (std::size_t quad = 0; quad < all.size(); quad += 6) {
    const auto corners = std::span(all).subspan(quad, 6);
    const int first = int(std::ranges::min(corners)), column = first % (sides + 1), row = first / (sides + 1);
    if (column == sides - 1) continue;
    const int band = std::min(column, sides - 2 - column);
    const float z = (places[row] + places[row + 1]) / 2;
    const bool screen = band >= 5 && (z > 0.2f || (z < -0.85f && z > -1.65f));
    const bool window =
        (band == 1 || band == 2) && z < 0.72f && z > -1.25f && !(z < -0.44f && z > -0.58f && car.near());
    std::ranges::copy(corners, std::back_inserter(screen || window ? glass.indices : paint.indices));
  }
  car.Paint(paint, Panel::kPod);
  car.glass.Append(glass);
  if (!car.near()) return;
  lining.indices.assign(paint.indices.rbegin(), paint.indices.rend());
  for (Vertex& vertex : lining.vertices) vertex.position += (vertex.normal = -vertex.normal) * 0.006f;
  car.carbon.Append(lining);
}

void AddInterior(const CarDesign& design, Bodywork& car) {
  const Vec3 head = SeatOf(design).head;
  const auto bar = [](std::initializer_list<Vec3> points, const Vec3& up) {
    std::vector<Vec4> path;
    for (const Vec3& point : points) path.push_back({point, 0.019f});
    return Tinted(Tube(path, 3, 8, 1, up), kCage);
  };
  AppendPair(car.metal, bar({{0.69f, 0.8f, 0.7f},
                             {0.63f, 1.06f, 0.44f},
                             {0.58f, 1.215f, 0.12f},
                             {0.58f, 1.24f, -0.6f},
                             {0.56f, 0.9f, -1.5f}},
                            kRight));
  car.metal.Append(bar({{-0.58f, 1.225f, 0.1f}, {0, 1.25f, 0.12f}, {0.58f, 1.225f, 0.1f}}, kUp));
  car.metal.Append(bar({{0.02f, 1.25f, 0.12f}, {0.02f, 1.1f, 0.5f}, {0.02f, 0.86f, 0.9f}}, kRight));
  AppendPair(car.metal, bar({{0.58f, 1.24f, -0.6f}, {-0.68f, 0.6f, -0.62f}}, kForward));
  car.carbon.Append(Pebble({0, 0.74f, 0.74f}, {0.78f, 0.15f, 0.24f}, 7, 16));                  // Dashboard.
  car.carbon.Append(Pebble(head + Vec3(0, -0.25f, -0.2f), {0.24f, 0.4f, 0.06f}, 4, 10));       // Seat.
  car.carbon.Append(Pebble(head + Vec3(0, -0.36f, -0.02f), {0.22f, 0.24f, 0.13f}, 2.6f, 10));  // The driver.
  const Seat& seat = SeatOf(design);
  car.carbon.Append(Pebble(seat.mirror + kForward * 0.014f, {seat.mirror_size / 2.0f + 0.008f, 0.012f}, 10, 16));
}

void AddAerodynamics(const CarDesign& design, Bodywork& car) {
  const Station tail = design.fuselage.At(design.fuselage.back());
  const MeshData spoiler =
      Plate({{-0.76f, 0}, {0.76f, 0}, {0.74f, 0.17f}, {-0.74f, 0.17f}}, 0.014f, car.near() ? 0.03f : 0);
  car.Paint(Moved(spoiler, {0, tail.top - 0.03f, tail.z + 0.08f}, FromEuler(-28, 0, 0)), Panel::kRearWing);
  const MeshData splitter =
      Plate({{-0.96f, 1.92f}, {-0.93f, 2.36f}, {-0.6f, 2.54f}, {0.6f, 2.54f}, {0.93f, 2.36f}, {0.96f, 1.92f}}, 0.02f,
            car.near() ? 0.15f : 0);
  car.carbon.Append(Moved(splitter, kUp * 0.075f, FromEuler(90, 0, 0)));
  if (!car.near()) return;
  AppendPair(car.carbon, SidePlate({{1.1f, 0.06f}, {1.1f, 0.15f}, {-1.1f, 0.15f}, {-1.1f, 0.06f}}, 0.9f, 0.1f, 0));
  for (const float z : {-0.72f, -0.83f})
    car.metal.Append(
        Tube({{0.8f, 0.2f, z, 0.04f}, {0.975f, 0.2f, z - 0.04f, 0.04f}, {0.9f, 0.2f, z - 0.02f, 0}}, 1, 8));
}

}  // namespace

void BuildStockCar(const CarDesign& design, Bodywork& car) {
  car.exhaust = {0.98f, 0.2f, -0.82f};
  car.rain_light = {0, 0.42f, design.fuselage.back() - 0.02f};
  AddShell(design, car);
  AddCabin(design, car);
  AddAerodynamics(design, car);
  if (car.near()) AddInterior(design, car);
}

}  // namespace pelvanto
