#pragma once

#include "platform/render/overlay.hpp"

namespace pelvanto::gl {

/// Puts an overlay into fewer batches that make the same picture. A table with an icon in each row changes texture
/// twice a row; here the icons wait until something is to be drawn over them, and then go by texture. Large plain
/// shapes, such as the panels under text, become runs of their own, which need no texture lookups.
class OverlayOrder {
 public:
  struct Run {
    const Overlay::Batch* like;  ///< Has its texture and clip.
    std::uint32_t first_index, index_count;
    bool plain = false;  ///< Its triangles only sample white, so it is drawn without the texture.
  };

  void Arrange(const Overlay& overlay);

  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;

 private:
  struct Box {
    Vec2 min{kInfinity}, max{-kInfinity};
    bool Touches(const Box& other) const {
      return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
  };
  struct Icon {
    const Overlay::Batch* batch;
    Box box;
  };

  /// Of the triangle whose indices begin there.
  Box BoxOf(std::uint32_t first_index) const;
  const Overlay::Corner& CornerOf(std::uint32_t index) const { return overlay_->corners[overlay_->indices[index]]; }
  bool CoversAnIcon(const Overlay::Batch& batch, const Box& box);
  void Append(const Overlay::Batch& batch);
  void Append(const Overlay::Batch& batch, std::uint32_t first_index, std::uint32_t count, bool plain);
  /// Of a triangle of a batch that has the white patch's texture.
  bool IsPlain(std::uint32_t first_index) const;
  float AreaOf(std::uint32_t first_index) const;
  void AppendIcons();

  const Overlay* overlay_ = nullptr;
  std::vector<Icon> waiting_;
  std::vector<const Box*> near_;  // Of the icons waiting, those that a batch's box touches.
};

}  // namespace pelvanto::gl
