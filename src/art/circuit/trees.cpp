/*
 * Paints a sheet of tree pictures, one square cell to a kind, and scatters over the landscape the
 * cards that show those cells. Painting and planting both call KindsOf, and a card finds its cell
 * by its kind's place in that list, so the two must keep to the same order. Planting walks the map
 * or the track, drops points that are taken or out of range, and adds the rest to the site's
 * meshes. It draws on the site's own random numbers, so one draw more or less changes the planting
 * after it.
 */
#include "art/circuit/trees.hpp"

#include "art/painter.hpp"

namespace pelvanto {
namespace {

constexpr int kCell = 384;  // Pixels to a tree.

struct Species {
  float height;  // Metres.
  float width;   // As a share of the height.
  std::uint32_t shade, light, bark;
  float crown_base;  // As a share of the height.
};

// In the order of TreeKind.
constexpr Species kSpecies[] = {
    {21, 0.46f, 0x14301F, 0x4A7A3C, 0x3E2E22, 0.08f}, {16, 0.92f, 0x1E3F1B, 0x7FAE45, 0x4A3A2C, 0.14f},
    {14, 0.70f, 0x1C3A1A, 0x6C963C, 0x8A7458, 0.6f},  {7, 1.00f, 0x36462A, 0x94A468, 0x55463A, 0.1f},
    {17, 0.24f, 0x152E1B, 0x4C7238, 0x3E2E22, 0.03f}, {11, 0.98f, 0xB46A8A, 0xFFDCE8, 0x3C2C28, 0.2f},
    {15, 0.86f, 0x7A2614, 0xF08A2E, 0x443428, 0.16f}, {19, 0.72f, 0x34503C, 0x98B084, 0x8E8470, 0.26f},
};

// Gives the order of the cells on the sheet. Sorting has to come first, since std::unique drops
// only equal neighbours: palm, conifer, palm would otherwise keep both palms.
std::vector<TreeKind> KindsOf(const CircuitLook& look) {
  std::vector<TreeKind> kinds = look.trees;
  kinds.push_back(TreeKind::kScrub);  // For the bushes.
  std::ranges::sort(kinds);
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  return kinds;
}

/// Paints one tree in its square. Points are shares of its height from the foot of its trunk.
class TreePainter {
 public:
  // The random numbers start from the kind, so a kind looks the same whatever else is on the
  // sheet.
  TreePainter(Painter& painter, TreeKind kind)
      : painter_(painter), kind_(kind), species_(kSpecies[int(kind)]), random_(int(kind)) {}

  void Paint() {
    switch (kind_) {
      case TreeKind::kConifer: return PaintConifer();
      case TreeKind::kPalm: return PaintPalm();
      default: return PaintCrown();
    }
  }

 private:
  Vec2 Pixel(Vec2 point) const { return Vec2(0.5f + point.x, 1 - point.y) * float(kCell); }
  Color Leaf(float light) {
    return Lerp(Color::Hex(species_.shade), Color::Hex(species_.light), light + random_.Range(-0.13f, 0.13f));
  }
  void Stroke(Vec2 from, Vec2 to, float width, Color color) {
    painter_.Line(Pixel(from), Pixel(to), width * kCell, color);
  }
  // The square root spreads the points evenly by area: a value of 0.25 gives radius 0.5, which
  // encloses a quarter of the disc. Without it they would crowd the middle.
  Vec2 InDisc() {
    const float angle = random_.Range(0, 2 * kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random_.Value());
  }

  void PaintConifer() {
    Stroke({0, 0}, {0, 0.8f}, 0.022f, Color::Hex(species_.bark));
    painter_.Polygon({Pixel({-0.15f, 0.12f}), Pixel({0, 0.98f}), Pixel({0.15f, 0.12f})}, Leaf(0));
    for (float height = 0.16f; height < 0.98f; height += 0.004f) {
      // The reach shrinks to three quarters over each thirteenth of the height and then springs
      // back, which makes the tiers. At height 0.5 the tier is 0.875, and a width of 0.46 gives a
      // reach of 0.51 * 0.46 * 0.56 * 0.875, about 0.115.
      const float tier = 0.75f + 0.25f * Repeat(-height * 13, 1), spread = random_.Range(-1, 1);
      const float reach = (1.01f - height) * species_.width * 0.56f * tier;
      for (const float side : {spread, spread < 0 ? 1.0f : -1.0f}) {
        for (float along = 0.15f; along <= 1; along += 0.14f) {
          const Vec2 twig(side * reach * along, height - reach * along * 0.3f);
          Stroke(twig, twig + Vec2(side * 0.014f, -random_.Range(0.012f, 0.03f)), 0.011f,
                 Leaf(0.05f + 0.55f * along + 0.25f * height));
        }
      }
    }
  }

