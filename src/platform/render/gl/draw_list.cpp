#include "platform/render/gl/draw_list.hpp"

#include <glm/matrix.hpp>
#include <optional>
#include <tuple>

namespace pelvanto::gl {
namespace {

constexpr float kSmallestRadius = 0.6f;  // Pixels.

// Blended decals take the stages from kDecals up, by level.
enum Stage { kOpaque, kCutout, kDecals, kBlended = 1000 };

/// A renderer's bounds in the world, relative to the eye.
struct Box {
  Vec3 centre, half_size;
  float distance, radius;
  const MeshPtr* mesh;  ///< For that distance.
};

bool IsDrawable(const MeshRenderer& renderer, const View& view) {
  // The layer first, since a camera such as the mini-map's sees few of them.
  return view.camera.layers >> renderer.object().layer() & 1 && renderer.mesh && renderer.material &&
         !renderer.mesh->data().indices.empty();
}

bool CastsShadow(const MeshRenderer& renderer) {
  return renderer.casts_shadows && renderer.material->blend <= Blend::kCutout && renderer.material->decal_level == 0;
}

const MeshPtr& ShadowMesh(const MeshRenderer& renderer) {
  return renderer.shadow_mesh ? renderer.shadow_mesh : renderer.mesh;
}

// Its own mesh, or the cut of it made for where the eye is.
const MeshPtr& MeshSeenFrom(const MeshRenderer& renderer, const Vec3& eye) {
  for (const MeshRenderer::Within& within : renderer.seen_within) {
    const Object& frame = within.frame ? *within.frame : renderer.object();
    const Vec3 local(glm::inverse(frame.matrix()) * Vec4(eye, 1));
    const Bounds& box = within.eyes;
    const bool inside = glm::all(glm::greaterThanEqual(local, box.min)) && glm::all(glm::lessThanEqual(local, box.max));
    if (inside && within.whole == renderer.mesh) return within.mesh;
  }
  return renderer.mesh;
}

// Empty when the camera would not draw it, whichever way it looked.
std::optional<Box> Locate(const MeshRenderer& renderer, const View& view) {
  if (!IsDrawable(renderer, view)) return std::nullopt;
  const Mat4& matrix = renderer.object().matrix();
  const Bounds& bounds = renderer.mesh->bounds();
  const Vec3 centre = Vec3(matrix * Vec4(bounds.centre(), 1)) - view.eye.position;
  const float distance = glm::length(centre);
  const float range = renderer.model
                          ? glm::distance(renderer.model->position(), view.eye.position) / view.quality.detail_reach
                          : distance;
  const MeshPtr* level = renderer.MeshAt(range);
  if (!level) return std::nullopt;
  const MeshPtr& mesh = level == &renderer.mesh ? MeshSeenFrom(renderer, view.eye.position) : *level;

  const Vec3 half = bounds.size() * 0.5f;
  const Vec3 half_size(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
  const float radius = glm::length(half_size);
  if (radius * view.pixels_per_radian < distance * kSmallestRadius) return std::nullopt;
  return Box{centre, half_size, distance, radius, &mesh};
}

int StageOf(const Material& material) {
  if (material.blend <= Blend::kCutout) return material.blend == Blend::kOpaque ? kOpaque : kCutout;
  return material.decal_level > 0 ? kDecals + material.decal_level : kBlended;
}

// Renderers that agree in all this can be instances of one draw.
auto Likeness(const DrawList::Draw& draw) {
  const MeshRenderer* loner =
      draw.first_picked || !draw.renderer->overrides.entries().empty() ? draw.renderer : nullptr;
  return std::tuple(draw.renderer->material.get(), draw.mesh->get(), loner, draw.shadowed, draw.mirrored, draw.moving);
}

auto Ordering(const DrawList::Draw& item) {
  return std::tuple(item.stage, item.stage == kBlended ? item.order : 0, Likeness(item), item.order);
}

// The inside of one of the view's projections, in the axes of a renderer's mesh, but only the planes that its box
// in the world crosses: a box inside a plane holds its sections inside it too.
Frustum LocalFrustum(const Mat4& projection, const MeshRenderer& renderer, const View& view, unsigned crossed) {
  Mat4 from_eye = renderer.object().matrix();
  from_eye[3] -= Vec4(view.eye.position, 0);
  return Frustum(projection * from_eye).Only(crossed);
}

}  // namespace

Instance Instance::From(const Mat4& matrix, const Vec3& eye) {
  Instance instance;
  for (int row = 0; row < 3; ++row) {
    instance.rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row] - eye[row]};
  }
  return instance;
}

