#include "platform/render/renderer.hpp"

#include <limits>

#include "platform/core/screen.hpp"
#include "platform/render/debug_lines.hpp"
#include "platform/render/gl/draw_list.hpp"
#include "platform/render/gl/overlay_pass.hpp"
#include "platform/render/gl/post_pass.hpp"
#include "platform/render/gl/shadow_map.hpp"
#include "platform/render/gl/sky_pass.hpp"
#include "platform/render/gl/sprite_pass.hpp"
#include "platform/render/gl/surface_pass.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

Bitmap ReadPixels(GLuint framebuffer, IVec2 size, bool bottom_up) {
  Bitmap picture(size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; bottom_up && y < size.y / 2; ++y) {
    std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + size.x, &picture.at(0, size.y - 1 - y));
  }
  for (Rgba& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace

struct Renderer::Passes {
  explicit Passes(std::function<void()> show) : show(std::move(show)) {}
  ~Passes() { glDeleteSync(drawn); }

  void ListCameras(World& world);
  void DrawCamera(World& world, const Camera& camera);
  void DrawView(World& world, const gl::View& view);
  void RunMeanwhile() {
    if (meanwhile && *meanwhile) (*std::exchange(meanwhile, nullptr))();
  }
  void ShowLast();
  void DrawShadows(const gl::View& view);
  void WarmUp(World& world, const Camera& camera);
  GLuint Destination(const Camera& camera) { return camera.target ? textures.Framebuffer(camera.target) : 0; }

  gl::Device device;
  gl::TextureCache textures{device};
  gl::MeshCache meshes;
  gl::SurfacePass surfaces{device, textures, meshes};
  gl::SpritePass sprites{surfaces};
  gl::SkyPass sky{device};
  gl::ShadowMap shadow_map;
  gl::PostPass post{device};
  gl::OverlayPass overlay{device, textures};
  gl::DrawList seen, casters;
  std::vector<const Camera*> cameras;
  const std::function<void()>* meanwhile = nullptr;
  std::function<void()> show;
  GLsync drawn = nullptr;  ///< The end of the last picture, until it is shown.
};

// Those with a target come first, since the others may show what they draw.
void Renderer::Passes::ListCameras(World& world) {
  const auto rank = [](const Camera* camera) { return std::pair(!camera->target, camera->order); };
  cameras.clear();
  for (const Camera* camera : world.Use<Roster<Camera>>().members()) {
    cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
  }
}

void Renderer::Passes::DrawCamera(World& world, const Camera& camera) {
  const gl::View view(world, camera, device.software);
  if (view.size.x <= 0 || view.size.y <= 0) return;
  const auto renderers = world.Use<Roster<MeshRenderer>>().members();
  if (view.has_shadows) casters.GatherCasters(renderers, view);
  {
    const gl::DriverTimer timer(device);
    surfaces.Begin(view);
    if (view.has_shadows) DrawShadows(view);
  }
  // While the shadow map is filled, for the view's first draw waits for it; or else while the view is filled.
  seen.GatherSeen(renderers, view);
  sprites.Gather(world.Use<Roster<ParticleSystem>>().members(), view);
  if (!camera.target && view.has_shadows) RunMeanwhile();
  if (!camera.target && !view.buffered()) ShowLast();
  DrawView(world, view);
  if (!camera.target) RunMeanwhile();
  const gl::DriverTimer timer(device);
  if (!camera.target) ShowLast();
  post.End(view, Destination(camera));
  device.StartRasterising();
}

void Renderer::Passes::DrawView(World& world, const gl::View& view) {
  const gl::DriverTimer timer(device);
  post.Begin(view, Destination(view.camera));
  surfaces.Load(seen);
  surfaces.Draw(seen.solid(), view);
  if (!view.camera.see_through) sky.Draw(view);
  surfaces.Draw(seen.translucent(), view);
  sprites.DrawParticles(view);
  sprites.DrawLines(world.Use<DebugLines>().ends(), view);
  device.StartRasterising();
}

// The last picture is filled while this one's casters and the view into its own buffer are sent, and waited for only
// before this one is drawn on the screen.
void Renderer::Passes::ShowLast() {
  if (!drawn) return;
  constexpr GLuint64 kForever = std::numeric_limits<GLuint64>::max();
  glClientWaitSync(drawn, 0, kForever);
  glDeleteSync(std::exchange(drawn, nullptr));
  if (show) show();
}

void Renderer::Passes::DrawShadows(const gl::View& view) {
  shadow_map.Begin(view.shadow_resolution);
  surfaces.Load(casters);
  surfaces.DrawDepth(casters.solid(), view);
  device.StartRasterising();  // The map is filled while the view's draws are made ready, and waited for at the first.
  shadow_map.End();
}

// A driver finishes a shader only when something is drawn with it, so one triangle of everything is.
void Renderer::Passes::WarmUp(World& world, const Camera& camera) {
  const gl::View view(world, camera, device.software);
  if (view.size.x <= 0 || view.size.y <= 0) return;
  const std::vector<MeshRenderer*> renderers = world.FindComponents<MeshRenderer>(true);
  surfaces.Begin(view);
  if (view.has_shadows) {
    casters.GatherSamples(renderers, view, true);
    DrawShadows(view);
  }
  post.Begin(view, Destination(camera));
  seen.GatherSamples(renderers, view, false);
  surfaces.Load(seen);
  surfaces.DrawSamples(seen.solid(), view);
  surfaces.DrawSamples(seen.translucent(), view);
  sky.Draw(view);
  sprites.GatherSamples(world.FindComponents<ParticleSystem>(true));
  sprites.DrawParticles(view);
  post.End(view, Destination(camera));
}

Renderer::Renderer(std::function<void()> show) : passes_(std::make_unique<Passes>(std::move(show))) {}

Renderer::~Renderer() = default;

void Renderer::Prepare(World& world) {
  ShowLast();
  passes_->textures.DropUnused();
  passes_->meshes.DropUnused();
  passes_->ListCameras(world);
  for (const Camera* camera : passes_->cameras) {
    // Twice, since the driver settles on a layout for the vertices only after the first few draws.
    for (int round = 0; round < 2; ++round) passes_->WarmUp(world, *camera);
    passes_->DrawCamera(world, *camera);  // So that the first frame has a last picture to mirror.
  }
}

void Renderer::Draw(World& world, const Overlay& overlay, const std::function<void()>& meanwhile) {
  Passes& passes = *passes_;
  passes.device.BeginFrame();
  passes.meanwhile = &meanwhile;
  passes.ListCameras(world);
  const auto fills_screen = [](const Camera* camera) {
    return !camera->target && camera->viewport == Vec4(0, 0, 1, 1);
  };
  if (std::ranges::none_of(passes.cameras, fills_screen)) {
    passes.ShowLast();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const Camera* camera : passes.cameras) passes.DrawCamera(world, *camera);
  passes.RunMeanwhile();

  passes.overlay.Arrange(overlay);
  const gl::DriverTimer timer(passes.device);
  passes.ShowLast();
  passes.overlay.Draw(overlay);
  passes.drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);  // Which also sets the other threads to fill it.
  passes.post.DropUnused();
  passes.textures.DropUnused();
  passes.meshes.DropUnusedIfGrown();
}

void Renderer::ShowLast() {
  const gl::DriverTimer timer(passes_->device);
  passes_->ShowLast();
}

Bitmap Renderer::ReadBack() { return ReadPixels(0, Screen::size, true); }

Bitmap Renderer::ReadBack(const TexturePtr& target) {
  return ReadPixels(passes_->textures.Framebuffer(target), target->size(), false);
}

const DrawStatistics& Renderer::statistics() const { return passes_->device.statistics; }

}  // namespace pelvanto
