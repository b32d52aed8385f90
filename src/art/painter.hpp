#pragma once

#include <span>
#include <string>

#include "platform/render/bitmap.hpp"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name for it.

namespace pelvanto {

/// Paints smooth shapes and lettering for a texture. Pixels, from the top left.
class Painter {
 public:
  /// A transparent background's colour fills the pixels that stay empty, so that cut-outs get no dark fringe.
  Painter(int width, int height, Color background);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Rectangle(Vec2 corner, Vec2 size, Color color);
  void Gradient(Vec2 corner, Vec2 size, Color top, Color bottom);
  void Ellipse(Vec2 centre, Vec2 radii, Color color);
  void Polygon(std::initializer_list<Vec2> corners, Color color);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  /// Bold capitals `box.y` high, narrowed if they would be wider than `box.x`.
  void Text(const std::string& text, Vec2 centre, Vec2 box, Color color, bool italic = false);

  /// For whatever the operations above do not cover.
  cairo_t* context() const { return context_; }

  Bitmap Finish() const;

 private:
  void Use(Color color);

  cairo_t* context_;
  Color background_;
};

/// A square picture from the colour at each place, -1..1 both ways.
Bitmap PaintSquare(int side, const auto& color_at) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      bitmap.at(x, y) = Rgba::From(color_at((Vec2(x, y) + 0.5f) * (2.0f / float(side)) - 1.0f));
  }
  return bitmap;
}

}  // namespace pelvanto
