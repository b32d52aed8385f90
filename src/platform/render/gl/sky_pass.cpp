#include "platform/render/gl/sky_pass.hpp"

#include <fmt/core.h>

namespace pelvanto::gl {
namespace {

constexpr int kSectors = 48;
// Closest together at the horizon, where the colour changes fastest. Below it the sky is all haze, which the view is
// cleared to (PostPass::Begin): the ground hides nearly all of it, and a dome there would be tested pixel by pixel.
constexpr std::array kElevations{0.f,  1.f,  2.f,  3.5f, 5.f,  7.f,  9.f,  12.f, 15.f,
                                 19.f, 24.f, 30.f, 37.f, 45.f, 54.f, 64.f, 76.f, 90.f};

MeshData MakeDome() {
  MeshData dome;
  for (const float elevation : kElevations) {
    for (int sector = 0; sector <= kSectors; ++sector) {
      const std::uint32_t corner =
          dome.Add({FromEuler(-elevation, 360.0f * (sector % kSectors) / kSectors, 0) * kForward});
      if (sector > 0 && corner > kSectors)
        dome.AddQuad(corner - kSectors - 2, corner - 1, corner, corner - kSectors - 1);
    }
  }
  return dome;
}

}  // namespace

SkyPass::SkyPass(Device& device) : device_(device) {
  const MeshData dome = MakeDome();
  index_count_ = int(dome.indices.size());
  glBindVertexArray(array_);
  dome_.Bind();
  Fill(GL_ARRAY_BUFFER, dome_.vertices, dome.vertices, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, dome_.indices, dome.indices, GL_STATIC_DRAW);
}

void SkyPass::Draw(const View& view) {
  const Sky& sky = view.lighting.sky;
  const bool clouds = sky.clouds && !sky.clouds_only_reflected, stars = sky.stars > 0;
  std::optional<Program>& program = programs_[clouds * 2 + stars];
  if (!program)
    program.emplace(device_, "sky", fmt::format("#define CLOUDS {:d}\n#define STARS {:d}\n", clouds, stars));
  program->Use();
  DrawState{.depth_write = false}.Apply();
  glBindVertexArray(array_);
  glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
  device_.CountDraw(index_count_ / 3);
}

}  // namespace pelvanto::gl
