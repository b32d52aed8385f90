#include "art/circuit/pit_tower.hpp"

#include <numbers>

#include "art/circuit/buildings.hpp"
#include "art/circuit/circuit_textures.hpp"
#include "art/team_art.hpp"

namespace pelvanto {
namespace {

// A column of FacadeTexture is six bays by eight storeys; a bay is as wide as in the town.
constexpr float kFacadeBays = 6, kFacadeStoreys = 8, kBayWidth = 20 / kFacadeBays;
constexpr float kGround = 1;  // The tower's foot lies this deep, for the slope of the paddock.

constexpr Color kBoard = Color::Hex(0x141518), kAmber = Color::Hex(0xF2B33D), kRail = Color::Hex(0xA9BCC8);

/// `bays` across and `storeys` down a column of FacadeTexture.
UvRect Windows(Facade style, float bays, float storeys) {
  const float left = float(style) / kFacadeStyles;
  return {{left, 0},
          {left + std::clamp(bays, 1.0f, kFacadeBays) / (kFacadeBays * kFacadeStyles),
           std::min(storeys, kFacadeStoreys) / kFacadeStoreys}};
}

float BaysIn(float width) { return std::round(width / kBayWidth); }

struct Tower {
  Tower(PitTowerMeshes& meshes, const CircuitLook& look, Scenery scenery)
      : solid(meshes.solid), glass(meshes.glazing), look(look), full(scenery == Scenery::kFull) {}

  /// Round parts have fewer sides in the plainer scenery.
  int Sides(int sides) const { return full ? sides : sides * 2 / 3; }

  const Sculptor solid, glass;
  const CircuitLook& look;
  const bool full;
};

/// Panes all round the upright through the sculptor's origin, from `low` to `high` (radius, height), leaning out if
/// `high` reaches farther. The facets fall where a Lathe of as many sides puts them.
void GlassRing(const Sculptor& glass, Vec2 low, Vec2 high, int sides, Facade style) {
  const auto at = [&](const Vec2& point, int side) {
    const float angle = 2 * kPi * (float(side) + 0.5f) / float(sides);
    return Vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
  };
  const UvRect uv = Windows(style, BaysIn(2 * low.x * std::sin(kPi / float(sides))), (high.y - low.y) / kStoreyHeight);
  for (int side = 0; side < sides; ++side)
    glass.Quad({at(low, side), at(high, side), at(high, side + 1), at(low, side + 1)}, kWhite, uv);
}

/// Panes on the four sides of a block `plan` wide (x) and deep (z), standing on `base`, their tops `lean` farther out.
void GlassWalls(const Sculptor& glass, const Vec3& base, const Vec2& plan, float height, Facade style, float lean = 0) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float width = quarter % 2 ? plan.y : plan.x, depth = quarter % 2 ? plan.x : plan.y;
    const float x = width / 2, z = -depth / 2;
    glass.At(base, FromEuler(0, 90.0f * float(quarter), 0))
        .Quad({Vec3(-x, 0, z), Vec3(-x - lean, height, z - lean), Vec3(x + lean, height, z - lean), Vec3(x, 0, z)},
              kWhite, Windows(style, BaysIn(width), height / kStoreyHeight));
  }
}

