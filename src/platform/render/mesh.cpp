/*
 * Edits triangle meshes and prepares them for culling. MeshData's methods change vertices and
 * indices in place, while Mesh::Set takes finished data and derives the bounds and sections from
 * it, so changed data must go through Set again.
 */
#include "platform/render/mesh.hpp"

#include <glm/matrix.hpp>

namespace pelvanto {
namespace {

// Smaller sections would take longer to cull than to draw.
constexpr int kLeastSectionIndices = 3 * 24;

// Cuts greedily in index order without moving a triangle, so sections are compact only where
// neighbouring triangles follow each other. One may exceed the span, as it is not closed before it
// has kLeastSectionIndices.
std::vector<MeshSection> CutIntoSections(const MeshData& mesh, float span) {
  std::vector<MeshSection> sections(1);
  for (int first = 0; first + 2 < int(mesh.indices.size()); first += 3) {
    const auto with_triangle = [&](Bounds bounds) {
      for (int corner = 0; corner < 3; ++corner) bounds.Include(mesh.vertices[mesh.indices[first + corner]].position);
      return bounds;
    };
    const MeshSection& last = sections.back();
    if (last.index_count >= kLeastSectionIndices && glm::length(with_triangle(last.bounds).size()) > span) {
      sections.push_back({.first_index = first});
    }
    // Looks up the last section afresh, since push_back may have left `last` dangling.
    sections.back().index_count += 3;
    sections.back().bounds = with_triangle(sections.back().bounds);
  }
  return sections;
}

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const auto first = std::uint32_t(vertices.size());
  const glm::mat3 axes(transform);
  const glm::mat3 normal_axes = glm::transpose(glm::inverse(axes));
  // `other` must not be this mesh, as the loop grows the vertices.
  for (Vertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    vertex.normal = Normalized(normal_axes * vertex.normal);
    vertices.push_back(vertex);
  }
  // Swaps the last two corners of each triangle, as mirroring reverses their winding.
  const int mirrored = glm::determinant(axes) < 0;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    AddTriangle(first + other.indices[i], first + other.indices[i + 1 + mirrored],
                first + other.indices[i + 2 - mirrored]);
  }
}

void MeshData::DropUnusedVertices() {
  constexpr auto kUnused = std::uint32_t(-1);
  std::vector<std::uint32_t> renumbered(vertices.size(), kUnused);
  for (const std::uint32_t index : indices) renumbered[index] = 0;
  std::uint32_t kept = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (renumbered[i] == kUnused) continue;
    // Works in place because `kept` never passes i. If only 0, 2 and 3 are used, they become 0, 1
    // and 2.
    vertices[kept] = vertices[i];
    renumbered[i] = kept++;
  }
  vertices.resize(kept);
  for (std::uint32_t& index : indices) index = renumbered[index];
}

void MeshData::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = {};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // The cross product's length is twice the triangle's area, so large triangles sway a shared
    // normal more.
    const Vec3 weighted_by_area = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted_by_area;
  }
  for (Vertex& vertex : vertices)
    vertex.normal = SquaredLength(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
}

Bounds MeshData::CalculateBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void Mesh::Set(MeshData data) {
  data_ = std::move(data);
  bounds_ = data_.CalculateBounds();
  // With the default span, that means over 96 triangles and over 120 m across.
  const bool sprawls =
      data_.indices.size() > 4 * kLeastSectionIndices && glm::length(bounds_.size()) > 2 * section_span_;
  sections_ = sprawls ? CutIntoSections(data_, section_span_) : std::vector<MeshSection>();
  // Lets the holder of an older number tell that its copy is stale.
  ++revision_;
}

}  // namespace pelvanto
