#pragma once

#include <unordered_map>

#include "platform/render/gl/draw_list.hpp"
#include "platform/render/gl/mesh_cache.hpp"
#include "platform/render/gl/surface.hpp"
#include "platform/render/gl/texture_cache.hpp"

namespace pelvanto::gl {

/// Draws meshes with their materials.
class SurfacePass {
 public:
  SurfacePass(Device& device, TextureCache& textures, MeshCache& meshes);

  /// Hands the view's light and sky to every shader.
  void Begin(const View& view);
  /// Uploads the instances and indices that the list's draws refer to.
  void Load(const DrawList& list);
  void Draw(std::span<const DrawList::Draw> draws, const View& view);
  /// Draws them in every look that they may take in the scene, so that their shaders are built.
  void DrawSamples(std::span<const DrawList::Draw> draws, const View& view);
  void DrawDepth(std::span<const DrawList::Draw> draws, const View& view);
  /// Readies a mesh that is given in the world and seen from both sides, and counts the draw.
  void UseInWorld(const GlMesh& mesh, const Material& material, const View& view, int triangles);

 private:
  void LoadPickedIndices(const DrawList& list);
  static Surface Chosen(const DrawList::Draw& draw, const View& view);
  void DrawAs(const Surface& surface, const DrawList::Draw& draw, const View& view);
  void Use(const Surface& surface, const View& view);
  void PointAtInstance(int first) const;
  void Submit(const DrawList::Draw& draw);

  Device& device_;
  TextureCache& textures_;
  MeshCache& meshes_;
  // One for every mesh. A driver may lay out an array anew once it has been changed a few times, and then builds its
  // shaders again; with one array, that is over before the first frame.
  GlVertexArray array_;
  GlBuffer frame_, instances_, picked_indices_;
  GLsizeiptr picked_room_ = 0;
  std::unordered_map<std::uint32_t, Program> programs_;
  TexturePtr blank_ = Texture::From("blank", Bitmap(2, 2), {.repeat = false, .mipmaps = false});
};

}  // namespace pelvanto::gl