/// The running order, on a board whose face stands on `at`'s origin and looks along -z: a header with the series'
/// three bars, then a row for each place with its number, the team's colour and the driver's name.
void TimingBoard(const Tower& tower, const Sculptor& at, const Vec2& size) {
  constexpr int kRows = 8;
  constexpr float kDepth = 0.7f, kMargin = 0.3f;
  constexpr float kProud = 0.1f;  // Enough to keep the lettering off the board's face from across the circuit.
  // How long each driver's name is, as a share of what the row leaves for it.
  constexpr float kNames[kRows] = {0.82f, 0.64f, 0.9f, 0.7f, 0.56f, 0.86f, 0.68f, 0.76f};
  at.Box({0, 0, kDepth / 2}, {size.x, size.y, kDepth}, kBoard);
  const float header = size.y * 0.17f, left = -size.x / 2 + kMargin, inner = size.x - 2 * kMargin;
  const float header_foot = size.y - kMargin - header;
  at.Panel({0, header_foot, -kProud}, {inner, header}, tower.look.accent);
  const float bar = header * 0.7f, slant = bar * 0.45f, foot = header_foot + header * 0.15f;
  for (int stroke = 0; stroke < 3; ++stroke) {
    const float x = left + header * (0.3f + 0.34f * float(stroke));
    at.Quad({Vec3(x, foot, -2 * kProud), Vec3(x + slant, foot + bar, -2 * kProud),
             Vec3(x + slant + bar * 0.22f, foot + bar, -2 * kProud), Vec3(x + bar * 0.22f, foot, -2 * kProud)},
            kWhite);
  }
  const float title = left + header * 1.4f, title_end = left + inner - header * 0.3f;
  at.Panel({(title + title_end) / 2, foot + bar * 0.3f, -2 * kProud}, {title_end - title, bar * 0.4f}, kWhite);

  const float pitch = (header_foot - kMargin) / kRows, digit = pitch * 0.62f;
  for (int row = 0; row < kRows; ++row) {
    const float y = kMargin + pitch * (float(kRows - 1 - row) + 0.2f);
    at.Panel({left + digit / 2, y, -kProud}, {digit, digit}, kWhite);
    at.Panel({left + digit * 1.5f, y, -kProud}, {digit * 0.3f, digit}, Color::Hex(kTeamColors[row].accent));
    const float name = (inner - digit * 2) * kNames[row];
    at.Panel({left + digit * 2 + name / 2, y, -kProud}, {name, digit}, kAmber);
  }
}

/// A roof on the sculptor's origin in the manner of the garages', `radius` to the eaves (to the corners with four
/// sides). A flat one has a parapet and a mast.
void Crown(const Tower& tower, const Sculptor& top, float radius, int sides) {
  const Color accent = tower.look.accent;
  switch (tower.look.roof) {
    case Roof::kGables:
      top.Lathe({}, {{radius, 0}, {radius, 0.4f}, {radius * 0.06f, radius * 0.34f}, {0, radius * 0.34f}}, sides,
                accent.Scaled(0.7f));
      break;
    case Roof::kVaults: {
      std::vector<Vec2> dome;
      for (int step = 0; step <= 4; ++step) {
        const float angle = kPi / 2 * float(step) / 4;
        dome.emplace_back(radius * std::cos(angle), radius * 0.38f * std::sin(angle));
      }
      top.Lathe({}, dome, sides, kChalk);
      top.Lathe({}, {{radius + 0.15f, -0.1f}, {radius + 0.15f, 0.5f}, {radius * 0.9f, 0.5f}}, sides, accent);
      break;
    }
    case Roof::kSails: {
      top.Lathe({}, {{radius, 0}, {radius, 0.6f}, {0, 0.6f}}, sides, kChalk);
      const float reach = std::min(radius * 0.8f, 5.0f);
      top.At({0, 0.5f, 0}, FromEuler(0, 45, 0))
          .Lathe({},
                 {{reach, 0},
                  {reach * 0.5f, reach * 0.35f},
                  {reach * 0.2f, reach * 0.95f},
                  {0.03f, reach * 1.8f},
                  {0, reach * 2.2f}},
                 4, kWhite);
      break;
    }
    case Roof::kFlat:
    case Roof::kOpen:
      top.Lathe({}, {{radius, 0}, {radius, 0.9f}, {radius - 0.35f, 0.9f}, {radius - 0.35f, 0.4f}, {0, 0.4f}}, sides,
                kChalk);
      if (tower.full)
        top.Beam({radius * 0.35f, 0.4f, radius * 0.35f}, {radius * 0.35f, 7, radius * 0.35f}, 0.22f, kSteel);
      break;
  }
}

