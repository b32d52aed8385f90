#include "platform/render/gl/overlay_order.hpp"

#include <span>

namespace pelvanto::gl {
namespace {

constexpr std::uint32_t kMostIconIndices = 12;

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
  if (runs.empty() || !Alike(batch, *runs.back().like)) runs.push_back({&batch, std::uint32_t(indices.size()), 0});
  const auto first = overlay_->indices.begin() + batch.first_index;
  indices.insert(indices.end(), first, first + batch.index_count);
  runs.back().index_count += batch.index_count;
}

// No two of them overlap, so any order will do.
void OverlayOrder::AppendIcons() {
  std::ranges::sort(waiting_, {}, [](const Icon& icon) { return icon.batch->texture.get(); });
  for (const Icon& icon : waiting_) Append(*icon.batch);
  waiting_.clear();
}

}  // namespace pelvanto::gl
