#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/bitmap.hpp"

namespace pelvanto {

namespace gl {
class MeshCache;
}

struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Vec2 uv{};
  Rgba color{};  ///< Multiplies the material's colour: tints and baked shade.
};

/// Triangles, clockwise seen from the front: the front of (a, b, c) faces along cross(b - a, c - a).
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }

  /// Whether two corners of a triangle lie at one place, so that it can never cover a pixel.
  bool Collapsed(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    const Vec3 &pa = vertices[a].position, &pb = vertices[b].position, &pc = vertices[c].position;
    return pa == pb || pb == pc || pc == pa;
  }
  /// Adds the triangle unless it is collapsed.
  void AddUncollapsed(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (!Collapsed(a, b, c)) AddTriangle(a, b, c);
  }
  /// Leaves out the vertices that no triangle uses; the others keep their order.
  void DropUnusedVertices();

  /// Merges in another mesh, transformed. A mirroring transform keeps its faces outward.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1));
  /// Smooth wherever triangles share a vertex.
  void RecalculateNormals();
  Bounds CalculateBounds() const;
};

/// A run of a mesh's indices whose triangles lie near each other.
struct MeshSection {
  int first_index = 0, index_count = 0;
  Bounds bounds{};
};

/// Geometry that any number of renderers share.
class Mesh {
 public:
  /// How far across the sections of a sprawling mesh are. Metres.
  static constexpr float kSectionSpan = 60;

  /// A mesh over twice `section_span` across is cut into sections. One that is seen from within wants small ones.
  explicit Mesh(MeshData data, float section_span = kSectionSpan) : section_span_(section_span) {
    Set(std::move(data));
  }

  const MeshData& data() const { return data_; }
  const Bounds& bounds() const { return bounds_; }
  /// A sprawling mesh is culled section by section. Any other has none.
  std::span<const MeshSection> sections() const { return sections_; }
  float section_span() const { return section_span_; }
  void Set(MeshData data);
  /// Has `change` alter the data in place, which reuses its memory.
  void Edit(const auto& change) {
    change(data_);
    Set(std::move(data_));
  }

 private:
  friend class gl::MeshCache;

  MeshData data_;
  Bounds bounds_;
  std::vector<MeshSection> sections_;
  float section_span_;
  int revision_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;
inline MeshPtr MakeMesh(MeshData data, float section_span = Mesh::kSectionSpan) {
  return std::make_shared<Mesh>(std::move(data), section_span);
}

}  // namespace pelvanto
