/*
 * Turns one camera, the sun and the environment's settings into what a frame is drawn with:
 * uniforms, a viewport rectangle and frusta for culling. View's constructor does it all in one go,
 * with Project first, since the shadow fitting needs the size it finds. The matrices and frusta
 * are relative to the eye, so boxes tested against them must be too. A Frustum is a list of up to
 * six planes taken from a matrix, which Only thins out for things nested in a box already tested.
 */
#include "platform/render/gl/view.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto::gl {
namespace {

// With these, level ground in an afternoon sun shows about the colour it was given.
constexpr float kSunPower = 1.1f;
constexpr float kAmbientPower = 0.42f;

constexpr float kCloudDrift = 0.0012f;  // Tiles a second.
// The shadow map's centre and half its side, as shares of the shadow distance.
constexpr float kShadowLead = 0.46f;
constexpr float kShadowRadius = 0.54f;
// Either way, in metres. The shadow of anything taller would be seen to end where the map does.
constexpr float kShadowDepth = 50;

}  // namespace

// A point is inside when -w <= x, y, z <= w after projection, and each half of that is a plane:
// the last row plus or minus another. The planes are not normalised, so only the sign of a result
// counts, not its size as a distance.
Frustum::Frustum(const Mat4& projection) {
  const Mat4 rows = glm::transpose(projection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
  plane_count_ = int(planes_.size());
  for (int i = 0; i < plane_count_; ++i) reaches_[i] = glm::abs(Vec3(planes_[i]));
}

// Only the part of the sweep that leads inward through a plane counts. The answer may be yes for a
// box just outside a corner of the frustum, but not no for one that reaches in.
bool Frustum::Touches(const Vec3& centre, const Vec3& half_size, const Vec3& sweep) const {
  return std::all_of(planes_.begin(), planes_.begin() + plane_count_, [&](const Vec4& plane) {
    const float inward = std::max(0.0f, glm::dot(Vec3(plane), sweep));
    return glm::dot(Vec3(plane), centre) + inward + plane.w + glm::dot(glm::abs(Vec3(plane)), half_size) >= 0;
  });
}

unsigned Frustum::Crossed(const Vec3& centre, const Vec3& half_size) const {
  unsigned crossed = 0;
  for (int i = 0; i < plane_count_; ++i) {
    const Vec4& plane = planes_[i];
    // The box's outermost corner decides: a centre 1.5 inside with a reach of 2 gives -0.5, which
    // marks the plane.
    if (glm::dot(Vec3(plane), centre) + plane.w - glm::dot(glm::abs(Vec3(plane)), half_size) < 0) crossed |= 1u << i;
  }
  return crossed;
}

// The bits must come from Crossed on this same frustum, as they number its own planes. With none
// set the result has no planes, and its Touches says yes to everything.
Frustum Frustum::Only(unsigned crossed) const {
  Frustum kept;
  for (int i = 0; i < plane_count_; ++i) {
    if (crossed >> i & 1) {
      kept.planes_[kept.plane_count_] = planes_[i];
      kept.reaches_[kept.plane_count_++] = reaches_[i];
    }
  }
  return kept;
}

View::View(World& world, const Camera& camera, bool software)
    : camera(camera),
      lighting(world.Use<Environment>().lighting),
      quality(world.Use<Environment>().quality),
      eye(camera.object().pose()),
      upside_down(camera.target != nullptr),
      shadow_resolution(quality.shadow_resolution) {
  // Must precede FitShadows, which derives the size of a texel from it.
  if (software && quality.shader_detail < Quality::kHighDetail) shadow_resolution /= 2;
  const auto volumes = world.Use<Roster<PostProcessVolume>>().members();
  const auto* layer = volumes.empty() ? nullptr : camera.Get<PostProcessLayer>();
  // The last volume in the Roster wins, whereas of the lights the first does.
  if (layer && layer->running()) effects = volumes.back();

  static const Light kAfternoonSun;
  const auto lights = world.Use<Roster<Light>>().members();
  const Light& sun = lights.empty() ? kAfternoonSun : *lights.front();
  const Vec3 to_sun = lights.empty() ? -(FromEuler(50, 35, 0) * kForward) : -sun.object().forward();
  Project();
  SetLighting(sun, to_sun);
  SetSky(to_sun);
  FitShadows(sun, to_sun);
}

void View::Project() {
  const Vec2 whole(camera.target ? camera.target->size() : Screen::size);
  corner = glm::round(Vec2(camera.viewport) * whole);
  // Rounds both edges rather than the width, so that neighbours meet without a gap: three
  // viewports, each a third of 10 pixels, get 3, 4 and 3.
  size = IVec2(glm::round((Vec2(camera.viewport) + Vec2(camera.viewport.z, camera.viewport.w)) * whole)) - corner;
  if (upside_down) corner.y = int(whole.y) - corner.y - size.y;

  const Vec2 half = Vec2(camera.aspect(), 1) * camera.orthographic_size;
  const float near = camera.near_plane, far = camera.far_plane;
  Mat4 projection = half.y > 0 ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                               : glm::perspectiveLH_NO(camera.field_of_view * kDegToRad, camera.aspect(), near, far);
  // Read before the flip below, which would make it negative. In perspective, a field of 90
  // degrees over 1000 rows gives 1 * 1000 / 2 = 500.
  pixels_per_radian = projection[1][1] * float(size.y) / 2 * (half.y > 0 ? far : 1);
  if (upside_down) projection[1][1] *= -1;
  // Only the eye's rotation goes in, not its position, as what it transforms is already relative
  // to the eye.
  uniforms.view_projection = projection * glm::mat4_cast(glm::conjugate(eye.rotation));
  uniforms.eye = Vec4(eye.position, 0);
  frustum = Frustum(uniforms.view_projection);
}

void View::SetLighting(const Light& sun, const Vec3& to_sun) {
  uniforms.sun_direction = Vec4(to_sun, 0);
  // Squared before it is scaled, or the intensity would be squared as well.
  uniforms.sun_light = Vec4(Linear(sun.color) * sun.intensity * kSunPower, 0);
  const Vec3 ambient = Linear(lighting.ambient_color) * lighting.ambient_intensity * kAmbientPower;
  uniforms.ambient_up = Vec4(Linear(lighting.sky_color) * ambient, 0);
  uniforms.ambient_side = Vec4(Linear(lighting.equator_color) * ambient * 1.3f, 0);  // A wall sees some sky as well.
  uniforms.ambient_down = Vec4(Linear(lighting.ground_color) * ambient, 0);
  const float density = lighting.fog ? lighting.fog_density * lighting.fog_strength : 0;
  // With this factor, exp2 of the stored density equals exp of the plain one.
  uniforms.fog = ToVec4(lighting.fog_color.WithAlpha(density * std::numbers::log2e_v<float>));

  const Vec2 area_size(lighting.light_map_area.z, lighting.light_map_area.w);
  const Vec2 eye_in_area = Vec2(eye.position.x, eye.position.z) - Vec2(lighting.light_map_area);
  // A position relative to the eye times xy plus zw gives its place in the map: 50 m into an area
  // 200 m wide, the eye itself is at 0.25.
  uniforms.light_map = Vec4(1.0f / area_size, eye_in_area / area_size);
}

void View::SetSky(const Vec3& to_sun) {
  const Sky& sky = lighting.sky;
  uniforms.zenith = ToVec4(sky.zenith.WithAlpha(sky.stars));
  uniforms.horizon = ToVec4(sky.horizon);
  uniforms.ground = ToVec4(sky.ground);
  uniforms.glow = ToVec4(sky.glow);
  uniforms.sun_disc = Vec4(Normalized(to_sun * Vec3(1, sky.sun_height, 1)), sky.sun_disc);
  uniforms.cloud_lit = ToVec4(sky.cloud_lit.WithAlpha(sky.cloud_glare));
  uniforms.cloud_shade = ToVec4(sky.cloud_shade);
  const Vec2 drift(sky.clouds_only_reflected ? 0 : Time::since_scene_load() * kCloudDrift, 0);
  uniforms.cloud_shape = Vec4(sky.cloud_offset + drift, 1 - sky.cloud_cover, 1 / sky.cloud_softness);
}

void View::FitShadows(const Light& sun, const Vec3& to_sun) {
  const Shadows kind = std::min(sun.shadows, quality.shadows);
  // A mirror or an inset is too small to be worth a second shadow map.
  const bool is_inset = size.x * size.y * 8 < Screen::size.x * Screen::size.y;
  // An inset has under an eighth of the screen's pixels: 640 x 360 is one on a screen of 1920 x
  // 1080.
  has_shadows = kind != Shadows::kNone && sun.shadow_strength > 0 && quality.shadow_distance > 0 && !is_inset;
  soft_shadows = kind == Shadows::kSoft;
  // The shadow matrix and its other values are not filled in then, so has_shadows must be checked
  // before they are used.
  if (!has_shadows) return;

  const float radius = quality.shadow_distance * kShadowRadius;
  const float texel = 2 * radius / float(shadow_resolution);
  // Under a nearly vertical sun kUp would run along the view direction and could not fix the map's
  // roll.
  const Quat to_light = glm::conjugate(LookRotation(-to_sun, std::abs(to_sun.y) > 0.99f ? kForward : kUp));
  // The eye's position is added before the rounding, as the grid of texels must stay fixed to the
  // world, and taken off again because the matrix works relative to the eye.
  const Vec3 eye_in_light = to_light * eye.position;
  const Vec3 lead = to_light * (eye.rotation * kForward) * (quality.shadow_distance * kShadowLead);
  // Moving by whole texels keeps the edges of shadows from crawling.
  const Vec3 centre = glm::round((eye_in_light + lead) / texel) * texel - eye_in_light;
  uniforms.shadow_matrix = glm::scale(Mat4(1), 1.0f / Vec3(radius, radius, kShadowDepth)) *
                           glm::translate(Mat4(1), -centre) * glm::mat4_cast(to_light);
  uniforms.shadow = {sun.shadow_strength, 1.0f / float(shadow_resolution), texel * (1 + sun.shadow_bias),
                     texel * sun.shadow_normal_bias};
  shadow_frustum = Frustum(uniforms.shadow_matrix);
  // As long as the map is deep, so that from any height within it the sweep gets to the far side.
  shadow_fall = -to_sun * (2 * kShadowDepth);
  // The soft edge's lookups and their filtering reach two texels, and each offset one and its bias: twice all that.
  shadow_blur = 2 * texel * (3 + sun.shadow_bias + sun.shadow_normal_bias);
}

}  // namespace pelvanto::gl