  void PaintPalm() {
    const Vec2 heart(0.02f, 0.74f);
    for (float t = 0; t < 1; t += 0.03f) {
      const auto trunk = [&](float at) { return Vec2(heart.x * at * at, heart.y * at); };
      Stroke(trunk(t), trunk(t + 0.035f), 0.036f - 0.012f * t,
             Color::Hex(species_.bark).Scaled(random_.Range(0.75f, 1.05f)));
    }
    // Fronds go from drooping and dark to nearly upright and bright, so the lit ones are painted
    // over those in shade.
    for (int frond = 0; frond < 26; ++frond) {
      const float lift = float(frond) / 25, angle = Lerp(-0.5f, 1.45f, lift), side = frond % 2 ? 1 : -1;
      const Vec2 heading = Vec2(side * std::cos(angle), std::sin(angle)) * random_.Range(0.25f, 0.31f);
      const auto rib = [&](float t) { return heart + heading * t - Vec2(0, 0.1f * t * t); };
      for (float t = 0.05f; t < 1; t += 0.045f) {
        const Color color = Leaf(0.15f + 0.5f * lift + 0.25f * t);
        const float blade = 0.05f * std::sin((0.15f + 0.8f * t) * kPi);
        Stroke(rib(t), rib(t + 0.05f), 0.011f, color);
        for (const float lean : {-0.3f, 0.7f}) Stroke(rib(t), rib(t) + Vec2(side * lean, -0.9f) * blade, 0.008f, color);
      }
    }
  }

  /// Clumps of leaves, each lit from above, within an oval.
  void PaintCrown() {
    const bool airy = kind_ == TreeKind::kGum;
    const float clump = std::min(0.12f, species_.width * 0.24f) * (airy ? 0.75f : 1);
    const Vec2 middle(0, (species_.crown_base + 0.98f) / 2);
    // Taking off the clump's radius keeps the leaves at the rim of the oval inside the cell. The
    // further 0.015 is 5.76 pixels, enough for half of a 9-pixel leaf. With a width of 0.92 the
    // sideways radius is 0.46 - 0.12 - 0.015 = 0.325.
    const Vec2 radii = Vec2(species_.width / 2, 0.98f - middle.y) - clump - 0.015f;
    std::vector<Vec2> clumps(airy ? 24 : kind_ == TreeKind::kCypress ? 70 : 52);
    for (Vec2& place : clumps) place = InDisc();
    // Outermost first: inner clumps are then painted over outer ones, and the branches below,
    // which take the first ten clumps, reach out to the rim.
    std::ranges::sort(clumps, {}, [](const Vec2& place) { return -glm::length(place); });

    const Vec2 fork(0, species_.crown_base + 0.06f);
    Stroke({0, 0}, fork, 0.04f * std::sqrt(species_.width), Color::Hex(species_.bark));
    for (std::size_t i = 0; i < 10; ++i)
      Stroke(fork - Vec2(0, 0.02f), middle + clumps[i] * radii, 0.012f, Color::Hex(species_.bark));
    for (const Vec2& place : clumps) {
      const Vec2 centre = middle + place * radii * Vec2(1 - 0.22f * std::max(0.0f, place.y), 1);
      painter_.Ellipse(Pixel(centre), Vec2(clump * 0.7f * kCell), Leaf(0.15f + 0.15f * place.y));
      for (int leaf = 0; leaf < 70; ++leaf) {
        const Vec2 offset = InDisc();
        const Vec2 size = Vec2(random_.Range(4, 9), random_.Range(3, 6));
        painter_.Rectangle(glm::round(Pixel(centre + offset * clump) - size / 2.0f), glm::round(size),
                           Leaf(0.45f + 0.24f * place.y + 0.32f * offset.y));
      }
    }
  }

