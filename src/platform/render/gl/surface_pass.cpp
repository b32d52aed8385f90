#include "platform/render/gl/surface_pass.hpp"

namespace pelvanto::gl {
namespace {

constexpr float kCasterOffset = 5;

DrawState StateOf(const Material& material) {
  const bool blended = material.blend >= Blend::kAlpha;
  return {.depth_write = !blended, .blend = blended, .depth_offset = -float(material.decal_level)};
}

}  // namespace

void SurfacePass::Begin(const View& view) {
  Fill(GL_UNIFORM_BUFFER, frame_, std::span(&view.uniforms, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_);
  if (view.lighting.sky.clouds) textures_.Bind(kCloudsUnit, view.lighting.sky.clouds);
  if (view.lighting.light_map) textures_.Bind(kLightMapUnit, view.lighting.light_map);
}

void SurfacePass::Draw(std::span<const DrawList::Draw> draws, const View& view) {
  for (const DrawList::Draw& draw : draws) {
    const Material& material = *draw.renderer->material;
    Surface surface(material, &draw.renderer->overrides);
    surface.ChooseFeatures(view, draw.shadowed, draw.moving);
    Use(surface, view);
    DrawState state = StateOf(material);
    state.cull = !material.two_sided;
    state.clockwise = draw.mirrored == view.upside_down;
    state.Apply();
    Submit(draw);
  }
}

void SurfacePass::DrawDepth(std::span<const DrawList::Draw> draws, const View& view) {
  for (const DrawList::Draw& draw : draws) {
    Surface surface(*draw.renderer->material, &draw.renderer->overrides);
    surface.ChooseDepthFeatures();
    DrawState{.cull = !surface.material.two_sided, .clockwise = !draw.mirrored, .depth_offset = kCasterOffset}.Apply();
    Use(surface, view);
    Submit(draw);
  }
}

void SurfacePass::UseInWorld(const Material& material, const View& view, int triangles) {
  Surface surface(material, nullptr);
  surface.ChooseFeatures(view, false, true);
  Use(surface, view);
  StateOf(material).Apply();
  Fill(GL_ARRAY_BUFFER, instances_, std::array{Instance::From(Mat4(1), view.eye.position)});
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
    if (!surface.Has(Surface::Feature(std::min<int>(unit, Surface::kLayerMap)))) continue;
    textures_.Bind(Unit(unit), surface.textures[unit] ? *surface.textures[unit] : blank_, fine);
  }
}

void SurfacePass::PointAtInstance(int first) const {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (int row = 0; row < 3; ++row) {
    SetAttribute(GlMesh::kInstanceAttribute + row, 4, GL_FLOAT, sizeof(Instance),
                 first * sizeof(Instance) + row * sizeof(Vec4));
  }
}

void SurfacePass::Submit(const DrawList::Draw& draw) {
  meshes_.Bind(*draw.mesh);
  PointAtInstance(draw.first_instance);
  glDrawElementsInstanced(GL_TRIANGLES, draw.index_count, GL_UNSIGNED_INT, nullptr, draw.instance_count);
  device_.CountDraw(draw.index_count / 3 * draw.instance_count);
}

}  // namespace pelvanto::gl