/// A cab of sloping glass on a slim stem, over a lobby; the board hangs on the stem.
void BuildStemTower(const Tower& tower) {
  const int sides = tower.Sides(12);
  constexpr Vec2 kLobby{14, 9};
  constexpr float kLobbyRoof = kGround + 0.3f + 2 * kStoreyHeight, kStemTop = 26, kStemRadius = 2.6f;
  constexpr float kCabFloor = kStemTop + 0.6f, kCabTop = kCabFloor + 3.2f;
  const Sculptor& solid = tower.solid;
  solid.Box({}, {kLobby.x + 0.6f, kGround + 0.3f, kLobby.y + 0.6f}, kConcrete);
  GlassWalls(tower.glass, {0, kGround + 0.3f, 0}, kLobby, kLobbyRoof - kGround - 0.3f, Facade::kRibbon);
  solid.Box({0, kLobbyRoof, 0}, {kLobby.x + 1, 0.6f, kLobby.y + 1}, kChalk);
  solid.Box({0, kLobbyRoof + 0.6f, 0}, {kLobby.x + 1, 0.35f, kLobby.y + 1}, tower.look.accent);

  const Sculptor stem = solid.At({0, 0, 1.5f});
  stem.Lathe({0, kLobbyRoof, 0}, {{kStemRadius + 0.3f, 0}, {kStemRadius, kStemTop - 2.2f - kLobbyRoof}}, sides, kChalk);
  TimingBoard(tower, stem.At({0, 13, -kStemRadius - 0.6f}), {5.6f, 7});
  stem.Lathe({0, kStemTop - 2.2f, 0},
             {{kStemRadius, 0}, {6.6f, 2.2f}, {7.2f, 2.4f}, {7.2f, kCabFloor - kStemTop + 2.2f}}, sides, kChalk);
  GlassRing(tower.glass.At({0, kCabFloor, 1.5f}), {6.9f, 0}, {7.7f, kCabTop - kCabFloor}, sides, Facade::kDarkGlass);
  stem.Lathe({0, kCabTop, 0}, {{7.6f, 0}, {8, 0}, {8, 1}}, sides, tower.look.accent);
  Crown(tower, stem.At({0, kCabTop + 1, 0}), 8, sides);
}

/// Storeys that turn a little, one upon another, with race control behind leaning glass at the top; the board stands
/// on a pylon in front.
void BuildTurningTower(const Tower& tower) {
  constexpr int kStoreys = 6;
  constexpr float kPlan = 12, kSlab = 14, kStep = kStoreyHeight + 0.6f, kTurn = 7;
  const float top = kGround + 0.4f + kStoreys * kStep;
  tower.solid.Box({}, {kSlab, kGround + 0.4f, kSlab}, kConcrete);
  for (int storey = 0; storey < kStoreys; ++storey) {
    const bool control = storey == kStoreys - 1;
    const Vec3 foot(0, kGround + 0.4f + float(storey) * kStep, 0);
    const Quat turn = FromEuler(0, kTurn * float(storey), 0);
    GlassWalls(tower.glass.At(foot, turn), {}, {kPlan, kPlan}, kStoreyHeight,
               control ? Facade::kDarkGlass : Facade::kBlueGlass, control ? 0.6f : 0);
    if (!control) tower.solid.At(foot, turn).Box({0, kStoreyHeight, 0}, {kSlab, 0.6f, kSlab}, kChalk);
  }
  const Sculptor roof = tower.solid.At({0, top - 0.6f, 0}, FromEuler(0, kTurn * (kStoreys - 1), 0));
  roof.Box({}, {kSlab + 1.2f, 0.7f, kSlab + 1.2f}, tower.look.accent);
  Crown(tower, roof.At({0, 0.7f, 0}), (kSlab + 1.2f) * std::numbers::sqrt2_v<float> / 2, 4);

  const Sculptor pylon = tower.solid.At({-7.5f, 0, -8.5f});
  pylon.Box({}, {3.2f, top + 2, 1.2f}, kCharcoal);
  pylon.Box({0, top + 2, 0}, {3.6f, 0.5f, 1.6f}, tower.look.accent);
  TimingBoard(tower, pylon.At({0, top - 7.5f, -0.7f}), {5.4f, 8.5f});
}

