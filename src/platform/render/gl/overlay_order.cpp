/*
 * Walks the overlay's batches in drawing order and copies their indices into runs, holding back
 * small batches that would break the current run. Each batch is first tested, triangle by
 * triangle, against those held, and if it would paint over one they are all released before it, so
 * overlapping shapes keep their order. Runs point at the overlay's batches, so these must outlive
 * the runs and stay where they are.
 */
#include "platform/render/gl/overlay_order.hpp"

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
    const Box box{batch.low, batch.high};
    if (CoversAnIcon(batch, box)) AppendIcons();
    // Tested after any release, since that can change the last run. A small batch that matches the
    // last run joins it at no cost, so it need not wait.
    if (batch.index_count <= kMostIconIndices && !runs.empty() && !Alike(batch, *runs.back().like)) {
      waiting_.push_back({&batch, box});
    } else {
      Append(batch);
    }
  }
  AppendIcons();
}

OverlayOrder::Box OverlayOrder::BoxOf(std::uint32_t first_index) const {
  Box box;
  for (int i = 0; i < 3; ++i) {
    const Vec2& position = CornerOf(first_index + i).position;
    box.min = glm::min(box.min, position);
    box.max = glm::max(box.max, position);
  }
  return box;
}

// A triangle lies within its batch's box, so only the icons that the box touches can be under it.
bool OverlayOrder::CoversAnIcon(const Overlay::Batch& batch, const Box& box) {
  near_.clear();
  for (const Icon& icon : waiting_) {
    // Touching edges do not count: an icon that ends at x = 16 is not covered by a box that begins
    // there.
    if (icon.box.Touches(box)) near_.push_back(&icon.box);
  }
  if (near_.empty()) return false;
  for (std::uint32_t i = 0; i < batch.index_count; i += 3) {
    const Box part = BoxOf(batch.first_index + i);
    if (std::ranges::any_of(near_, [&](const Box* icon) { return icon->Touches(part); })) return true;
  }
  return false;
}

void OverlayOrder::Append(const Overlay::Batch& batch) {
  if (batch.index_count == 0) return;
  if (!batch.texture || batch.texture.get() != overlay_->white.texture) {
    return Append(batch, batch.first_index, batch.index_count, false);  // Nothing in it is plain.
  }
  const std::uint32_t end = batch.first_index + batch.index_count;
  for (std::uint32_t from = batch.first_index, to = from; from < end; from = to) {
    const bool plain = IsPlain(from);
    float area = 0;
    // The area only decides whether the run is large enough.
    for (; to < end && IsPlain(to) == plain; to += 3) area += plain && area < kLeastPlainArea ? AreaOf(to) : 0;
    // A small plain stretch stays textured and so joins its neighbours. A 100 x 30 panel is two
    // triangles of 1500, too little at 3000, while 100 x 50 makes 5000 and is drawn plain.
    Append(batch, from, to - from, plain && area >= kLeastPlainArea);
  }
}

void OverlayOrder::Append(const Overlay::Batch& batch, std::uint32_t first_index, std::uint32_t count, bool plain) {
  if (runs.empty() || !Alike(batch, *runs.back().like) || runs.back().plain != plain) {
    // The run begins at a place in the rearranged indices, not in the overlay's own.
    runs.push_back({&batch, std::uint32_t(indices.size()), 0, plain});
  }
  const auto first = overlay_->indices.begin() + first_index;
  indices.insert(indices.end(), first, first + count);
  runs.back().index_count += count;
}

bool OverlayOrder::IsPlain(std::uint32_t first_index) const {
  const Vec2& white = overlay_->white.uv;
  // With one uv at all three corners, interpolation gives that same uv across the whole triangle.
  return CornerOf(first_index).uv == white && CornerOf(first_index + 1).uv == white &&
         CornerOf(first_index + 2).uv == white;
}

float OverlayOrder::AreaOf(std::uint32_t first_index) const {
  const Vec2& first = CornerOf(first_index).position;
  const Vec2 along = CornerOf(first_index + 1).position - first, across = CornerOf(first_index + 2).position - first;
  return std::abs(along.x * across.y - along.y * across.x) / 2;
}

// No two of them overlap, so any order will do.
void OverlayOrder::AppendIcons() {
  // Sorting by address puts icons of one texture side by side, where those with equal clips share
  // a run.
  std::ranges::sort(waiting_, {}, [](const Icon& icon) { return icon.batch->texture.get(); });
  for (const Icon& icon : waiting_) Append(*icon.batch);
  waiting_.clear();
}

}  // namespace pelvanto::gl
