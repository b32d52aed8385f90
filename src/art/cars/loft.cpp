/*
 * Builds the meshes that car parts are made of, mostly by stretching a skin over a row of rings.
 * Tube, Turned, Pebble and Skin work out the rings, and Loft joins them through LoftGrid, which
 * also derives normals and texture coordinates in metres. Rings of one loft must have equally many
 * points, and may shrink to a single point to close an end. Plate makes its own faces and rim.
 * Hull describes a body by stations along z and supplies the sections for Skin. The remaining
 * functions tint, move, mirror or refit finished meshes.
 */
#include "art/cars/loft.hpp"

namespace pelvanto {
namespace {

Vec3 Middle(const Ring& ring) {
  Vec3 sum{};
  for (const Vertex& vertex : ring) sum += vertex.position;
  return sum / float(ring.size());
}

/// Both neighbours count alike however far they are, which keeps highlights even over an uneven grid.
Vec3 Tangent(const Vec3& before, const Vec3& here, const Vec3& after) {
  return Normalized(after - here) + Normalized(here - before);
}

// Reversing the whole index list keeps the triangles together but turns the winding of each, which
// must change along with the normals.
void TurnInsideOut(MeshData& mesh) {
  for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
  std::ranges::reverse(mesh.indices);
}

// Six times the volume, of which only the sign is used. Measuring from the middle of the bounds
// keeps the sign meaningful for lofts with open ends.
float SignedVolume(const MeshData& mesh) {
  const Vec3 centre = mesh.CalculateBounds().centre();
  const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position - centre; };
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
  }
  return volume;
}

// Slopes are changes over the whole span from t 0 to 1. The curve meets both ends exactly, and a
// straight line stays straight: 0 to 1 with slopes of 1 gives 0.156 + 0.094 = 0.25 at t 0.25.
template <class T>
T Hermite(const T& from, const T& from_slope, const T& to, const T& to_slope, float t) {
  return glm::mix(from, to, t * t * (3 - 2 * t)) + (from_slope * (1 - t) - to_slope * t) * (t * (1 - t));
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float radius) {
  if (radius == 0) return outline;
  std::vector<Vec2> points;
  for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2& corner = outline[i];
    const auto towards = [&](Vec2 other) {
      // A corner is cut back by the radius, but by no more than 45% of an edge, so the curves at
      // its two ends cannot meet. With radius 0.05 an edge of 0.1 m is cut by 0.045.
      return glm::mix(corner, other, std::min(0.45f, radius / glm::distance(corner, other)));
    };
    const Vec2 in = towards(outline[(i + count - 1) % count]), out = towards(outline[(i + 1) % count]);
    for (const float t : {0.0f, 0.33f, 0.67f, 1.0f}) {
      // A quadratic curve that starts and ends on the two edges and is drawn towards the corner.
      points.push_back(glm::mix(glm::mix(in, corner, t), glm::mix(corner, out, t), t));
    }
  }
  return points;
}

}  // namespace

MeshData LoftGrid(const std::vector<Ring>& rings) {
  const int count = int(rings.size()), sides = int(rings[0].size());
  // Clamps along the loft and wraps round the ring, so neighbours can be asked for at j - 1 = -1
  // and at i + 1 = count.
  const auto at = [&](int i, int j) { return rings[std::clamp(i, 0, count - 1)][(j + sides) % sides].position; };
  MeshData mesh;
  float along = 0;
  for (int i = 0; i < count; ++i) {
    // At least 2 mm for each ring, so rings that coincide still get separate texture coordinates.
    along += std::max(glm::distance(at(i, sides / 2), at(i - 1, sides / 2)), 0.002f);
    // Starts at minus the length of the first half, which puts 0 at point sides / 2: the top of a
    // hull's section.
    float round = 0;
    for (int j = 0; j < sides / 2; ++j) round -= glm::distance(at(i, j), at(i, j + 1));
    // The first point is added again at the end, because the seam needs a second texture
    // coordinate there.
    for (int j = 0; j <= sides; ++j) {
      // A ring that has shrunk to a point takes its way round from its neighbour.
      const int k = at(i, 0) != at(i, sides / 2) ? i : i == 0 ? 1 : i - 1;
      Vertex vertex = rings[i][j % sides];
      vertex.normal = Normalized(
          glm::cross(Tangent(at(k, j - 1), at(k, j), at(k, j + 1)), Tangent(at(i - 1, j), at(i, j), at(i + 1, j))));
      if (vertex.normal == Vec3(0)) vertex.normal = kUp;
      vertex.uv = {along, round};
      round += glm::distance(at(i, j), at(i, j + 1));
      const std::uint32_t index = mesh.Add(vertex);
      // Rings take sides + 1 vertices, so index - sides - 2 is the previous point on the previous
      // ring.
      if (i > 0 && j > 0) {
        // Where a ring closes to a point, one triangle of each quad has no area.
        mesh.AddUncollapsed(index - sides - 2, index - sides - 1, index);
        mesh.AddUncollapsed(index - sides - 2, index, index - 1);
      }
    }
  }
  // Callers may list rings in either direction; the result faces outwards.
  if (SignedVolume(mesh) < 0) TurnInsideOut(mesh);
  return mesh;
}

