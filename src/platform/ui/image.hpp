#pragma once

#include "platform/render/texture.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Fills its Rect with a picture or a plain colour. Every field may change at any time.
class Image : public Component {
 public:
  enum class Fill { kHorizontal, kVertical, kRadial };

  TexturePtr texture;
  Color color = kWhite;
  bool preserve_aspect = false;
  /// The share that is drawn, from the left, from the bottom or clockwise from the top.
  float fill_amount = 1;
  Fill fill = Fill::kHorizontal;
  /// Pointers stop here.
  bool blocks_pointers = false;
};

}  // namespace pelvanto
