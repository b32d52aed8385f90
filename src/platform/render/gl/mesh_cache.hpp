#pragma once

#include <span>
#include <unordered_map>

#include "platform/render/gl/device.hpp"
#include "platform/render/mesh.hpp"

namespace pelvanto::gl {

/// Vertices and indices in GL buffers, laid out for surface.vert.
struct GlMesh {
  /// Points the bound vertex array at them.
  void Bind() const;

  GlBuffer vertices;
  GlBuffer indices;
};

/// The GL copies of meshes.
class MeshCache {
 public:
  /// Points the bound vertex array at it, and uploads it if need be.
  void Bind(const MeshPtr& mesh);
  void DropUnused();
  /// The search is slow, and until there is a new mesh nothing needs the room.
  void DropUnusedIfGrown();

 private:
  struct Entry {
    std::weak_ptr<Mesh> source;  // Also keeps its address from being reused.
    GlMesh buffers;
    int revision = -1;
  };

  std::unordered_map<const Mesh*, Entry> entries_;
  std::size_t kept_ = 0;  // By the last search.
};

}  // namespace pelvanto::gl