// Vertices that collapsed triangles leave without use are dropped, so the regular grid of LoftGrid
// is lost.
MeshData Loft(const std::vector<Ring>& rings) {
  MeshData mesh = LoftGrid(rings);
  mesh.DropUnusedVertices();
  return mesh;
}

// Scale 0 gathers the ring into one point, which closes a loft. Shade multiplies the colours, so 0
// makes them black.
Ring Shrunk(Ring ring, float scale, const Vec3& shift, float shade) {
  const Vec3 middle = Middle(ring);
  for (Vertex& vertex : ring) {
    vertex.position = middle + (vertex.position - middle) * scale + shift;
    vertex.color = Rgba::From(vertex.color.ToColor().Scaled(shade));
  }
  return ring;
}

// Points are a position with the radius in w, and both are smoothed alike. At least two points are
// needed. Ends stay open unless their radius is 0, and `up` must not be parallel to the path
// anywhere, or the cross product that sets the ring's direction vanishes.
MeshData Tube(const std::vector<Vec4>& path, int steps, int sides, float flatten, const Vec3& up) {
  const int last = int(path.size()) - 1;
  const auto slope = [&](int i) {
    const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
    return (path[after] - path[before]) / float(after - before);
  };
  std::vector<Vec4> spine;
  for (int i = 0; i < last * steps; ++i) {
    const int k = i / steps;
    spine.push_back(Hermite(path[k], slope(k), path[k + 1], slope(k + 1), float(i % steps) / float(steps)));
  }
  spine.push_back(path.back());

  std::vector<Ring> rings;
  for (int i = 0, end = int(spine.size()) - 1; i <= end; ++i) {
    const Vec3 ahead = Normalized(Vec3(spine[std::min(i + 1, end)] - spine[std::max(i - 1, 0)]));
    const Vec3 across = Normalized(glm::cross(up, ahead)), above = glm::cross(ahead, across);
    Ring& ring = rings.emplace_back();
    for (int j = 0; j < sides; ++j) {
      const Vec2 out = Squircle(kPi * (2.0f * float(j) / float(sides) - 1), 2) * spine[i].w;
      ring.push_back({Vec3(spine[i]) + across * out.x + above * (out.y * flatten)});
    }
  }
  return Loft(rings);
}

// Profile points are a position on the x axis and a radius round it.
MeshData Turned(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (int j = 0; j < sides; ++j) {
      ring.push_back({Vec3(point.x, Squircle(2 * kPi * float(j) / float(sides), 2) * point.y)});
    }
  }
  return Loft(rings);
}

