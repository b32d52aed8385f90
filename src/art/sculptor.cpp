/*
 * Turns simple solids into vertices and triangles appended to a shared MeshData. Panel, Box, Beam
 * and the faceted Lathe go through Quad, which gives every face its own corners and one flat
 * normal; Sheet and the smooth Lathe write to the mesh directly, and Ball is a Lathe with a half
 * circle for a profile. Points pass through the sculptor's frame as they are added, so callers
 * work in local coordinates.
 */
#include "art/sculptor.hpp"

#include <vector>

namespace pelvanto {

void Sculptor::Quad(const std::array<Vec3, 4>& corners, Color color, const UvRect& uv) const {
  const Vec3 a = Place(corners[0]), b = Place(corners[1]), c = Place(corners[2]), d = Place(corners[3]);
  // The diagonals still give a normal when two neighbouring corners coincide. A face without area,
  // such as the top of a Gable, gives zero and is left out.
  const Vec3 normal = Normalized(glm::cross(c - a, d - b));
  if (normal == Vec3(0)) return;
  const Rgba rgba = Rgba::From(color);
  const Vertex laid[] = {{a, normal, {uv.min.x, uv.max.y}, rgba},
                         {b, normal, uv.min, rgba},
                         {c, normal, {uv.max.x, uv.min.y}, rgba},
                         {d, normal, uv.max, rgba}};
  const auto first = std::uint32_t(mesh_->vertices.size());
  // Two corners at one place, such as at the tip of a cone, leave only the triangle of the other three.
  const int dropped = a == b || b == c ? 1 : c == d || d == a ? 3 : -1;
  for (int i = 0; i < 4; ++i) {
    if (i != dropped) mesh_->Add(laid[i]);
  }
  if (dropped < 0) {
    mesh_->AddQuad(first, first + 1, first + 2, first + 3);
  } else {
    mesh_->AddTriangle(first, first + 1, first + 2);
  }
}

void Sculptor::Panel(const Vec3& base, const Vec2& size, Color color, const UvRect& uv) const {
  const Vec3 half = kRight * (size.x / 2), rise = kUp * size.y;
  Quad({base - half, base - half + rise, base + half + rise, base + half}, color, uv);
}

void Sculptor::Sheet(std::initializer_list<Vec3> corners, Color color) const {
  const Vec3* corner = corners.begin();
  // The first three corners set the normal, so they must not lie in one line.
  const Vec3 normal = Normalized(glm::cross(Place(corner[1]) - Place(corner[0]), Place(corner[2]) - Place(corner[0])));
  // The back needs corners of its own for the opposite normal, and swaps the last two of each
  // triangle to face the other way: 0, 1, 2 becomes 0, 2, 1.
  for (const std::uint32_t back : {0, 1}) {
    const auto first = std::uint32_t(mesh_->vertices.size());
    for (const Vec3& point : corners) mesh_->Add({Place(point), back ? -normal : normal, {}, Rgba::From(color)});
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
      mesh_->AddTriangle(first, first + i + back, first + i + 1 - back);
  }
}

void Sculptor::Box(const Vec3& base, const Vec3& size, Color color, const Vec2& taper) const {
  constexpr float kAcross[] = {-0.5f, 0.5f, 0.5f, -0.5f}, kDeep[] = {-0.5f, -0.5f, 0.5f, 0.5f};
  std::array<Vec3, 4> low, high;
  for (int i = 0; i < 4; ++i) {
    low[i] = base + size * Vec3(kAcross[i], 0, kDeep[i]);
    high[i] = base + size * Vec3(kAcross[i] * taper.x, 1, kDeep[i] * taper.y);
  }
  for (int i = 0; i < 4; ++i) Quad({low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]}, color);
  // The top runs round the opposite way to the bottom, so that one faces up and the other down.
  Quad({high[0], high[3], high[2], high[1]}, color);
  Quad(low, color);
}

void Sculptor::Beam(const Vec3& from, const Vec3& to, float thickness, Color color) const {
  const Vec3 along = Normalized(to - from);
  // A cross product with a parallel axis is zero, so a nearly vertical beam is measured against
  // kForward instead. The ends of a beam are left open.
  const Vec3 side = Normalized(glm::cross(along, std::abs(along.y) < 0.9f ? kUp : kForward)) * (thickness / 2);
  const Vec3 other = glm::cross(side, along);
  const Vec3 ring[] = {-side - other, side - other, side + other, -side + other};
  for (int i = 0; i < 4; ++i)
    Quad({from + ring[i], to + ring[i], to + ring[(i + 1) % 4], from + ring[(i + 1) % 4]}, color);
}

void Sculptor::Lathe(const Vec3& base, std::span<const Vec2> profile, int sides, Color color) const {
  constexpr int kMostFacets = 6;
  constexpr float kCrease = 0.7f;  // Cosine of the sharpest bend in the profile that is still shaded smooth.
  const auto around = [&](const Vec2& point, int side) {
    // The half step turns flats rather than corners to the axes: with four sides, the corners lie
    // at 45, 135, 225 and 315 degrees.
    const float angle = 2 * kPi * (float(side) + 0.5f) / float(sides);
    return Vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
  };
  const auto outward = [&](std::size_t band) {
    // Two equal points in a row would have no direction to normalize, so a smooth profile must not
    // repeat one.
    const Vec2 step = glm::normalize(profile[band + 1] - profile[band]);
    return Vec2(step.y, -step.x);
  };
  for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
    const Vec2 &low = profile[band], &high = profile[band + 1];
    if (sides <= kMostFacets) {
      for (int i = 0; i < sides; ++i) {
        Quad({base + around(low, i), base + around(high, i), base + around(high, i + 1), base + around(low, i + 1)},
             color);
      }
      continue;
    }
    const auto blended = [&](std::size_t neighbour) {
      // For the first band, `band - 1` wraps round to a huge number and fails the range check, so
      // the end keeps its own normal. The limit of 0.7 allows bends of up to about 45 degrees. The
      // sum needs no halving, as it is normalized when added.
      const bool smooth = neighbour < profile.size() - 1 && glm::dot(outward(band), outward(neighbour)) > kCrease;
      return smooth ? outward(band) + outward(neighbour) : outward(band);
    };
    const auto first = std::uint32_t(mesh_->vertices.size());
    for (int i = 0; i < sides; ++i) {
      for (const auto& [point, normal] : {std::pair(low, blended(band - 1)), std::pair(high, blended(band + 1))}) {
        // A fourth component of 0 keeps the frame's position out of the normal. The result is
        // right for rotations and uniform scales only.
        mesh_->Add(
            {Place(base + around(point, i)), Normalized(frame_ * Vec4(around(normal, i), 0)), {}, Rgba::From(color)});
      }
    }
    for (int i = 0; i < sides; ++i) {
      // Corners alternate low and high, hence the steps of two. The last side wraps round to the
      // first corners and closes the ring.
      const std::uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % sides);
      mesh_->AddUncollapsed(here, here + 1, next + 1);
      mesh_->AddUncollapsed(here, next + 1, next);
    }
  }
}

void Sculptor::Ball(const Vec3& centre, float radius, int sides, Color color) const {
  // With 28 sides the profile bends by about 13 degrees at a ring, well within Lathe's smooth
  // limit; 8 sides give 45 degrees, which still just passes.
  const int rings = sides / 2;
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = kPi * float(ring) / float(rings);
    // The poles are points, so that the triangles that meet there are left out.
    profile.emplace_back(ring == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
  }
  Lathe(centre, profile, sides, color);
}

}  // namespace pelvanto
