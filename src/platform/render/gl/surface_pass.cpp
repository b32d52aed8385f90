/*
 * Draws lists of meshes, building one program for each set of features the first time it is
 * needed. Begin uploads the view's uniforms and Load the list's instances and indices; both must
 * come before Draw, which refers to them by position. Each draw makes a Surface, has Use bind its
 * program and textures, sets the state, and submits. All meshes go through one vertex array, whose
 * attributes are pointed anew for every draw.
 */
#include "platform/render/gl/surface_pass.hpp"

#include <cstring>

namespace pelvanto::gl {
namespace {

constexpr float kCasterOffset = 5;
// The first of the three attributes that hold the rows of an instance's matrix.
constexpr GLuint kInstanceAttribute = 4;

DrawState StateOf(const Material& material) {
  const bool blended = material.blend >= Blend::kAlpha;
  // Blended surfaces leave the depth alone, so they do not hide what is drawn behind them later. A
  // higher decal level gives a more negative offset, the opposite of kCasterOffset.
  return {.depth_write = !blended, .blend = blended, .depth_offset = -float(material.decal_level)};
}

}  // namespace

SurfacePass::SurfacePass(Device& device, TextureCache& textures, MeshCache& meshes)
    : device_(device), textures_(textures), meshes_(meshes) {
  glBindVertexArray(array_);
  // A divisor of 1 moves these attributes on by instance, not by vertex. The vertex array
  // remembers it, so once is enough.
  for (GLuint row = 0; row < 3; ++row) glVertexAttribDivisor(kInstanceAttribute + row, 1);
}

void SurfacePass::Begin(const View& view) {
  Fill(GL_UNIFORM_BUFFER, frame_, std::span(&view.uniforms, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_);
  if (view.lighting.sky.clouds) textures_.Bind(kCloudsUnit, view.lighting.sky.clouds);
  if (view.lighting.light_map) textures_.Bind(kLightMapUnit, view.lighting.light_map);
}

void SurfacePass::Load(const DrawList& list) {
  Fill(GL_ARRAY_BUFFER, instances_, list.instances());
  // Mapping a range of no bytes is an error in OpenGL, so an empty list skips it.
  if (list.picked_count() > 0) LoadPickedIndices(list);
}

void SurfacePass::LoadPickedIndices(const DrawList& list) {
  const auto bytes = GLsizeiptr(list.picked_count() * sizeof(std::uint32_t));
  glBindBuffer(kUploadTarget, picked_indices_);
  // Reserves twice the need, so that a slowly growing list seldom reallocates: with room for 1000
  // bytes, a need of 1200 makes room for 2400.
  if (bytes > picked_room_) glBufferData(kUploadTarget, picked_room_ = 2 * bytes, nullptr, GL_STREAM_DRAW);
  // Invalidating the buffer lets the driver hand out fresh memory instead of waiting for draws
  // that still read the old indices.
  auto* place = static_cast<std::uint32_t*>(
      glMapBufferRange(kUploadTarget, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
  if (!place) throw std::bad_alloc();
  for (const DrawList::Indices indices : list.picked()) {
    std::memcpy(place, indices.data(), indices.size_bytes());
    place += indices.size();
  }
  glUnmapBuffer(kUploadTarget);
}

void SurfacePass::Draw(std::span<const DrawList::Draw> draws, const View& view) {
  for (const DrawList::Draw& draw : draws) DrawAs(Chosen(draw, view), draw, view);
}

// A surface that may get wet is drawn both wet and dry, so that no shader is built when the weather turns.
void SurfacePass::DrawSamples(std::span<const DrawList::Draw> draws, const View& view) {
  for (const DrawList::Draw& draw : draws) {
    Surface surface = Chosen(draw, view);
    DrawAs(surface, draw, view);
    if (!surface.Has(Surface::kWet)) continue;
    // Turns the water to the opposite of what Chosen picked, so both programs get built whatever
    // the weather is.
    surface.ChooseWater(!surface.Has(Surface::kWater), view);
    DrawAs(surface, draw, view);
  }
}

Surface SurfacePass::Chosen(const DrawList::Draw& draw, const View& view) {
  Surface surface(*draw.renderer->material, &draw.renderer->overrides);
  surface.ChooseFeatures(view, draw.shadowed, draw.moving);
  return surface;
}

void SurfacePass::DrawAs(const Surface& surface, const DrawList::Draw& draw, const View& view) {
  Use(surface, view);
  DrawState state = StateOf(surface.material);
  state.cull = !surface.material.two_sided;
  // A mirrored instance and an upside-down view each reverse the winding, and together they cancel
  // out: clockwise is true for neither or both, false for just one.
  state.clockwise = draw.mirrored == view.upside_down;
  state.Apply();
  Submit(draw);
  device_.KeepRasteriserBusy();
}

void SurfacePass::DrawDepth(std::span<const DrawList::Draw> draws, const View& view) {
  for (const DrawList::Draw& draw : draws) {
    Surface surface(*draw.renderer->material, &draw.renderer->overrides);
    surface.ChooseDepthFeatures();
    DrawState{.cull = !surface.material.two_sided, .clockwise = !draw.mirrored, .depth_offset = kCasterOffset}.Apply();
    Use(surface, view);
    Submit(draw);
    device_.KeepRasteriserBusy();
  }
}

void SurfacePass::UseInWorld(const GlMesh& mesh, const Material& material, const View& view, int triangles) {
  Surface surface(material, nullptr);
  surface.ChooseFeatures(view, false, true);
  Use(surface, view);
  StateOf(material).Apply();
  // This overwrites the instances of the loaded list, whose draws need another Load after it. The
  // identity matrix is taken relative to the eye, like every instance.
  Fill(GL_ARRAY_BUFFER, instances_, std::array{Instance::From(Mat4(1), view.eye.position)});
  glBindVertexArray(array_);
  mesh.Bind();
  PointAtInstance(0);
  device_.CountDraw(triangles);
}

void SurfacePass::Use(const Surface& surface, const View& view) {
  auto program = programs_.find(surface.features);
  if (program == programs_.end()) {
    program = programs_.try_emplace(surface.features, device_, "surface", surface.Defines()).first;
  }
  program->second.Use(surface.values.data(), Surface::kValueCount);

  const bool fine = view.quality.shader_detail >= Quality::kHighDetail;
  for (int unit = kMainUnit; unit <= kWeightsUnit; ++unit) {
    // The units up to the layer's have the same numbers as their features. The weights come one
    // later, at 6, and min brings them back to kLayerMap, 5.
    if (!surface.Has(Surface::Feature(std::min<int>(unit, Surface::kLayerMap)))) continue;
    // The blank stands in for the cube map of a surface that may get wet but has only a reflection
    // colour.
    textures_.Bind(Unit(unit), surface.textures[unit] ? *surface.textures[unit] : blank_, fine);
  }
}

// The first instance is chosen by offset: row 2 of instance 5 lies at 5 * sizeof(Instance) + 32.
// SetAttribute refers to the bound array buffer, so that is bound first.
void SurfacePass::PointAtInstance(int first) const {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (int row = 0; row < 3; ++row) {
    SetAttribute(kInstanceAttribute + row, 4, GL_FLOAT, sizeof(Instance),
                 first * sizeof(Instance) + row * sizeof(Vec4));
  }
}

void SurfacePass::Submit(const DrawList::Draw& draw) {
  glBindVertexArray(array_);
  meshes_.Bind(*draw.mesh);
  // Replaces the mesh's own indices, so it must follow meshes_.Bind. The binding belongs to
  // array_, which has to be bound already.
  if (draw.first_picked) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, picked_indices_);
  PointAtInstance(draw.first_instance);
  glDrawElementsInstanced(GL_TRIANGLES, draw.index_count, GL_UNSIGNED_INT, IndexOffset(draw.first_picked.value_or(0)),
                          draw.instance_count);
  device_.CountDraw(draw.index_count / 3 * draw.instance_count);
}

}  // namespace pelvanto::gl