MeshData Plate(const std::vector<Vec2>& outline, float thickness, float radius) {
  std::vector<Vec2> edge = Rounded(outline, radius);
  const int count = int(edge.size());
  Bounds bounds;
  Vec2 middle{};
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = edge[i], b = edge[(i + 1) % count];
    bounds.Include({a, 0});
    // The faces are fans from the average of the edge points, so the outline must be visible as a
    // whole from there.
    middle += a / float(count);
    area += a.x * b.y - a.y * b.x;
  }
  // Both the winding of the fans and the outward normals of the rim rely on a counter-clockwise
  // edge.
  if (area < 0) std::ranges::reverse(edge);

  // The two faces lie side by side in the texture, each as it is seen.
  MeshData mesh;
  const auto add = [&](Vec2 point, float face, const Vec3& normal) {
    // The second face is mirrored and set off by a tenth of the width: for x from 0 to 1, one face
    // takes u 0 to 1 and the other 1.1 to 2.1.
    const float u = face < 0 ? point.x - bounds.min.x : bounds.size().x * 1.1f + bounds.max.x - point.x;
    return mesh.Add({{point, face * thickness / 2}, normal, {u, -point.y}});
  };
  for (const float face : {-1.0f, 1.0f}) {
    const std::uint32_t hub = add(middle, face, kForward * face);
    for (const Vec2& point : edge) add(point, face, kForward * face);
    for (int i = 0; i < count; ++i) {
      const std::uint32_t a = hub + 1 + i, b = hub + 1 + (i + 1) % count;
      face > 0 ? mesh.AddTriangle(hub, a, b) : mesh.AddTriangle(hub, b, a);
    }
  }
  // The rim has vertices of its own, since its normals differ from the faces'. The pass with i
  // equal to count closes the loop.
  for (int i = 0; i <= count; ++i) {
    const Vec2 way = edge[(i + 1) % count] - edge[(i + count - 1) % count];
    const std::uint32_t index = add(edge[i % count], -1, Normalized({way.y, -way.x, 0}));
    Vertex twin = mesh.vertices[index];
    twin.position.z = thickness / 2;
    mesh.Add(twin);
    if (i > 0) mesh.AddQuad(index - 2, index, index + 1, index - 1);
  }
  return mesh;
}

// Rings run from a point at the front to a point at the back, so the shape closes itself.
// Squareness 2 gives an ellipsoid, and higher values approach a box.
MeshData Pebble(const Vec3& centre, const Vec3& half_size, float squareness, int sides) {
  std::vector<Ring> rings;
  for (int i = 0, last = sides / 2; i <= last; ++i) {
    const Vec2 profile = Squircle(kPi * float(i) / float(last), squareness);
    Ring& ring = rings.emplace_back();
    for (int j = 0; j < sides; ++j) {
      const Vec2 out = Squircle(kPi * (2.0f * float(j) / float(sides) - 1), squareness) * profile.x;
      ring.push_back({centre + Vec3(out, profile.y) * half_size});
    }
  }
  return Loft(rings);
}

// Angle 0 is the top, and positive angles turn towards +x. At squareness 4 the point at 45 degrees
// moves from 0.707 to 0.841 on both axes.
Vec2 Squircle(float angle, float squareness) {
  const auto bend = [&](float value) {
    // The sine of kPi is not quite 0, and a small power would magnify it: about 1e-7 to the power
    // 2/7 is 0.01. Snapping it to 0 lets the end rings of a Pebble be recognised as points.
    return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), 2 / squareness), value);
  };
  return {bend(std::sin(angle)), bend(std::cos(angle))};
}

// Needs at least two stations, in order of falling z.
Station Hull::At(float z) const {
  const int last = int(stations.size()) - 1;
  int k = 0;
  while (k < last - 1 && z < stations[k + 1].z) ++k;
  const Station &from = stations[k], &to = stations[k + 1];
  const auto ease = [&](float Station::*value) {
    const auto rate = [&](int span) {
      const Station &a = stations[std::clamp(span, 0, last - 1)], &b = stations[std::clamp(span, 0, last - 1) + 1];
      return (b.*value - a.*value) / (b.z - a.z);
    };
    const auto slope = [&](int i) {
      const float a = rate(i - 1), b = rate(i);
      // The harmonic mean of the slopes on both sides, or 0 where they differ in sign or one is
      // flat. It leans to the gentler one, 1 and 3 giving 1.5, so the body does not bulge past its
      // stations. The span's length turns it into a slope over t.
      return a * b > 0 ? 2 * a * b / (a + b) * (to.z - from.z) : 0;
    };
    return Hermite(from.*value, slope(k), to.*value, slope(k + 1), InverseLerp(from.z, to.z, z));
  };
  return {z, ease(&Station::half_width), ease(&Station::bottom), ease(&Station::top), ease(&Station::x)};
}