/// A drum of glass ringed by balconies, with a service core behind and the board on the roof.
void BuildDrum(const Tower& tower) {
  const int sides = tower.Sides(12);
  constexpr float kRadius = 6.5f, kReach = 1.7f, kFoot = kGround + 0.3f;
  constexpr float kRoof = kFoot + kFacadeStoreys * kStoreyHeight;
  const Sculptor& solid = tower.solid;
  solid.Lathe({}, {{kRadius + 0.5f, 0}, {kRadius + 0.5f, kFoot}, {kRadius, kFoot}}, sides, kConcrete);
  GlassRing(tower.glass.At({0, kFoot, 0}), {kRadius, 0}, {kRadius, kRoof - kFoot}, sides, Facade::kBlueGlass);
  for (int storey = 2; storey < kFacadeStoreys; storey += 2) {
    const float floor = kFoot + float(storey) * kStoreyHeight;
    solid.Lathe({0, floor - 0.45f, 0},
                {{kRadius, 0}, {kRadius + kReach, 0}, {kRadius + kReach, 0.45f}, {kRadius, 0.45f}}, sides,
                storey == 4 ? tower.look.accent : kChalk);
    if (tower.full)
      solid.Lathe({0, floor, 0}, {{kRadius + kReach - 0.1f, 0}, {kRadius + kReach - 0.1f, 1.05f}}, sides, kRail);
  }
  solid.Box({0, 0, kRadius}, {4.6f, kRoof + 3.5f, 4.4f}, kConcrete);
  solid.Lathe({0, kRoof, 0}, {{kRadius, 0}, {kRadius + 0.6f, 0}, {kRadius + 0.6f, 1.1f}}, sides, tower.look.accent);
  const Sculptor roof = solid.At({0, kRoof + 1.1f, 0});
  Crown(tower, roof, kRadius + 0.6f, sides);
  // High enough to clear any of the crowns.
  constexpr float kBoardFoot = 2.2f;
  const Sculptor board = roof.At({0, kBoardFoot, -kRadius + 1.6f});
  for (const float x : {-3.0f, 3.0f}) board.Beam({x, -kBoardFoot, 0.35f}, {x, 0.2f, 0.35f}, 0.3f, kSteel);
  TimingBoard(tower, board, {9, 4.6f});
}

/// A fin in the circuit's colour, with two control rooms of leaning glass through it and the board on its edge.
void BuildFin(const Tower& tower) {
  constexpr float kHeight = 42, kFinDepth = 14, kFinTaper = 0.3f, kFinBack = 2;
  const Sculptor& solid = tower.solid;
  solid.Box({0, 0, kFinBack}, {5, kHeight, kFinDepth}, tower.look.accent, {0.6f, kFinTaper});
  const auto edge_at = [&](float height) {
    return kFinBack - kFinDepth / 2 * (1 - (1 - kFinTaper) * height / kHeight);
  };
  solid.Beam({0, 0, edge_at(0)}, {0, kHeight, edge_at(kHeight)}, 0.7f, kChalk);
  solid.Box({0, 0, 1}, {11, kGround + 0.3f, 13}, kConcrete);
  GlassWalls(tower.glass, {0, kGround + 0.3f, 1}, {10, 12}, kStoreyHeight, Facade::kRibbon);
  solid.Box({0, kGround + 0.3f + kStoreyHeight, 1}, {11, 0.6f, 13}, kChalk);
  for (const float floor : {16.0f, 23.5f}) {
    solid.Box({0, floor, 0}, {12, 0.7f, 15}, kChalk);
    GlassWalls(tower.glass, {0, floor + 0.7f, 0}, {11, 14}, kStoreyHeight, Facade::kDarkGlass, 0.5f);
    solid.Box({0, floor + 0.7f + kStoreyHeight, 0}, {13.4f, 0.6f, 16.4f}, kChalk);
    solid.Box({0, floor + 1.3f + kStoreyHeight, 0}, {13.4f, 0.3f, 16.4f}, kCharcoal);
  }
  // The leading edge, where the board hangs, slopes back as it rises.
  constexpr float kBoardFoot = 30;
  TimingBoard(tower, solid.At({0, kBoardFoot, edge_at(kBoardFoot + 1) - 0.6f}), {6.4f, 7});
  if (tower.full) solid.Beam({0, kHeight, kFinBack}, {0, kHeight + 7, kFinBack}, 0.25f, kSteel);
}

}  // namespace

PitTowerMeshes PitTowerMesh(int variant, const CircuitLook& look, Scenery scenery) {
  PitTowerMeshes meshes;
  const Tower tower(meshes, look, scenery);
  switch (variant) {
    case 0: BuildStemTower(tower); break;
    case 1: BuildTurningTower(tower); break;
    case 2: BuildDrum(tower); break;
    default: BuildFin(tower);
  }
  return meshes;
}

}  // namespace pelvanto
