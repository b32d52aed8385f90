/*
 * Makes a circuit's menu card: its length, flag and two outlines. CardOfCircuit reads and traces
 * the circuit once per scene name, FitOutline finds the angle at which the lap fills the picture
 * best, and PaintOutline draws that shape at either size.
 */
#include "art/menus/circuit_card.hpp"

#include <cairo.h>

#include "art/circuit/track.hpp"
#include "art/painter.hpp"
#include "art/svg.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

constexpr float kPictureAspect = 1.5f;
constexpr Color kStartLine = Color::Hex(0xF0443C);

/// The lap from above, centred on the origin and turned to lie along the picture, whose height is 1.
std::vector<Vec2> FitOutline(const Track& track) {
  constexpr int kStride = 2;
  constexpr int kTurnStep = 5;
  std::vector<Vec2> best;
  float best_scale = 0;
  // Half a turn is enough, as a further 180 degrees gives the same bounds.
  for (int degrees = -90; degrees < 90; degrees += kTurnStep) {
    Bounds bounds;
    std::vector<Vec2> points;
    const Quat turn = AngleAxis(float(degrees), kUp);
    for (int i = 0; i < track.count(); i += kStride) {
      const Vec3 point = turn * track[i].position;
      bounds.Include(point);
      // The picture's y runs downwards, hence the minus here and on the centre below.
      points.emplace_back(point.x, -point.z);
    }
    // The tighter side decides: a lap 900 m wide and 400 m deep gets 1.5 / 900, not 1 / 400.
    const float scale = std::min(kPictureAspect / bounds.size().x, 1 / bounds.size().z);
    if (scale <= best_scale) continue;
    for (Vec2& point : points) point = (point - Vec2(bounds.centre().x, -bounds.centre().z)) * scale;
    best = std::move(points);
    best_scale = scale;
  }
  return best;
}

Bitmap PaintOutline(const std::vector<Vec2>& outline, int height, float line) {
  const Vec2 size(float(height) * kPictureAspect, height);
  // The margin is 2.5 line widths on each side, enough for the halo's 1.3 and the start line's
  // reach of about 2.1. Both axes scale by the height, since the outline is in units of it.
  const auto at = [&](std::size_t i) { return size / 2.0f + outline[i] * (size.y - 5 * line); };
  Painter painter(int(size.x), height, kWhite.WithAlpha(0));
  cairo_t* context = painter.context();
  for (std::size_t i = 0; i < outline.size(); ++i) cairo_line_to(context, at(i).x, at(i).y);
  cairo_close_path(context);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(context, 1, 1, 1, 0.05);
  cairo_fill_preserve(context);
  // The wide, faint stroke goes first as a halo under the sharp one; preserving the path lets both
  // use it.
  for (const auto& [width, opacity] : {std::pair(2.6f, 0.12), std::pair(1.0f, 1.0)}) {
    cairo_set_line_width(context, line * width);
    cairo_set_source_rgba(context, 1, 1, 1, opacity);
    cairo_stroke_preserve(context);
  }
  // The path has been preserved until now and must not run on into the start line.
  cairo_new_path(context);

  // The lap's direction at the start comes from its first two points, so these must exist and
  // differ.
  const Vec2 along = glm::normalize(at(1) - at(0));
  const Vec2 across = Vec2(-along.y, along.x) * (2 * line);
  painter.Line(at(0) - across, at(0) + across, 1.2f * line, kStartLine);
  return painter.Finish();
}

}  // namespace

std::shared_ptr<const CircuitCard> CardOfCircuit(std::string_view scene_name) {
  return Resources::Cached<CircuitCard>("Cards/" + std::string(scene_name), [scene_name] {
    const CircuitFile file = ReadCircuit(CircuitPath(scene_name));
    const Track track = TraceTrack(file);
    const auto outline = [&, points = FitOutline(track)](int height, float line) {
      // The paint function holds its own copy of the points and needs neither the track nor the
      // file.
      return Texture::Painted(file.name + " outline", [=] { return PaintOutline(points, height, line); },
                              {.repeat = false});
    };
    return std::make_shared<CircuitCard>(
        CircuitCard{track.length / 1000, SvgTexture(file.flag, {192, 144}), outline(256, 7), outline(896, 13)});
  });
}

}  // namespace pelvanto