void DrawList::PickSections(const auto& wanted) {
  Draw& item = items_.back();
  const Mesh& mesh = **item.mesh;
  const std::size_t first_run = picked_.size();
  item.first_picked = picked_count_;
  for (const MeshSection& section : mesh.sections()) {
    if (!wanted(section)) continue;
    const Indices next = Indices(mesh.data().indices).subspan(section.first_index, section.index_count);
    // Sections that follow each other are one run.
    if (picked_.size() > first_run && picked_.back().data() + picked_.back().size() == next.data()) {
      picked_.back() = Indices(picked_.back().data(), picked_.back().size() + next.size());
    } else {
      picked_.push_back(next);
    }
    picked_count_ += section.index_count;
  }
  item.index_count = picked_count_ - *item.first_picked;
  if (item.index_count == 0) return items_.pop_back();
  // Whole, it can be drawn with its copies.
  if (item.index_count == int(mesh.data().indices.size())) {
    picked_.resize(first_run);
    picked_count_ = *std::exchange(item.first_picked, std::nullopt);
  }
}

// What lies beyond the shadow map becomes an item of its own, for a cheaper shader.
void DrawList::PickSeenSections(const View& view, const Vec3& centre, const Vec3& half_size) {
  const Draw whole = items_.back();
  const unsigned crossed_in_view = view.frustum.Crossed(centre, half_size);
  const unsigned crossed_in_map = whole.shadowed ? view.shadow_frustum.Crossed(centre, half_size) : 0;
  if (crossed_in_view == 0 && crossed_in_map == 0) return;  // Whole.
  const Frustum in_view = LocalFrustum(view.uniforms.view_projection, *whole.renderer, view, crossed_in_view);
  if (!whole.shadowed || crossed_in_map == 0) {
    return PickSections([&](const MeshSection& section) { return in_view.Touches(section.bounds); });
  }

  const Frustum in_map = LocalFrustum(view.uniforms.shadow_matrix, *whole.renderer, view, crossed_in_map);
  // Each section is tested once against each frustum, for both items.
  const std::span<const MeshSection> sections = (*whole.mesh)->sections();
  enum : std::uint8_t { kSeen = 1, kInMap = 2 };
  sides_.clear();
  PickSections([&](const MeshSection& section) {
    const auto side =
        std::uint8_t((in_view.Touches(section.bounds) ? kSeen : 0) | (in_map.Touches(section.bounds) ? kInMap : 0));
    sides_.push_back(side);
    return side == (kSeen | kInMap);
  });
  items_.emplace_back(whole).shadowed = false;
  PickSections([&](const MeshSection& section) { return sides_[&section - sections.data()] == kSeen; });
}

void DrawList::GatherSeen(std::span<MeshRenderer* const> renderers, const View& view) {
  Clear();
  for (MeshRenderer* renderer : renderers) {
    const std::optional<Box> box = Locate(*renderer, view);
    if (!box || !view.frustum.Touches(box->centre, box->half_size)) continue;
    // By the far side, so that the ground comes after all that stands on it.
    constexpr float kBehindAll = 1e5f;
    const float beyond = renderer->drawn_beyond + (renderer->material->backdrop ? kBehindAll : 0);
    Add(*renderer, *box->mesh, box->distance + box->radius + beyond);
    Draw& item = items_.back();
    item.shadowed =
        view.has_shadows && renderer->receives_shadows && view.shadow_frustum.Touches(box->centre, box->half_size);
    if (view.effects) {
      const Vec3 position = renderer->object().position();
      item.moving = std::exchange(renderer->last_drawn_at_, position) != position;
    }
    if (!(*box->mesh)->sections().empty() && item.stage != kBlended) {
      PickSeenSections(view, box->centre, box->half_size);
    }
  }
  Arrange(view);
}

