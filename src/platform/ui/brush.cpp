/*
 * Shapes become corners and indices appended to the Overlay. Begin comes first for each shape and
 * opens a batch where the texture or clip has changed; Triangle then adds to the last batch and
 * widens its bounds. Fill and Stroke rest on Rings, which copies an edge at several insets and
 * gets smooth edges from copies of no opacity. During a recording Begin also notes parts, from
 * which Repeat writes the same shapes without working them out again.
 */
#include "platform/ui/brush.hpp"

namespace pelvanto {
namespace {

// The normal lies to the left of the direction, which is inside an anticlockwise shape with y up.
// Points closer than 0.001 pixels give zero, so nothing is divided by zero and Mitre goes by the
// other side alone.
Vec2 InwardNormal(const Vec2& from, const Vec2& to) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  return length > 1e-3f ? Vec2(-along.y, along.x) / length : Vec2(0);
}

/// The step that moves both sides at a point one pixel inwards.
Vec2 Mitre(std::span<const Brush::Point> edge, std::size_t i, bool closed) {
  constexpr float kSharpestCorner = 0.25f;
  const std::size_t count = edge.size();
  const Vec2 before =
      closed || i > 0 ? InwardNormal(edge[(i + count - 1) % count].position, edge[i].position) : Vec2(0);
  const Vec2 after = closed || i + 1 < count ? InwardNormal(edge[i].position, edge[(i + 1) % count].position) : Vec2(0);
  // On a straight run this is the normal itself; at a square corner, normals (1, 0) and (0, 1)
  // give (1, 1). The floor under the divisor keeps a very sharp corner from shooting far out.
  return (before + after) / std::max(1 + glm::dot(before, after), kSharpestCorner);
}

}  // namespace

std::uint32_t Brush::Begin(const TexturePtr& texture) {
  std::vector<Overlay::Batch>& batches = overlay_.batches;
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_) {
    batches.push_back({texture, clip_, std::uint32_t(overlay_.indices.size()), 0});
  }
  // Shapes of one texture that follow each other are one part, since the clip stays as it is.
  if (recording_) {
    std::vector<Painting::Part>& parts = recording_->parts_;
    const bool atlas = texture == atlas_.texture();
    if (parts.empty() || parts.back().atlas != atlas || (!atlas && parts.back().texture != texture)) {
      // The atlas is noted by a flag alone, so that the painting does not hold its texture; Repeat
      // asks the atlas for it.
      parts.push_back({atlas, atlas ? nullptr : texture, std::uint32_t(overlay_.indices.size()) - recorded_index_});
    }
  }
  return std::uint32_t(overlay_.corners.size());
}

// Begin must have run first, since the triangle is counted in the last batch.
void Brush::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  overlay_.indices.insert(overlay_.indices.end(), {a, b, c});
  Overlay::Batch& batch = overlay_.batches.back();
  batch.index_count += 3;
  for (const std::uint32_t index : {a, b, c}) {
    const Vec2& position = overlay_.corners[index].position;
    batch.Include(position, position);
  }
}

void Brush::Fan(const TexturePtr& texture, std::span<const Overlay::Corner> corners) {
  const std::uint32_t first = Begin(texture);
  overlay_.corners.insert(overlay_.corners.end(), corners.begin(), corners.end());
  for (std::uint32_t i = 2; i < corners.size(); ++i) Triangle(first, first + i - 1, first + i);
}

std::uint32_t Brush::Rings(std::span<const Point> edge, std::span<const Ring> rings, bool closed) {
  const std::uint32_t first = Begin(atlas_.texture());
  const auto count = std::uint32_t(edge.size());
  const auto depth = std::uint32_t(rings.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    const Vec2 inward = Mitre(edge, i, closed);
    for (const Ring& ring : rings) {
      Rgba color = edge[i].color;
      color.a = std::uint8_t(color.a * ring.opacity);
      overlay_.corners.push_back({edge[i].position + inward * ring.inset, atlas_.white(), color});
    }
  }
  // Corners lie point by point: ring r of point i is at first + i * depth + r. An open edge stops
  // one join short, while a closed one wraps round to its first point.
  for (std::uint32_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
    for (std::uint32_t ring = 0; ring + 1 < depth; ++ring) {
      const std::uint32_t here = first + i * depth + ring;
      const std::uint32_t next = first + (i + 1) % count * depth + ring;
      Triangle(here, next, next + 1);
      Triangle(here, next + 1, here + 1);
    }
  }
  return first;
}

