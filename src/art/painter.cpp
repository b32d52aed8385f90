/*
 * Draws antialiased shapes and text with cairo, and converts the result to a Bitmap. The painter
 * owns one context, which in turn keeps the image surface alive. Operations paint over one another
 * in call order and leave the current path empty, which the next one relies on. Finish only reads
 * the surface, so painting may go on after it.
 */
#include "art/painter.hpp"

#include <stdexcept>

#include <cairo-ft.h>
#include <cairo.h>

#include "platform/core/assets.hpp"

namespace pelvanto {
namespace {

// Kept for the life of the process, as cairo's glyph cache may use the face at any time.
cairo_font_face_t* LoadFont(std::string_view asset) {
  static FT_Library library = nullptr;
  FT_Face face = nullptr;
  // Both calls return non-zero on failure. The library is started once and shared by the fonts.
  if ((!library && FT_Init_FreeType(&library)) || FT_New_Face(library, AssetPath(asset).c_str(), 0, &face)) {
    throw std::runtime_error("cannot read " + AssetPath(asset).string());
  }
  return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

cairo_font_face_t* Font(bool italic) {
  // Both fonts load at the first lettering. If one cannot be read, the exception leaves the array
  // uninitialised and the next call tries again.
  static cairo_font_face_t* const fonts[] = {LoadFont("fonts/RobotoCondensed-Bold.ttf"),
                                             LoadFont("fonts/RobotoCondensed-BoldItalic.ttf")};
  return fonts[italic];
}

}  // namespace

Painter::Painter(int width, int height, Color background) : background_(background) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_ = cairo_create(surface);
  // The context holds its own reference, so this only gives up ours; destroying the context later
  // frees the surface too.
  cairo_surface_destroy(surface);
  Use(background);
  cairo_paint(context_);
}

Painter::~Painter() { cairo_destroy(context_); }

void Painter::Use(Color color) { cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a); }

void Painter::Rectangle(Vec2 corner, Vec2 size, Color color) {
  Use(color);
  cairo_rectangle(context_, corner.x, corner.y, size.x, size.y);
  cairo_fill(context_);
}

void Painter::Gradient(Vec2 corner, Vec2 size, Color top, Color bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, corner.y, 0, corner.y + size.y);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(context_, pattern);
  cairo_pattern_destroy(pattern);
  cairo_rectangle(context_, corner.x, corner.y, size.x, size.y);
  cairo_fill(context_);
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, Color color) {
  Use(color);
  cairo_save(context_);
  cairo_translate(context_, centre.x, centre.y);
  // Neither radius may be 0: cairo rejects such a scale, and the context then stays in error and
  // draws nothing more.
  cairo_scale(context_, radii.x, radii.y);
  cairo_arc(context_, 0, 0, 1, 0, 2 * kPi);
  // The path keeps its shape when the transform is undone, as cairo stores it already transformed.
  cairo_restore(context_);
  cairo_fill(context_);
}

void Painter::Polygon(std::initializer_list<Vec2> corners, Color color) {
  Use(color);
  // With no current point, the first line_to acts as a move_to. A path left over from use of
  // context() would be joined to the polygon.
  for (const Vec2& corner : corners) cairo_line_to(context_, corner.x, corner.y);
  cairo_fill(context_);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  Use(color);
  cairo_set_line_width(context_, width);
  cairo_move_to(context_, from.x, from.y);
  cairo_line_to(context_, to.x, to.y);
  cairo_stroke(context_);
}

void Painter::Text(const std::string& text, Vec2 centre, Vec2 box, Color color, bool italic) {
  constexpr float kCapitalHeight = 0.71f;
  Use(color);
  cairo_save(context_);
  cairo_set_font_face(context_, Font(italic));
  // Capitals take 0.71 of the font size, so a box 71 high needs size 100.
  cairo_set_font_size(context_, box.y / kCapitalHeight);
  cairo_text_extents_t extents;
  cairo_text_extents(context_, text.c_str(), &extents);
  cairo_translate(context_, centre.x, centre.y);
  // Squeezes across only, about the centre: text 400 wide in a box of 300 is scaled by 0.75 and
  // keeps its height.
  if (extents.width > box.x) cairo_scale(context_, box.x / extents.width, 1);
  // The bearing is the gap between the pen and the first ink, so taking it off centres the ink
  // itself. The baseline is half a box below the centre, which centres capitals vertically.
  cairo_move_to(context_, -extents.width / 2 - extents.x_bearing, box.y / 2);
  cairo_text_path(context_, text.c_str());
  cairo_fill(context_);
  cairo_restore(context_);
}

Bitmap Painter::Finish() const {
  cairo_surface_t* surface = cairo_get_target(context_);
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                Rgba::From(background_.WithAlpha(0)));
  // Four-byte pixels leave no padding between rows.
  const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  for (Rgba& pixel : bitmap.pixels) {
    const std::uint32_t premultiplied = *source++, alpha = premultiplied >> 24;
    // Cairo stores colours already multiplied by alpha, and this divides it out again: 64 at an
    // alpha of 128 becomes 127. It must not be called at an alpha of 0.
    const auto channel = [&](int shift) { return std::uint8_t((premultiplied >> shift & 0xFF) * 255 / alpha); };
    if (alpha > 0) pixel = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
  }
  return bitmap;
}

}  // namespace pelvanto
