#include "art/cars/bodywork.hpp"

#include <utility>

#include "art/cars/wheel.hpp"

namespace pelvanto {
namespace {

const std::array<UvRect, kPanels> kPanelRects{{
    {{0, 0}, {1, 0.38f}},              // Fuselage
    {{0, 0.38f}, {0.44f, 0.84f}},      // Pods
    {{0.44f, 0.38f}, {0.78f, 0.64f}},  // Cover
    {{0.78f, 0.38f}, {1, 0.52f}},      // Airbox
    {{0.44f, 0.64f}, {0.78f, 0.82f}},  // Front wing
    {{0.44f, 0.82f}, {0.78f, 1}},      // Rear wing
    {{0.78f, 0.52f}, {1, 0.64f}},      // Front endplates
    {{0.78f, 0.64f}, {1, 0.88f}},      // Rear endplates
    {{0, 0.84f}, {0.44f, 1}},          // Fin
    {{0.78f, 0.88f}, {1, 1}},          // Mirrors and other small parts
}};

/// What faces the road is in the car's own shade.
void BakeShade(MeshData& mesh) {
  for (Vertex& vertex : mesh.vertices) {
    const float height = vertex.position.y;
    const float open = std::max(SmoothStep(-0.9f, 0.1f, vertex.normal.y) * Lerp(0.6f, 1.0f, height / 0.35f),
                                SmoothStep(0.6f, 0.8f, height));
    vertex.color = Rgba::From(vertex.color.ToColor().Scaled(Lerp(0.55f, 1.0f, open)));
  }
}

void AddFarWheels(const Wheels& wheels, MeshData& mesh, bool plain) {
  for (const auto& [z, width] : {std::pair(kAxleZ, wheels.front_width), std::pair(-kAxleZ, wheels.rear_width)}) {
    AppendPair(mesh, Moved(plain ? PlainWheel(width) : FarWheel(width), {kHalfTrack, kTyreRadius, z}));
  }
}

/// Leaves out the triangles that are narrower than `least` at their narrowest, the vertices that no triangle uses, and
/// so also the triangles that have no area.
void LeaveOutSlivers(MeshData& mesh, float least) {
  const std::vector<std::uint32_t> indices = std::exchange(mesh.indices, {});
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[indices[i]].position, b = mesh.vertices[indices[i + 1]].position,
               c = mesh.vertices[indices[i + 2]].position;
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const float twice_area = glm::length(glm::cross(b - a, c - a));
    if (twice_area > least * longest) mesh.indices.insert(mesh.indices.end(), &indices[i], &indices[i] + 3);
  }
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), ~0u);
  std::vector<Vertex> used;
  for (std::uint32_t& index : mesh.indices) {
    if (renumbered[index] == ~0u) {
      renumbered[index] = std::uint32_t(used.size());
      used.push_back(mesh.vertices[index]);
    }
    index = renumbered[index];
  }
  mesh.vertices = std::move(used);
}

}  // namespace

UvRect PanelRect(Panel panel, int index, int count) {
  const Vec2 gutter(0.003f);
  const UvRect& whole = kPanelRects[int(panel)];
  const auto edge = [&](int i) { return Lerp(whole.min.y, whole.max.y, float(i) / float(count)); };
  return {Vec2(whole.min.x, edge(index)) + gutter, Vec2(whole.max.x, edge(index + 1)) - gutter};
}

Panel PanelAt(const Vec2& uv) {
  const auto holds = [&](const UvRect& rect) { return uv == glm::clamp(uv, rect.min, rect.max); };
  return Panel(std::ranges::find_if(kPanelRects, holds) - kPanelRects.begin());
}

void Bodywork::Paint(MeshData piece, Panel panel, int index, int count) {
  paint.Append(Fitted(std::move(piece), PanelRect(panel, index, count)));
}

void Bodywork::PaintPair(const MeshData& right, Panel panel, int index, int count) {
  Paint(right, panel, 2 * index, 2 * count);
  Paint(Mirrored(right), panel, 2 * index + 1, 2 * count);
}