  Painter& painter_;
  TreeKind kind_;
  const Species& species_;
  Random random_;
};

class Planter {
 public:
  explicit Planter(Site& site) : site_(site), random_(site.random), kinds_(KindsOf(site.look)) {}

  /// Woods between two distances from the walls. Farther trees are fewer and larger.
  void PlantBelt(float nearest, float farthest, float spacing, float scale) {
    // Seen from the road, a tree this far away on one card that faces the eye looks as one on two crossed cards does.
    constexpr float kFacingBeyond = 80;
    const bool facing = nearest >= kFacingBeyond;
    constexpr float kLoneTrees = 0.05f, kTreeLine = 260;
    const Bounds& bounds = site_.landscape.bounds();
    for (float z = bounds.min.z - farthest; z < bounds.max.z + farthest; z += spacing) {
      for (float x = bounds.min.x - farthest; x < bounds.max.x + farthest; x += spacing) {
        const Vec2 point = Vec2(x, z) + Vec2(random_.Value(), random_.Value()) * spacing;
        // Even where Wooded gives 0 a few trees stand alone: with woods at 0.5 the added chance is
        // 0.05 * 0.5 * 2, one point in twenty.
        if (!random_.Chance(site_.landscape.Wooded(point) + kLoneTrees * site_.look.woods * 2)) continue;
        const float from_wall = site_.track.Locate(point).beyond_wall;
        if (from_wall < nearest || from_wall > farthest || site_.landscape.Height(point) > bounds.max.y + kTreeLine)
          continue;
        if (!site_.IsClaimed(point, 4 * scale) && !site_.landscape.UnderWater(point)) {
          Plant(Finish::kTrees, random_.Pick(site_.look.trees), point, scale * random_.Range(0.7f, 1.2f), facing);
        }
      }
    }
  }

  /// Rows of the look's first tree, on and off, where little else grows.
  void PlantAvenues() {
    constexpr float kSpacing = 17, kRun = 260;
    for (Side side : kSides) {
      for (float distance = 0; distance < site_.track.length; distance += kSpacing) {
        const Vec2 point = OnMap(site_.BehindWall(distance, side, 6).position);
        // Two runs in three are planted. A side whose value is 0 is bare up to 260 and has trees
        // from there to 780; a value of 1 moves that pattern one run earlier, so the gaps do not
        // face each other.
        const bool in_run = int(distance / kRun + float(side)) % 3 != 0;
        if (in_run && site_.IsFree(point, 1))
          Plant(Finish::kTrees, site_.look.trees[0], point, random_.Range(0.75f, 0.9f));
      }
    }
  }

  void PlantBushes() {
    // This counts tries, not bushes: a point on taken ground is dropped and not replaced. A length
    // of 5000 with woods at 0.4 gives 2000 tries.
    for (int i = 0; i < int(site_.track.length * site_.look.woods); ++i) {
      const Pose place =
          site_.BehindWall(random_.Range(0, site_.track.length), random_.Pick(kSides), random_.Range(7, 40));
      if (site_.IsFree(OnMap(place.position), 3))
        Plant(Finish::kBushes, TreeKind::kScrub, OnMap(place.position), random_.Range(0.35f, 0.65f));
    }
  }

