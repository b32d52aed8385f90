/*
 * Collects the quads of all visible particle systems into one vertex array, grouped into a run for
 * each material, and draws each run from a shared index buffer. Gather or GatherSamples must come
 * before DrawParticles, which uploads and draws what they left in corners_ and runs_.
 */
#include "platform/render/gl/sprite_pass.hpp"

#include <bit>

namespace pelvanto::gl {

void SpritePass::Gather(std::span<ParticleSystem* const> systems, const View& view) {
  corners_.clear();
  runs_.clear();
  for (const ParticleSystem* system : systems) {
    const Material* material = system->material.get();
    if (material && std::ranges::find(runs_, material, &Run::material) == runs_.end()) runs_.push_back({material});
  }
  // Going through the systems again for each material keeps a run's quads together, so one draw
  // covers them: a run that starts at quad 10 starts at index 60.
  for (Run& run : runs_) {
    run.first_quad = int(corners_.size() / 4);
    for (const ParticleSystem* system : systems) {
      const Object& object = system->object();
      if (system->material.get() == run.material && view.camera.layers >> object.layer() & 1 &&
          glm::distance(object.position(), view.eye.position) < system->max_distance) {
        system->AppendQuads(view.eye, corners_);
      }
    }
    run.quad_count = int(corners_.size() / 4) - run.first_quad;
  }
}

void SpritePass::GatherSamples(std::span<ParticleSystem* const> systems) {
  // All the runs share these four identical corners as quad 0.
  corners_.assign(4, {});
  runs_.clear();
  for (const ParticleSystem* system : systems) {
    if (system->material) runs_.push_back({system->material.get(), 0, 1});
  }
}

void SpritePass::DrawParticles(const View& view) {
  if (corners_.empty()) return;
  Fill(GL_ARRAY_BUFFER, stream_.vertices, corners_);
  GrowIndices(corners_.size() / 4);
  for (const Run& run : runs_) {
    if (run.quad_count == 0) continue;
    surfaces_.UseInWorld(stream_, *run.material, view, run.quad_count * 2);
    glDrawElements(GL_TRIANGLES, run.quad_count * 6, GL_UNSIGNED_INT, IndexOffset(run.first_quad * 6));
  }
}

void SpritePass::DrawLines(std::span<const Vertex> ends, const View& view) {
  if (ends.empty()) return;
  Fill(GL_ARRAY_BUFFER, stream_.vertices, ends);
  surfaces_.UseInWorld(stream_, line_material_, view, 0);
  glDrawArrays(GL_LINES, 0, GLsizei(ends.size()));
}

void SpritePass::GrowIndices(std::size_t quads) {
  if (quads <= indexed_quads_) return;
  // The indices follow the same pattern whatever the particles are, so they are only rebuilt to
  // grow. Rounding up to a power of two makes that rare: 5 quads make room for 8, or 48 indices.
  indexed_quads_ = std::bit_ceil(quads);
  MeshData pattern;
  for (std::uint32_t i = 0; i < indexed_quads_ * 4; i += 4) pattern.AddQuad(i, i + 1, i + 2, i + 3);
  Fill(kUploadTarget, stream_.indices, pattern.indices, GL_STATIC_DRAW);
}

}  // namespace pelvanto::gl
