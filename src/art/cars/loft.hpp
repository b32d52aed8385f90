#pragma once

// Smooth solids for bodywork. Each comes with texture coordinates in metres, as its skin would lie flat.

#include <vector>

#include "art/sculptor.hpp"

namespace pelvanto {

/// A closed section. Only the positions and colours of its vertices count.
using Ring = std::vector<Vertex>;

/// The smooth skin over rings of equal count, facing outwards. u runs from ring to ring, and v round each. Where a ring
/// closes to a point, the triangles there without area are left out, and so are the vertices that no triangle uses.
MeshData Loft(const std::vector<Ring>& rings);
/// The same skin with every vertex kept: ring by ring, sides + 1 to a ring, the last of each where its first is.
MeshData LoftGrid(const std::vector<Ring>& rings);
/// A copy shrunk about its middle and moved: for rounding off an end or turning in a lip.
Ring Shrunk(Ring ring, float scale, const Vec3& shift = {}, float shade = 1);

/// A tube through points that are (x, y, z, radius), with `steps` rings to a span. Its section is scaled by `flatten`
/// along `up`, which no part of the path may follow.
MeshData Tube(const std::vector<Vec4>& path, int steps, int sides, float flatten = 1, const Vec3& up = kUp);
/// Turns a profile of (x, radius) about the x axis.
MeshData Turned(const std::vector<Vec2>& profile, int sides);
/// A slab in the x-y plane, its corners rounded by `radius` unless that is 0. All its outline must be in sight of its
/// middle.
MeshData Plate(const std::vector<Vec2>& outline, float thickness, float radius);
/// A box so rounded that at a squareness of 2 it is an ellipsoid.
MeshData Pebble(const Vec3& centre, const Vec3& half_size, float squareness, int sides);

/// A point of the unit curve between a circle (squareness 2) and a square. The angle is in radians from the top.
Vec2 Squircle(float angle, float squareness);

/// A section of a hull.
struct Station {
  float z, half_width, bottom, top;
  float x = 0;  ///< Of its middle.
};

/// A streamlined body along z.
struct Hull {
  std::vector<Station> stations;  ///< From front to back.
  float squareness = 3;
  float taper = 0;  ///< Above 0 it narrows towards its top, below 0 towards its bottom.

  bool empty() const { return stations.empty(); }
  float front() const { return stations.front().z; }
  float back() const { return stations.back().z; }
  /// Eased between the stations, without overshoot.
  Station At(float z) const;
  Vec3 Point(const Station& station, float angle) const;
  /// Begins at the bottom.
  Ring Section(float z, int sides) const;
  /// `steps` places to a span, and the last station's.
  std::vector<float> Places(int steps) const;
};

enum class Front { kRounded, kIntake };
/// Closes the rings of a hull at both ends and lofts them. A blunt hull's ends are points straight from its first and
/// last rings, but for an intake, which keeps its mouth: for a hull too far away for its rounding to show.
MeshData CloseHull(std::vector<Ring> rings, Front front, bool blunt = false);
MeshData Skin(const Hull& hull, const std::vector<float>& places, int sides, Front front, bool blunt = false);
inline MeshData Skin(const Hull& hull, int steps, int sides, Front front) {
  return Skin(hull, hull.Places(steps), sides, front);
}

MeshData Tinted(MeshData mesh, Color color);
MeshData Moved(const MeshData& mesh, const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3(1));
/// From right to left.
inline MeshData Mirrored(const MeshData& mesh) { return Moved(mesh, {}, {}, {-1, 1, 1}); }
/// With its texture coordinates stretched to fill `panel`.
MeshData Fitted(MeshData mesh, const UvRect& panel);
/// Adds a piece of the right side and its twin on the left.
void AppendPair(MeshData& mesh, const MeshData& right);

}  // namespace pelvanto