 private:
  /// Two crossed cards, lit as if they were one round crown so that the cross does not show; or one `facing` card, as
  /// every tree of plain scenery is. Both turn to face the eye from afar: see Material::faces_eye.
  void Plant(Finish finish, TreeKind kind, const Vec2& point, float scale, bool facing = false) {
    const Species& species = kSpecies[int(kind)];
    // The kind must be in kinds_, or the index falls one cell past the sheet. KindsOf sees to that
    // for the look's trees and for scrub.
    const float height = species.height * scale, cell = float(std::ranges::find(kinds_, kind) - kinds_.begin());
    const Vec3 foot = site_.landscape.Ground(point) - kUp * (finish == Finish::kBushes ? 0.2f * height : 0.3f);
    const float light = random_.Range(0.78f, 1);
    const Color tint{light * random_.Range(0.88f, 1), light, light * random_.Range(0.85f, 1)};
    // Drawn even for a card that faces the eye and has no use for it, so a plant takes the same
    // number of draws whichever cards it gets.
    const float turn = random_.Range(0, 2 * kPi);
    if (facing || site_.scenery == Scenery::kPlain)
      return PlantFacing(site_.MeshFor(finish, foot), species, cell, foot, height, Rgba::From(tint));
    for (const float card : {1.0f, 2.0f}) {
      MeshData& mesh = site_.MeshFor(card == 2 && finish == Finish::kTrees ? Finish::kTreeCrosses : finish, foot);
      const float angle = turn + (card - 1) * kPi / 2;
      const Vec3 across(std::cos(angle), 0, std::sin(angle));
      const auto corner = [&](float x, float y) {
        // Across, the card shows only the tree's own width of its cell: for cell 2 of 4 and a
        // width of 0.46, the left edge is at (2.5 - 0.23) / 4 = 0.5675. Upwards, it stops just
        // short of the sheet's edges.
        const Vec2 uv((cell + 0.5f + x * species.width) / float(kinds_.size()), 0.995f - 0.99f * y);
        const Vec3 offset = across * (x * species.width * height);
        // The normal is not of unit length. It holds the corner's offset from the trunk plus an
        // upward part of 1 or 2, negative on the left edge, so that its sign tells the edge and
        // its size the card.
        return mesh.Add(
            {foot + offset + kUp * (y * height), offset + kUp * std::copysign(card, x), uv, Rgba::From(tint)});
      };
      const std::uint32_t a = corner(-0.5f, 0), b = corner(-0.5f, 1), c = corner(0.5f, 1), d = corner(0.5f, 0);
      mesh.AddQuad(a, b, c, d);
    }
  }

  /// One card, which the material turns to face the eye: see Material::faces_eye.
  void PlantFacing(MeshData& mesh, const Species& species, float cell, const Vec3& foot, float height, Rgba tint) {
    const auto corner = [&](float x, float y) {
      const Vec2 uv((cell + 0.5f + x * species.width) / float(kinds_.size()), 0.995f - 0.99f * y);
      const float reach = x * species.width * height;
      // The upward part of the normal is 0 here, which sets this card apart from the crossed ones.
      // Its reach goes into x and z alike, so as stored it stands diagonally to the axes.
      return mesh.Add({foot + Vec3(reach, y * height, reach), {reach, 0, 0}, uv, tint});
    };
    const std::uint32_t a = corner(-0.5f, 0), b = corner(-0.5f, 1), c = corner(0.5f, 1), d = corner(0.5f, 0);
    mesh.AddQuad(a, b, c, d);
  }

  Site& site_;
  Random& random_;
  std::vector<TreeKind> kinds_;
};

}  // namespace

TexturePtr TreeTexture(const CircuitLook& look) {
  const auto paint = [kinds = KindsOf(look)] {
    Bitmap sheet(kCell * int(kinds.size()), kCell);
    for (int cell = 0; cell < int(kinds.size()); ++cell) {
      const Species& species = kSpecies[int(kinds[cell])];
      // The clear background has the colour of the leaves, so that filtering at the edge of a leaf
      // blends towards foliage and not towards a dark or pale fringe.
      Painter painter(kCell, kCell, Lerp(Color::Hex(species.shade), Color::Hex(species.light), 0.45f).WithAlpha(0));
      TreePainter(painter, kinds[cell]).Paint();
      const Bitmap tree = painter.Finish();
      for (int y = 0; y < kCell; ++y) std::copy_n(&tree.at(0, y), kCell, &sheet.at(cell * kCell, y));
    }
    return sheet;
  };
  return Texture::Painted("trees", paint, {.repeat = false});
}

void PlantTrees(Site& site) {
  constexpr float kSparseWoods = 0.3f;
  Planter planter(site);
  if (site.look.woods < kSparseWoods) planter.PlantAvenues();
  // The belts meet at 90 and 380 and leave no bare ring. Only this first one starts nearer than
  // 80, so only it can plant crossed cards.
  planter.PlantBelt(10, 90, 13, 1);
  planter.PlantBelt(90, 380, 23, 1.25f);
  if (site.look.woods > kSparseWoods) planter.PlantBelt(380, 950, 44, 1.8f);
  if (site.look.mown) planter.PlantBushes();
}

}  // namespace pelvanto
