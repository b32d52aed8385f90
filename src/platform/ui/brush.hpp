#pragma once

#include <array>
#include <span>

#include "platform/render/overlay.hpp"
#include "platform/ui/atlas.hpp"

namespace pelvanto {

/// Writes shapes into an Overlay, and starts a new batch only when the texture or the clip changes.
class Brush {
 public:
  /// A point of a shape's edge, in pixels.
  struct Point {
    Vec2 position{};
    Rgba color{};
  };

  /// Shapes as a brush wrote them, to be written again while nothing that they came from has changed.
  class Painting {
    friend class Brush;
    struct Part {
      bool atlas = false;  // Its texture, which the part does not keep alive.
      TexturePtr texture;
      std::uint32_t first_index = 0;          // Of the painting's.
      Vec2 low{kInfinity}, high{-kInfinity};  // What its triangles span.
    };
    std::vector<Part> parts_;
    std::vector<Overlay::Corner> corners_;
    std::vector<std::uint32_t> indices_;  // From the first corner.
    const Atlas* atlas_ = nullptr;
    unsigned atlas_generation_ = 0;
  };

  Brush(Overlay& overlay, Atlas& atlas) : overlay_(overlay), atlas_(atlas) {
    overlay_.white = {atlas.texture().get(), atlas.white()};
  }

  Atlas& atlas() { return atlas_; }
  void SetClip(const Area& clip) { clip_ = Vec4(clip.min, clip.size()); }

  /// A convex polygon with hard edges.
  void Fan(const TexturePtr& texture, std::span<const Overlay::Corner> corners);
  /// A convex polygon, anticlockwise, with smooth edges.
  void Fill(std::span<const Point> edge);
  /// A smooth band, so many pixels wide, just inside an anticlockwise edge.
  void Stroke(std::span<const Point> edge, float width, bool closed);

  /// Runs `paint` and keeps what it writes in `painting`.
  template <class Paint>
  void Record(Painting& painting, const Paint& paint) {
    StartRecording(painting);
    paint();
    StopRecording();
  }
  /// Writes `painting` again as it was recorded, unless the atlas has forgotten its glyphs since; returns whether it
  /// did.
  bool Repeat(const Painting& painting);

 private:
  struct Ring {
    float inset;  // Pixels inside the edge.
    float opacity;
  };

  /// Returns the index of the next corner.
  std::uint32_t Begin(const TexturePtr& texture);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Copies of the edge, each joined to the next. Returns the index of the first corner.
  std::uint32_t Rings(std::span<const Point> edge, std::span<const Ring> rings, bool closed);
  void StartRecording(Painting& painting);
  void StopRecording();

  Overlay& overlay_;
  Atlas& atlas_;
  Vec4 clip_{};
  Painting* recording_ = nullptr;
  std::uint32_t recorded_corner_ = 0, recorded_index_ = 0;  // The first of each.
};

}  // namespace pelvanto