// A caster counts only if its shadow can fall on something in sight, and one behind the eye often cannot.
void DrawList::GatherCasters(std::span<MeshRenderer* const> renderers, const View& view) {
  Clear();
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->material || !CastsShadow(*renderer)) continue;
    const std::optional<Box> box = Locate(*renderer, view);
    if (!box || !view.shadow_frustum.Touches(box->centre, box->half_size) ||
        !view.frustum.Touches(box->centre, box->half_size + view.shadow_blur, view.shadow_fall)) {
      continue;
    }
    Add(*renderer, ShadowMesh(*renderer), 0);
    if (ShadowMesh(*renderer)->sections().empty()) continue;
    const unsigned crossed_in_map = view.shadow_frustum.Crossed(box->centre, box->half_size);
    const unsigned crossed_in_view = view.frustum.Crossed(box->centre, box->half_size);
    if (crossed_in_map == 0 && crossed_in_view == 0) continue;  // Whole.
    const Frustum in_map = LocalFrustum(view.uniforms.shadow_matrix, *renderer, view, crossed_in_map);
    const Frustum in_view = LocalFrustum(view.uniforms.view_projection, *renderer, view, crossed_in_view);
    const glm::mat3 to_local = glm::inverse(glm::mat3(renderer->object().matrix()));
    const Vec3 fall = to_local * view.shadow_fall;
    const Vec3 blur = (glm::abs(to_local[0]) + glm::abs(to_local[1]) + glm::abs(to_local[2])) * view.shadow_blur;
    PickSections([&](const MeshSection& section) {
      const Bounds& bounds = section.bounds;
      return in_map.Touches(bounds) && in_view.Touches(bounds.centre(), bounds.size() * 0.5f + blur, fall);
    });
  }
  Arrange(view);
}

void DrawList::GatherSamples(std::span<MeshRenderer* const> renderers, const View& view, bool casters) {
  Clear();
  for (const MeshRenderer* renderer : renderers) {
    if (!IsDrawable(*renderer, view) || (casters && !CastsShadow(*renderer))) continue;
    Add(*renderer, casters ? ShadowMesh(*renderer) : renderer->mesh, 0);
    if (casters || !view.has_shadows || !renderer->receives_shadows) continue;
    Add(*renderer, renderer->mesh, 0);
    items_.back().shadowed = true;
  }
  Arrange(view);
  for (Draw& draw : draws_) {
    draw.index_count = std::min(draw.index_count, 3);
    draw.instance_count = 1;
  }
}

void DrawList::Clear() {
  items_.clear();
  picked_.clear();
  picked_count_ = 0;
}

void DrawList::Add(const MeshRenderer& renderer, const MeshPtr& mesh, float reach) {
  const int stage = StageOf(*renderer.material);
  items_.push_back({.renderer = &renderer,
                    .mesh = &mesh,
                    .mirrored = glm::determinant(glm::mat3(renderer.object().matrix())) < 0,
                    .stage = stage,
                    .order = stage >= kDecals ? -reach : reach,
                    .index_count = int(mesh->data().indices.size())});
}

void DrawList::Arrange(const View& view) {
  // Each item's place is worked out once, not at each comparison; the order is the same as the items' own would be.
  static std::vector<std::pair<decltype(Ordering(items_.front())), std::size_t>> sorted;
  sorted.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) sorted.emplace_back(Ordering(items_[i]), i);
  std::ranges::sort(sorted, {}, &decltype(sorted)::value_type::first);
  draws_.clear();
  instances_.clear();
  for (const auto& [ordering, i] : sorted) {
    const Draw& item = items_[i];
    if (!draws_.empty() && Likeness(draws_.back()) == Likeness(item)) {
      ++draws_.back().instance_count;
    } else {
      draws_.emplace_back(item).first_instance = int(instances_.size());
    }
    instances_.push_back(Instance::From(item.renderer->object().matrix(), view.eye.position));
  }
  std::ranges::sort(draws_, {},
                    [](const Draw& draw) { return std::tuple(draw.stage, draw.order, draw.first_instance); });
  solid_count_ = std::ranges::count_if(draws_, [](const Draw& draw) { return draw.stage < kDecals; });
}

}  // namespace pelvanto::gl
