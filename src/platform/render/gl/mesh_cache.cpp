/*
 * Keeps one pair of GL buffers for each mesh address, uploads when the mesh's revision differs
 * from the one last sent, and frees the pair in a sweep once the mesh is gone.
 */
#include "platform/render/gl/mesh_cache.hpp"

namespace pelvanto::gl {

void GlMesh::Bind() const {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void MeshCache::Bind(const MeshPtr& mesh) {
  Entry& entry = entries_[mesh.get()];
  // Attributes record the buffer's name and not its contents, so they can be set before the
  // upload, and a changed mesh refills the same buffers.
  entry.buffers.Bind();
  if (entry.revision == mesh->revision_) return;
  entry.source = mesh;
  entry.revision = mesh->revision_;
  Fill(GL_ARRAY_BUFFER, entry.buffers.vertices, mesh->data().vertices, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, entry.buffers.indices, mesh->data().indices, GL_STATIC_DRAW);
}

void MeshCache::DropUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  kept_ = entries_.size();
}

void MeshCache::DropUnusedIfGrown() {
  if (entries_.size() > kept_) DropUnused();
}

}  // namespace pelvanto::gl
