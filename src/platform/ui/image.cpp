/*
 * Turns an image's fields and surroundings into polygons for the brush. Image::Paint compares a
 * snapshot of what the shapes depend on with the previous one and repeats the stored painting when
 * they match; otherwise a short-lived Figure paints anew. Its constructor settles the colours and
 * the box, then Paint picks one route: quad, shape, arc or wedge. Shapes and arcs gather their
 * outline in edge_, which is never emptied, so one Figure paints once.
 */
#include "platform/ui/image.hpp"

#include "platform/ui/brush.hpp"

namespace pelvanto {
namespace {

constexpr int kMostCornerSteps = 16;

// Alpha is not premultiplied: 0.5 over 0.5 gives 0.75, with the colour two thirds of the way from
// bottom to top. When both are transparent there is nothing to divide by, hence the early return.
Color Over(const Color& top, const Color& bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  if (alpha <= 0) return bottom;
  return Lerp(bottom, top, top.a / alpha).WithAlpha(alpha);
}

/// One image on its way to the brush.
class Figure {
 public:
  Figure(const Image& image, const Surroundings& surroundings, Brush& brush)
      : image_(image), brush_(brush), placement_(surroundings.placement), box_(placement_.box) {
    // The wash goes on first, so that the surrounding alpha thins it together with the image's own
    // colour.
    const auto shade = [&](const Color& own) {
      const Color washed = Over(surroundings.wash, own);
      return washed.WithAlpha(washed.a * surroundings.alpha);
    };
    from_ = shade(image.color);
    to_ = shade(image.fade_to.value_or(image.color));
    if (image.texture && image.preserve_aspect) KeepAspect();
  }

  void Paint() {
    // Share() divides by the size of the box, so an empty one has to stop here.
    if (std::max(from_.a, to_.a) <= 0 || box_.size().x <= 0 || box_.size().y <= 0) return;
    const float share = Clamp01(image_.fill_amount);
    if (image_.fill == Image::Fill::kRadial) return image_.texture ? PaintWedge(share) : PaintArc(share);

    Area shown = box_;
    const int axis = image_.fill == Image::Fill::kHorizontal ? 0 : 1;
    // Only the drawn area shrinks. Colours and texture positions still follow box_, so a picture
    // filled to 0.25 shows its left quarter instead of being squeezed into it.
    shown.max[axis] = Lerp(box_.min[axis], box_.max[axis], share);
    const bool square = image_.corner_radius <= 0 && image_.slant == 0 && image_.outline <= 0 && placement_.upright();
    image_.texture || square ? PaintQuad(shown) : PaintShape(shown);
  }

 private:
  // A 200 by 100 picture in a 100 by 100 box is scaled by min(0.5, 1) and ends up 100 by 50 around
  // the same centre. The size of uv is taken without its sign, since a mirrored picture has a
  // negative one.
  void KeepAspect() {
    const Vec2 picture = Vec2(image_.texture->size()) * glm::abs(image_.uv.size());
    if (picture.x <= 0 || picture.y <= 0) return;
    const Vec2 half = picture * std::min(box_.size().x / picture.x, box_.size().y / picture.y) * 0.5f;
    box_ = {box_.centre() - half, box_.centre() + half};
  }

  /// 0..1 from the top left.
  Vec2 Share(const Vec2& point) const { return Vec2(point.x - box_.min.x, box_.max.y - point.y) / box_.size(); }
  // fades_down is the index: false reads the share along x, true the one along y.
  Rgba ColorAt(const Vec2& point) const { return Rgba::From(Lerp(from_, to_, Share(point)[image_.fades_down])); }
  float pixels_per_unit() const { return glm::length(placement_.x_axis); }
  // Grows with the square root of the radius in pixels: 16 gives 6 steps, 100 gives 15, and 200
  // would give 21 but is held to 16, the most that edge_ has room for.
  int CornerSteps(float radius) const {
    return std::clamp(int(std::sqrt(radius * pixels_per_unit()) * 1.5f), 1, kMostCornerSteps);
  }

  Overlay::Corner CornerAt(const Vec2& point) const {
    const Vec2 uv = image_.texture ? image_.uv.min + image_.uv.size() * Share(point) : brush_.atlas().white();
    return {placement_.ToScreen(point), uv, ColorAt(point)};
  }

  /// Moves the sides of an upright area onto whole pixels, keeping a thin line at least one pixel thick.
  Area Snapped(const Area& area) const {
    // A mirrored or turned area is left alone, because its low and high corners would no longer be
    // the smaller and larger ones on screen.
    if (!placement_.upright() || placement_.x_axis.x <= 0 || placement_.y_axis.y <= 0) return area;
    const Vec2 low = glm::round(placement_.ToScreen(area.min));
    const Vec2 high = glm::max(glm::round(placement_.ToScreen(area.max)), low + 1.0f);
    return {placement_.FromScreen(low), placement_.FromScreen(high)};
  }