float Well::HalfWidthAt(float z) const {
  const float along = std::abs(2 * InverseLerp(back, front, z) - 1);
  return half_width * (1 - rounding + rounding * std::sqrt(1 - std::pow(along, 5.0f)));
}

MeshData SkinWithWell(const Hull& hull, const Well& well, std::vector<float> places, int half_sides, Front front) {
  constexpr Rgba kSunk{1, 1, 2}, kLip{34, 34, 36};
  constexpr float kWall = 0.004f;
  std::erase_if(places, [&](float z) { return std::min(std::abs(z - well.front), std::abs(z - well.back)) < 0.02f; });
  places.insert(places.end(), {well.front + kWall, well.front, well.back, well.back - kWall});
  std::ranges::sort(places, std::greater());

  std::vector<Ring> rings;
  for (const float z : places) {
    const Station station = hull.At(z);
    const bool open = z <= well.front && z >= well.back;
    // Away from the well its rim drifts towards the centre line, so that the deck has vertices enough.
    const float away = std::max({z - well.front, well.back - z, 0.0f});
    const float share = std::min(well.HalfWidthAt(z) / station.half_width, Lerp(0.92f, 0.55f, away));
    const auto angle_at = [&](float x) { return std::asin(std::pow(x, hull.squareness / 2)); };
    const float rim = angle_at(share), step = kWall / station.half_width;

    Ring right{{hull.Point(station, 0)},
               {hull.Point(station, angle_at(away < 0.01f ? share - 2 * step : share * 0.6f))},
               {hull.Point(station, angle_at(share - step))}};
    if (open) {
      right[0].color = right[1].color = kSunk;
      right[2].color = kLip;
    }
    for (int j = 0; j <= half_sides; ++j) {
      right.push_back({hull.Point(station, Lerp(rim, kPi, std::pow(float(j) / float(half_sides), 1.3f)))});
    }

    Ring& ring = rings.emplace_back(right.rbegin(), right.rend());
    for (Vertex& vertex : ring) vertex.position.x *= -1;
    ring.insert(ring.end(), right.begin() + 1, right.end() - 1);
  }
  // Sunk last, so that the well bends neither the highlights nor the paint around it.
  MeshData skin = CloseHull(std::move(rings), front);
  for (Vertex& vertex : skin.vertices) {
    if (vertex.color == kSunk) vertex.position.y = well.floor;
  }
  return skin;
}

MeshData SidePlate(const std::vector<Vec2>& outline, float x, float thickness, float radius) {
  return Moved(Plate(outline, thickness, radius), kRight * x, FromEuler(0, -90, 0));
}

Bodywork BuildBodywork(const CarDesign& design, Detail detail) {
  Bodywork car{detail};
  design.closed() ? BuildStockCar(design, car) : BuildSingleSeater(design, car);
  if (!car.near()) AddFarWheels(design.wheels, car.carbon, car.plain());
  if (car.plain()) {
    // Where it stands in, a pixel is 6 cm across or more. The metal (a roll hoop, the struts that hold a wing up), the
    // halo and the glass are kept whole.
    constexpr float kThinnest = 0.025f;  // m
    LeaveOutSlivers(car.paint, kThinnest);
    LeaveOutSlivers(car.carbon, kThinnest);
  }
  if (!car.near()) {
    for (MeshData* part : {&car.halo, &car.glass, &car.metal}) car.carbon.Append(std::exchange(*part, {}));
  }
  BakeShade(car.paint);
  BakeShade(car.carbon);
  return car;
}

std::vector<float> Bodywork::Places(const Hull& hull, int near_steps, int far_steps) const {
  if (!plain()) return hull.Places(Steps(near_steps, far_steps));
  std::vector<float> places;
  for (std::size_t i = 0; i + 1 < hull.stations.size(); i += 2) places.push_back(hull.stations[i].z);
  places.push_back(hull.back());
  return places;
}

}  // namespace pelvanto
