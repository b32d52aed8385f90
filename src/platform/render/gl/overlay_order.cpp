#include "platform/render/gl/overlay_order.hpp"

#include <span>

namespace pelvanto::gl {
namespace {

constexpr std::uint32_t kMostIconIndices = 12;
// Pixels. Below this, the lookups that a run of plain shapes saves cost less than the extra draw.
constexpr float kLeastPlainArea = 4096;

bool Alike(const Overlay::Batch& a, const Overlay::Batch& b) { return a.texture == b.texture && a.clip == b.clip; }

}  // namespace

void OverlayOrder::Arrange(const Overlay& overlay) {
  overlay_ = &overlay;
  indices.clear();
  runs.clear();
  for (const Overlay::Batch& batch : overlay.batches) {
    const Box box = BoxOf(batch.first_index, batch.index_count);
    if (CoversAnIcon(batch, box)) AppendIcons();
    if (batch.index_count <= kMostIconIndices && !runs.empty() && !Alike(batch, *runs.back().like)) {
      waiting_.push_back({&batch, box});
    } else {
      Append(batch);
    }
  }
  AppendIcons();
}

OverlayOrder::Box OverlayOrder::BoxOf(std::uint32_t first_index, std::uint32_t count) const {
  Box box;
  for (const std::uint32_t index : std::span(overlay_->indices).subspan(first_index, count)) {
    box.min = glm::min(box.min, overlay_->corners[index].position);
    box.max = glm::max(box.max, overlay_->corners[index].position);
  }
  return box;
}

bool OverlayOrder::CoversAnIcon(const Overlay::Batch& batch, const Box& box) const {
  const auto touches_an_icon = [this](const Box& part) {
    return std::ranges::any_of(waiting_, [&](const Icon& icon) { return icon.box.Touches(part); });
  };
  if (!touches_an_icon(box)) return false;
  for (std::uint32_t i = 0; i < batch.index_count; i += 3) {
    if (touches_an_icon(BoxOf(batch.first_index + i, 3))) return true;
  }
  return false;
}

void OverlayOrder::Append(const Overlay::Batch& batch) {
  const std::uint32_t end = batch.first_index + batch.index_count;
  for (std::uint32_t from = batch.first_index, to = from; from < end; from = to) {
    const bool plain = IsPlain(batch, from);
    float area = 0;
    for (; to < end && IsPlain(batch, to) == plain; to += 3) area += AreaOf(to);
    Append(batch, from, to - from, plain && area >= kLeastPlainArea);
  }
}

void OverlayOrder::Append(const Overlay::Batch& batch, std::uint32_t first_index, std::uint32_t count, bool plain) {
  if (runs.empty() || !Alike(batch, *runs.back().like) || runs.back().plain != plain) {
    runs.push_back({&batch, std::uint32_t(indices.size()), 0, plain});
  }
  const auto first = overlay_->indices.begin() + first_index;
  indices.insert(indices.end(), first, first + count);
  runs.back().index_count += count;
}

bool OverlayOrder::IsPlain(const Overlay::Batch& batch, std::uint32_t first_index) const {
  const Overlay::White& white = overlay_->white;
  if (!batch.texture || batch.texture.get() != white.texture) return false;
  return std::ranges::all_of(std::span(overlay_->indices).subspan(first_index, 3),
                             [&](std::uint32_t index) { return overlay_->corners[index].uv == white.uv; });
}

float OverlayOrder::AreaOf(std::uint32_t first_index) const {
  const auto corner = [&](std::uint32_t i) { return overlay_->corners[overlay_->indices[first_index + i]].position; };
  const Vec2 along = corner(1) - corner(0), across = corner(2) - corner(0);
  return std::abs(along.x * across.y - along.y * across.x) / 2;
}

// No two of them overlap, so any order will do.
void OverlayOrder::AppendIcons() {
  std::ranges::sort(waiting_, {}, [](const Icon& icon) { return icon.batch->texture.get(); });
  for (const Icon& icon : waiting_) Append(*icon.batch);
  waiting_.clear();
}

}  // namespace pelvanto::gl
