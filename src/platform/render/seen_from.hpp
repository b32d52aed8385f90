#pragma once

// Which parts of a group of meshes can be seen from a point among them, worked out once ahead of drawing.

#include <span>

#include "platform/render/mesh.hpp"

namespace pelvanto {

/// Whether the triangle (a, b, c) faces some point of `eyes`. Seen from anywhere else in the box, it shows its back.
bool FacesSomeOf(const Vec3& a, const Vec3& b, const Vec3& c, const Bounds& eyes);

/// Marks in `seen`, one list a mesh and one flag a triangle, those that may be seen from `eye` in some direction. The
/// meshes are in one space and hide each other, by their front faces only, as they are drawn. Their depth is drawn on
/// the faces of a cube about the eye, `resolution` pixels a side, and a triangle is marked when, grown by a pixel or
/// two, it comes as near as the farthest of what shows about one of them: so it is, too, if it shows less than a pixel
/// of the cube or lies just behind the edge of another. With a `slack`, for a piece marked from place to place, each is
/// grown by as many pixels more, for what may shift against it between the places, and one seen within a degree of
/// edge-on is marked too. Those seen already stay marked.
void MarkSeenFrom(std::span<const MeshData* const> meshes, const Vec3& eye, int resolution,
                  std::vector<std::vector<bool>>& seen, float slack = 0);

}  // namespace pelvanto