Vec3 Hull::Point(const Station& station, float angle) const {
  const Vec2 unit = Squircle(angle, squareness);
  // A positive taper narrows the upper part and a negative one the lower; the effect fades out
  // towards the opposite side.
  const float narrowing = std::abs(taper) * SmoothStep(-0.6f, 1.2f, taper > 0 ? unit.y : -unit.y);
  return {station.x + station.half_width * unit.x * (1 - narrowing),
          Lerp(station.bottom, station.top, unit.y / 2 + 0.5f), station.z};
}

Ring Hull::Section(float z, int sides) const {
  const Station station = At(z);
  Ring ring;
  for (int j = 0; j < sides; ++j) ring.push_back({Point(station, kPi * (2.0f * float(j) / float(sides) - 1))});
  return ring;
}

// Three stations with two steps give five places. The last is added apart, as the loop reads the
// station after its own.
std::vector<float> Hull::Places(int steps) const {
  const int count = int(stations.size() - 1) * steps;
  std::vector<float> places;
  places.reserve(count + 1);
  for (int i = 0; i < count; ++i) {
    places.push_back(Lerp(stations[i / steps].z, stations[i / steps + 1].z, float(i % steps) / float(steps)));
  }
  places.push_back(back());
  return places;
}

MeshData CloseHull(std::vector<Ring> rings, Front front, bool blunt) {
  // A copy, because inserting at the front moves the rings.
  const Ring first = rings.front();
  if (blunt && front == Front::kRounded) {
    rings.insert(rings.begin(), Shrunk(first, 0, kForward * 0.035f));
  } else if (front == Front::kIntake) {
    // From the body the skin runs forward to a lip 22 mm ahead, then turns back inwards to a black
    // centre only 2 mm ahead, which looks like an opening.
    rings.insert(rings.begin(), {Shrunk(first, 0, kForward * 0.002f, 0), Shrunk(first, 0.8f, kForward * 0.008f, 0.05f),
                                 Shrunk(first, 0.88f, kForward * 0.022f)});
  } else {
    rings.insert(rings.begin(), {Shrunk(first, 0, kForward * 0.035f), Shrunk(first, 0.68f, kForward * 0.025f)});
  }
  // An extra ring rounds off the tail before the dark cap; a blunt hull ends flat.
  if (!blunt) rings.push_back(Shrunk(rings.back(), 0.85f, kForward * -0.01f));
  rings.push_back(Shrunk(rings.back(), 0, {}, 0.1f));
  return Loft(rings);
}

MeshData Skin(const Hull& hull, const std::vector<float>& places, int sides, Front front, bool blunt) {
  std::vector<Ring> rings;
  rings.reserve(places.size() + 5);  // With the rings that close its ends.
  for (const float z : places) rings.push_back(hull.Section(z, sides));
  return CloseHull(std::move(rings), front, blunt);
}

// Multiplies, so tints add up and alpha is carried along, as the glass relies on.
MeshData Tinted(MeshData mesh, Color color) {
  for (Vertex& vertex : mesh.vertices) vertex.color = Rgba::From(vertex.color.ToColor() * color);
  return mesh;
}

MeshData Moved(const MeshData& mesh, const Vec3& position, const Quat& rotation, const Vec3& scale) {
  MeshData moved;
  moved.Append(mesh, Compose(position, rotation, scale));
  return moved;
}

// Stretches the texture coordinates to fill the panel without keeping their proportions. They must
// have some extent both ways, since it is divided by.
MeshData Fitted(MeshData mesh, const UvRect& panel) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Include({vertex.uv, 0});
  for (Vertex& vertex : mesh.vertices) {
    vertex.uv = glm::mix(panel.min, panel.max, (vertex.uv - Vec2(bounds.min)) / Vec2(bounds.size()));
  }
  return mesh;
}

// For parts off the centre line; one that is symmetrical about it would be laid down twice.
void AppendPair(MeshData& mesh, const MeshData& right) {
  mesh.Append(right);
  mesh.Append(Mirrored(right));
}

}  // namespace pelvanto