void Brush::Fill(std::span<const Point> edge) {
  const Ring rings[] = {{0.5f, 1}, {-0.5f, 0}};
  const std::uint32_t first = Rings(edge, rings, true);
  for (std::uint32_t i = 2; i < edge.size(); ++i) Triangle(first, first + 2 * (i - 1), first + 2 * i);
}

// Recordings cannot nest, as there is a single recording_ pointer and one pair of starting
// indices.
void Brush::StartRecording(Painting& painting) {
  recording_ = &painting;
  painting.parts_.clear();
  painting.atlas_ = &atlas_;
  painting.atlas_generation_ = atlas_.generation();
  recorded_corner_ = std::uint32_t(overlay_.corners.size());
  recorded_index_ = std::uint32_t(overlay_.indices.size());
}

void Brush::StopRecording() {
  Painting& painting = *std::exchange(recording_, nullptr);
  painting.corners_.assign(overlay_.corners.begin() + recorded_corner_, overlay_.corners.end());
  painting.indices_.clear();
  for (auto index = overlay_.indices.begin() + recorded_index_; index != overlay_.indices.end(); ++index) {
    // Stored relative to the recording's first corner: 105 becomes 5 if it began at 100. Repeat
    // adds its own first corner instead.
    painting.indices_.push_back(*index - recorded_corner_);
  }
  std::vector<Painting::Part>& parts = painting.parts_;
  for (std::size_t i = 0, index = 0; i < parts.size(); ++i) {
    for (; index < (i + 1 < parts.size() ? parts[i + 1].first_index : painting.indices_.size()); ++index) {
      const Vec2& position = painting.corners_[painting.indices_[index]].position;
      parts[i].low = glm::min(parts[i].low, position);
      parts[i].high = glm::max(parts[i].high, position);
    }
  }
}

bool Brush::Repeat(const Painting& painting) {
  // A Reset drops the glyphs, so the recorded uv no longer hold. Nothing has been written at this
  // point, and the caller has to draw the shapes anew.
  if (painting.atlas_ != &atlas_ || painting.atlas_generation_ != atlas_.generation()) return false;
  const auto first_corner = std::uint32_t(overlay_.corners.size());
  overlay_.corners.insert(overlay_.corners.end(), painting.corners_.begin(), painting.corners_.end());
  const std::vector<Painting::Part>& parts = painting.parts_;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The clip is the one the brush has now, not that of the recording.
    Begin(parts[i].atlas ? atlas_.texture() : parts[i].texture);
    const auto first = painting.indices_.begin() + parts[i].first_index;
    const auto end =
        i + 1 < parts.size() ? painting.indices_.begin() + parts[i + 1].first_index : painting.indices_.end();
    const std::size_t from = overlay_.indices.size();
    overlay_.indices.insert(overlay_.indices.end(), first, end);
    for (auto index = overlay_.indices.begin() + std::ptrdiff_t(from); index != overlay_.indices.end(); ++index) {
      *index += first_corner;
    }
    Overlay::Batch& batch = overlay_.batches.back();
    batch.index_count += std::uint32_t(end - first);
    batch.Include(parts[i].low, parts[i].high);
  }
  return true;
}

void Brush::Stroke(std::span<const Point> edge, float width, bool closed) {
  width = std::max(width, 1.0f);
  // A width of 3 gives insets -0.5, 0.5, 2.5 and 3.5: two opaque pixels between two fades of one
  // pixel each. With a width below 1 the middle rings would cross.
  const Ring rings[] = {{-0.5f, 0}, {0.5f, 1}, {width - 0.5f, 1}, {width + 0.5f, 0}};
  Rings(edge, rings, closed);
}

}  // namespace pelvanto
