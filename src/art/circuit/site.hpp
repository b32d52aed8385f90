#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "art/circuit/landscape.hpp"
#include "art/sculptor.hpp"
#include "platform/core/random.hpp"

namespace pelvanto {

/// What a piece of scenery is drawn with: one material each (circuit_materials.cpp).
enum class Finish {
  kPlain,     ///< Vertex colours alone, for small things that are only seen from near by.
  kMassive,   ///< The same, for what is seen from anywhere.
  kLuminous,  ///< The same, unlit.
  kLawn,
  kGravel,
  kTarmac,
  kKerb,
  kPaint,
  kFence,
  kTerrace,
  kGrandstand,
  kAdverts,
  kTitle,
  kFlag,
  kGarage,
  kFacade,
  kTrees,
  /// The second of a tree's two crossed cards, drawn only where it may still be crossed (Material::faces_eye).
  kTreeCrosses,
  kBushes,
  kChevrons,
  kLampBase,
  kLampsUnlit,
  kLampsLit,
  kLampGlow,
};
inline constexpr int kFinishes = int(Finish::kLampGlow) + 1;

/// Metres of road that one repeat of the asphalt covers, across and along.
inline constexpr Vec2 kAsphaltSize{8, 24};

/// A piece of scenery that moves.
struct MovingProp {
  enum class Motion { kSpin, kOrbit, kSwing, kStayLevel };

  Motion motion{};
  MeshData mesh{};
  Pose pose{};      ///< Within its parent. It spins about its own up axis.
  float speed = 0;  ///< Degrees a second; radians of phase for a swing.
  Vec3 pivot{};     ///< Of an orbit.
  std::vector<MovingProp> riders{};
};

/// A board that stands behind the wall and faces -z.
struct Signboard {
  Pose pose;
  int column = 0;  ///< Which distance it shows.
};

/// A circuit's scenery while it is being built: what is known, what has been made, and which ground is taken.
class Site {
 public:
  /// Meshes are merged by finish and by square of the map, so that a frame takes few draws and skips what is far away.
  using BatchKey = std::tuple<Finish, int, int>;

  explicit Site(const CircuitLayout& layout, Scenery scenery = Scenery::kFull);
  Site(const Site&) = delete;

  const CircuitLayout& layout;
  const Scenery scenery;
  const Track& track;
  const CircuitLook look;
  const Landscape landscape;
  Random random;

  std::map<BatchKey, MeshData> batches;
  MeshData road;
  MeshData grid_markings;
  std::vector<MovingProp> moving_props;
  std::vector<Signboard> distance_boards;
  std::vector<Pose> hoardings;
  std::vector<Vec3> crowds;
  std::vector<Vec3> floodlights;

  MeshData& MeshFor(Finish finish, const Vec3& where);
  Sculptor Sculpt(Finish finish, const Pose& frame, float scale = 1);

  /// A frame at road level, `behind` metres from the wall's face. Its z points away from the road.
  Pose BehindWall(float distance, Side side, float behind) const;
  /// The same, `offset` metres from the centreline.
  Pose Beside(float distance, Side side, float offset) const;

  /// The circle is clear of the road, of water and of everything claimed.
  bool IsFree(const Vec2& centre, float radius) const;
  bool IsClaimed(const Vec2& centre, float radius) const;
  void Claim(const Vec2& centre, float radius);
  /// Claims the circle if it is free.
  bool TryClaim(const Vec2& centre, float radius);

 private:
  template <class Visit>
  void ForEachCell(const Vec2& centre, float radius, Visit visit) const;

  Vec2 claims_origin_;
  IVec2 claims_size_;
  std::vector<bool> claims_;
};

/// How a finish is merged and culled, in metres.
struct Batching {
  float square;
  float seen_within;
};
Batching BatchingOf(Finish finish, Scenery scenery = Scenery::kFull);

/// Frames along one side of the road (see Site::Beside), from left to right for someone on it.
class Sweep {
 public:
  /// `place` gives the frame at a distance.
  template <class Place>
  Sweep(Site& site, Side side, float from, float to, float step, Place place) : site_(site) {
    const int steps = std::max(1, int(std::round((to - from) / step)));
    for (int i = 0; i <= steps; ++i) frames_.push_back(place(Lerp(from, to, float(i) / float(steps))));
    if (side == kRightSide) std::ranges::reverse(frames_);
  }

  /// A surface through two (outward, upward) points of each frame. Drawn upward it faces the road; outward, the sky.
  void Face(Finish finish, Vec2 from, Vec2 to, Color color, const UvRect& uv = {}) const;
  const std::vector<Pose>& frames() const { return frames_; }

 private:
  Site& site_;
  std::vector<Pose> frames_;
};

inline Vec3 Within(const Pose& frame, const Vec3& point) { return frame.position + frame.rotation * point; }

}  // namespace pelvanto
