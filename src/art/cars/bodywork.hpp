#pragma once

#include "art/cars/car_design.hpp"

namespace pelvanto {

/// The pieces of a body's unwrapping. The nose is to the left. Pieces that come in pairs have the right one first.
enum class Panel { kFuselage, kPod, kCover, kAirbox, kFrontWing, kRearWing, kFrontPlate, kRearPlate, kFin, kSmall };
inline constexpr int kPanels = 10;

/// Where a piece lies in a livery, the same on every model: slice `index` of `count`, from the top.
UvRect PanelRect(Panel panel, int index = 0, int count = 1);
Panel PanelAt(const Vec2& uv);

/// The middle one has every piece of the near one, with its curves a third of the way from the far one's steps to the
/// near one's, for a car a few car lengths away: from there the near one's facets are smaller than a pixel or two. The
/// plain one is the far one with fewer steps still, every other station of its hulls and nothing thinner than a few
/// centimetres, for a car a few dozen pixels across: its outline, its colours, its wheels and its wings.
enum class Detail { kNear, kMiddle, kFar, kPlain };

/// All of a car that does not move, by material.
struct Bodywork {
  Detail detail;
  MeshData paint = {}, carbon = {}, metal = {}, halo = {}, glass = {};
  Vec3 exhaust{}, rain_light{};

  /// It has the near pieces.
  bool near() const { return detail == Detail::kNear || detail == Detail::kMiddle; }
  bool plain() const { return detail == Detail::kPlain; }
  /// It has the near pieces that only show close by, such as what lies behind the spokes.
  bool nearest() const { return detail == Detail::kNear; }
  int Steps(int near_steps, int far_steps) const {
    switch (detail) {
      case Detail::kNear: return near_steps;
      case Detail::kMiddle: return far_steps + (near_steps - far_steps + 2) / 3;
      case Detail::kFar: break;
      case Detail::kPlain: return far_steps == 1 ? 1 : std::max(2, far_steps * 2 / 3);
    }
    return far_steps;
  }
  /// Where a hull's sections lie: the plain one's at every other station, whatever the steps.
  std::vector<float> Places(const Hull& hull, int near_steps, int far_steps) const;
  void Paint(MeshData piece, Panel panel, int index = 0, int count = 1);
  /// Paints a piece of the right side and its twin, as pair `index` of `count` on that panel.
  void PaintPair(const MeshData& right, Panel panel, int index = 0, int count = 1);
};

/// The far and the plain ones have their wheels and their halo in `carbon`, and nothing else but `paint`.
Bodywork BuildBodywork(const CarDesign& design, Detail detail);

/// The opening that the driver sits in.
struct Well {
  float front, back, half_width, floor;
  float rounding;  ///< The share of its width that it loses at each end.

  float HalfWidthAt(float z) const;
};

/// The skin of a hull, with sections at `places`, and a dark well sunk into its top.
MeshData SkinWithWell(const Hull& hull, const Well& well, std::vector<float> places, int half_sides, Front front);

/// A plate that stands along the car at `x`, from an outline of (z, y).
MeshData SidePlate(const std::vector<Vec2>& outline, float x, float thickness, float radius);

void BuildSingleSeater(const CarDesign& design, Bodywork& car);
void AddWings(const CarDesign& design, Bodywork& car);
/// The height of its trailing edge, on the centre line.
float RearWingTop(const CarDesign& design);
void AddFittings(const CarDesign& design, Bodywork& car);
void BuildStockCar(const CarDesign& design, Bodywork& car);

}  // namespace pelvanto
