#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.hpp"

namespace pelvanto {

/// Flat triangles drawn over the cameras' picture, in order, blended in sRGB. The interface fills it for each frame.
struct Overlay {
  struct Corner {
    Vec2 position{};  ///< Pixels from the bottom left of the screen.
    Vec2 uv{};
    Rgba color{};
  };

  struct Batch {
    TexturePtr texture;  ///< Null draws the plain colour.
    Vec4 clip{};         ///< x, y, width and height in pixels.
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    /// What its triangles' corners span, in pixels; whoever adds a triangle widens it.
    Vec2 low{kInfinity}, high{-kInfinity};

    void Include(const Vec2& low_corner, const Vec2& high_corner) {
      low = glm::min(low, low_corner);
      high = glm::max(high, high_corner);
    }
  };

  /// A texture of the batches and a point of it that is white. Triangles that sample it only there are plain.
  struct White {
    const Texture* texture = nullptr;
    Vec2 uv{};
  };

  std::vector<Corner> corners;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  White white;

  void Clear() {
    corners.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace pelvanto
