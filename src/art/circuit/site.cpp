#include "art/circuit/site.hpp"

#include <numbers>

#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

constexpr float kClaimCell = 4, kClaimMargin = 1500;

}  // namespace

Batching BatchingOf(Finish finish, Scenery scenery) {
  using enum Finish;
  const bool plain = scenery == Scenery::kPlain;
  constexpr Batching kSmallThings{500, 800};
  switch (finish) {
    case kBushes: return {300, 400};
    case kFence: return kSmallThings;
    case kPlain:
    case kKerb:
    case kPaint:
      // Plainer, they are drawn about half as far, in squares small enough that all within 250 m of the eye still are.
      return plain ? Batching{250, 480} : kSmallThings;
    case kLawn:
    case kGravel:
    case kTarmac:
      // Plainer, the ground's bands stop short: beyond, the land under them looks the same, and hills hide most of
      // them.
      return plain ? Batching{350, 700} : Batching{700, kInfinity};
    case kTrees: return {600, 2400};
    case kTreeCrosses: {
      // So that a square is drawn wherever a card of it may be crossed: from any corner, with room for the cards that
      // stand out of it and for an eye well above or below them.
      constexpr float kSquare = 300, kLeeway = 40;
      return {kSquare, Material::kCrossedWithin + kLeeway + kSquare * std::numbers::sqrt2_v<float> / 2};
    }
    case kMassive:
    case kFacade: return {900, kInfinity};
    default: return {kInfinity, kInfinity};
  }
}

Site::Site(const CircuitLayout& layout, Scenery scenery)
    : layout(layout),
      scenery(scenery),
      track(layout.track),
      look(LookOf(layout.file)),
      landscape(layout, look),
      random(ScenerySeed(layout.file)),
      claims_origin_(OnMap(landscape.bounds().min) - kClaimMargin),
      claims_size_((OnMap(landscape.bounds().size()) + 2 * kClaimMargin) / kClaimCell),
      claims_(std::size_t(claims_size_.x) * claims_size_.y) {}

MeshData& Site::MeshFor(Finish finish, const Vec3& where) {
  const IVec2 square(glm::floor(OnMap(where - landscape.bounds().min) / BatchingOf(finish, scenery).square));
  return batches[{finish, square.x, square.y}];
}

Sculptor Site::Sculpt(Finish finish, const Pose& frame, float scale) {
  return Sculptor(MeshFor(finish, frame.position), Compose(frame.position, frame.rotation, Vec3(scale)));
}

Pose Site::Beside(float distance, Side side, float offset) const {
  return {track.Point(distance, Sign(side) * offset), LookRotation(track.At(distance).right * Sign(side))};
}

Pose Site::BehindWall(float distance, Side side, float behind) const {
  return Beside(distance, side, track.At(distance).wall[side] + behind);
}

template <class Visit>
void Site::ForEachCell(const Vec2& centre, float radius, Visit visit) const {
  const Vec2 middle = (centre - claims_origin_) / kClaimCell;
  const float reach = radius / kClaimCell + 0.5f;
  const IVec2 from = glm::max(IVec2(middle - reach), 0), to = glm::min(IVec2(middle + reach), claims_size_ - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      if (glm::distance(Vec2(x, y) + 0.5f, middle) <= reach) visit(std::size_t(y) * claims_size_.x + x);
    }
  }
}

bool Site::IsClaimed(const Vec2& centre, float radius) const {
  bool claimed = false;
  ForEachCell(centre, radius, [&](std::size_t cell) { claimed = claimed || claims_[cell]; });
  return claimed;
}

bool Site::IsFree(const Vec2& centre, float radius) const {
  return !IsClaimed(centre, radius) && !landscape.UnderWater(centre) && track.Locate(centre).beyond_wall > radius + 1;
}

void Site::Claim(const Vec2& centre, float radius) {
  ForEachCell(centre, radius, [&](std::size_t cell) { claims_[cell] = true; });
}

bool Site::TryClaim(const Vec2& centre, float radius) {
  if (!IsFree(centre, radius)) return false;
  Claim(centre, radius);
  return true;
}

void Sweep::Face(Finish finish, Vec2 from, Vec2 to, Color color, const UvRect& uv) const {
  const Vec3 low(0, from.y, from.x), high(0, to.y, to.x);
  for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
    const Pose &left = frames_[i], &right = frames_[i + 1];
    const Vec2 shift(float(i) * (uv.max.x - uv.min.x), 0);
    Sculptor(site_.MeshFor(finish, left.position))
        .Quad({Within(left, low), Within(left, high), Within(right, high), Within(right, low)}, color,
              {uv.min + shift, uv.max + shift});
  }
}

}  // namespace pelvanto
