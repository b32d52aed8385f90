#pragma once

#include <optional>

#include "platform/render/texture.hpp"
#include "platform/ui/brush.hpp"
#include "platform/ui/element.hpp"

namespace pelvanto {

/// Fills its Rect with a picture or a plain colour. Every field may change at any time.
class Image : public Element {
 public:
  enum class Fill { kHorizontal, kVertical, kRadial };

  TexturePtr texture;
  Color color = kWhite;
  bool preserve_aspect = false;
  /// The part of the texture that is shown; `min` is its top left corner.
  Area uv{{0, 0}, {1, 1}};
  /// The share that is drawn, from the left, from the bottom or clockwise from the top. A plain colour that is filled
  /// radially is a disc, or with an outline a ring.
  float fill_amount = 1;
  Fill fill = Fill::kHorizontal;
  /// Pointers stop here.
  bool blocks_pointers = false;

  /// Makes it a gradient from `color` to this, rightwards or downwards.
  std::optional<Color> fade_to;
  bool fades_down = false;

  // The shape of a plain colour.

  float corner_radius = 0;
  /// How far the top edge lies to the right of the bottom edge, for each unit of height.
  float slant = 0;
  /// Above 0, only a band this wide inside the edge is drawn.
  float outline = 0;

 private:
  /// All that its shapes follow from, but for the atlas.
  struct Look {
    const Texture* texture = nullptr;
    IVec2 texture_size{};
    Color color, fade_to;
    bool preserve_aspect = false, fades_down = false;
    Area uv;
    float fill_amount = 0;
    Fill fill = Fill::kHorizontal;
    float corner_radius = 0, slant = 0, outline = 0;
    Placement placement;
    Color wash;
    float alpha = 0;
    friend bool operator==(const Look&, const Look&) = default;
  };

  void Paint(Brush& brush, const Surroundings& surroundings) const override;
  bool StopsPointers() const override { return blocks_pointers; }
  Look LookIn(const Surroundings& surroundings) const;

  // What it was last painted from, and how.
  mutable std::optional<Look> painted_as_;
  mutable Brush::Painting painting_;
};

}  // namespace pelvanto