  void PaintQuad(Area area) {
    if (!image_.texture) area = Snapped(area);
    const Overlay::Corner corners[] = {CornerAt(area.min), CornerAt({area.max.x, area.min.y}), CornerAt(area.max),
                                       CornerAt({area.min.x, area.max.y})};
    brush_.Fan(image_.texture ? image_.texture : brush_.atlas().texture(), corners);
  }

  void PaintShape(Area area) {
    area = Snapped(area);
    // The body gives up the width that the slant needs. At 100 by 20 with a slant of 0.5 it is 90
    // wide; its top then moves 5 right and its bottom 5 left, which fills the 100 again.
    const float lean = std::abs(image_.slant) * area.size().y;
    const Vec2 half = Vec2(std::max(area.size().x - lean, 0.0f), area.size().y) * 0.5f;
    const float radius = std::min({image_.corner_radius, half.x, half.y});
    const int steps = radius > 0 ? CornerSteps(radius) : 0;
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      for (int step = 0; step <= steps; ++step) {
        // Runs counterclockwise from the right. With square corners steps is 0 and each quadrant
        // adds one point; the max keeps that from being 0 / 0.
        const float angle = (float(quadrant) + float(step) / float(std::max(steps, 1))) * kPi / 2;
        Vec2 point = quadrants[quadrant] * (half - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius;
        point.x += point.y * image_.slant;
        AddToEdge(area.centre() + point);
      }
    }
    image_.outline > 0 ? brush_.Stroke(edge(), image_.outline * pixels_per_unit(), true) : brush_.Fill(edge());
  }

  void PaintArc(float share) {
    const Vec2 radii = box_.size() * 0.5f;
    // At least 1, since Image::Paint turns away a fill of 0, and at most 64, which makes 65
    // points. Angles run clockwise from the top, so counting down gives the same counterclockwise
    // order as PaintShape.
    const int steps = int(std::ceil(share * 4 * kMostCornerSteps));
    for (int step = steps; step >= 0; --step) {
      const float angle = 2 * kPi * share * float(step) / float(steps);
      AddToEdge(box_.centre() + radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    // Without an outline the band is as wide as the radius and closes the middle to a disc.
    brush_.Stroke(edge(), (image_.outline > 0 ? image_.outline : radii.x) * pixels_per_unit(), false);
  }

  void PaintWedge(float share) {
    const auto rim = [this](float turn) {
      const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
      // Dividing by the larger part pushes the direction out from the circle to the border of the
      // box: an eighth of a turn lands exactly on the top right corner.
      return CornerAt(box_.centre() +
                      box_.size() * 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::array<Overlay::Corner, 7> corners = {CornerAt(box_.centre()), rim(0)};
    std::size_t count = 2;
    // Adds the box corners that the sweep has passed, at 1/8, 3/8, 5/8 and 7/8 of a turn. With the
    // centre, the start and the end that makes 7 at most; a share of 0.5 uses 5.
    for (float turn = 0.125f; turn < share; turn += 0.25f) corners[count++] = rim(turn);
    corners[count++] = rim(share);
    brush_.Fan(image_.texture, std::span(corners).first(count));
  }

  void AddToEdge(const Vec2& point) {
    constexpr float kSamePoint = 0.05f;  // Pixels.
    const Vec2 position = placement_.ToScreen(point);
    // Where the radius is half the width or height, one quadrant ends on the spot where the next
    // begins.
    if (edge_size_ > 0 && glm::distance(position, edge_[edge_size_ - 1].position) < kSamePoint) return;
    edge_[edge_size_++] = {position, ColorAt(point)};
  }
  std::span<const Brush::Point> edge() const { return std::span(edge_).first(edge_size_); }

  const Image& image_;
  Brush& brush_;
  const Placement& placement_;
  Area box_;
  Color from_, to_;
  std::array<Brush::Point, 4 * (kMostCornerSteps + 1)> edge_;
  std::size_t edge_size_ = 0;
};

}  // namespace

// Any new field that alters the drawing must be added here and to Look, or the old painting would
// be repeated after it changes. The texture's size matters only to KeepAspect, so it is left at
// zero otherwise.
Image::Look Image::LookIn(const Surroundings& surroundings) const {
  const bool sized = texture && preserve_aspect;
  return {.texture = texture.get(),
          .texture_size = sized ? texture->size() : IVec2(),
          .color = color,
          .fade_to = fade_to.value_or(color),
          .preserve_aspect = preserve_aspect,
          .fades_down = fades_down,
          .uv = uv,
          .fill_amount = fill_amount,
          .fill = fill,
          .corner_radius = corner_radius,
          .slant = slant,
          .outline = outline,
          .placement = surroundings.placement,
          .wash = surroundings.wash,
          .alpha = surroundings.alpha};
}

// A rounded panel takes many points, and most images stay as they are from one frame to the next.
void Image::Paint(Brush& brush, const Surroundings& surroundings) const {
  if (fill_amount <= 0) return;
  const Look look = LookIn(surroundings);
  if (painted_as_ == look && brush.Repeat(painting_)) return;
  painted_as_ = look;
  brush.Record(painting_, [&] { Figure(*this, surroundings, brush).Paint(); });
}

}  // namespace pelvanto
