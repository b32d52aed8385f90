/*
 * Builds large sights from simple solids, such as boxes, turned profiles, beams and flat sheets,
 * in the plot's own frame with y up from the ground and the front towards -z. Each public function
 * takes a sculptor from its plot for each finish it needs and stacks its parts upwards. The
 * heights are written out by hand, so when one part changes, those that rest on it must move too.
 * The helpers carry what recurs: footings, arches, domes and work repeated on four faces.
 */
#include "art/circuit/monuments.hpp"

#include "art/circuit/buildings.hpp"

namespace pelvanto {
namespace {

constexpr Color kSandstone = Color::Hex(0xD2B88C), kBrick = Color::Hex(0xB4674A), kSlate = Color::Hex(0x4A505C);
constexpr Color kCopper = Color::Hex(0x4E9C86), kGold = Color::Hex(0xE2B23C), kGlass = Color::Hex(0x4A7CA4);
constexpr Color kOpening = Color::Hex(0x2A2622), kVermilion = Color::Hex(0xC8402A);
constexpr float kFooting = 16;

/// A box that reaches down into whatever slope it stands on.
void Pile(const Sculptor& sculptor, const Vec2& at, const Vec3& size, Color color) {
  // The footing is added to the height as well, so the top stays at `size.y`: 52 runs from -16 to
  // 52. A height of 0 leaves a footing alone, level with the ground.
  sculptor.Box({at.x, -kFooting, at.y}, size + kUp * kFooting, color);
}

/// Calls `add` with a sculptor on each face of a square tower, facing out along -z.
template <class Add>
void OnEachFace(const Sculptor& tower, float half_width, Add add) {
  // On a face, x runs along the wall, y up from the tower's foot and positive z into the tower.
  // The extra 0.4 holds flat sheets off the wall, so that the two don't share a plane.
  for (const float yaw : {0, 90, 180, 270}) add(tower.At({}, FromEuler(0, yaw, 0)).At({0, 0, -half_width - 0.4f}));
}

void Arch(const Sculptor& wall, const Vec2& base, const Vec2& size, Color color = kOpening) {
  // The curve springs half a width below the top, so an opening must be at least that tall. One of
  // 2 by 7 standing at 54 springs at 60, has its shoulders at 60.74 and ends at 61.
  const float left = base.x - size.x / 2, right = base.x + size.x / 2, top = base.y + size.y, spring = top - size.x / 2;
  wall.Sheet({{left, base.y, 0},
              {left, spring, 0},
              {left + size.x * 0.2f, top - size.x * 0.13f, 0},
              {base.x, top, 0},
              {right - size.x * 0.2f, top - size.x * 0.13f, 0},
              {right, spring, 0},
              {right, base.y, 0}},
             color);
}

void Arcade(const Sculptor& wall, int arches, float pitch, float height, const Vec2& size) {
  // Centred on the wall: three arches at a pitch of 3.2 stand at -3.2, 0 and 3.2, two at a pitch
  // of 4 at -2 and 2.
  for (int i = 0; i < arches; ++i) Arch(wall, {(float(i) - float(arches - 1) / 2) * pitch, height}, size);
}

void OnionDome(const Sculptor& sculptor, const Vec3& base, float radius, Color color) {
  // The profile is in radii, from a foot of 0.8 to a tip 2.4 up, so a radius of 4.8 stands 11.5
  // tall on a foot 3.84 wide from the axis.
  sculptor.At(base, {}, Vec3(radius))
      .Lathe({}, {{0.8f, 0}, {1, 0.35f}, {0.98f, 0.7f}, {0.7f, 1.1f}, {0.25f, 1.45f}, {0.06f, 1.8f}, {0, 2.4f}}, 14,
             color);
}

void Battlements(const Sculptor& wall, float length, Color color) {
  // A length of 44 gives eleven blocks from -22 to 20, with a last gap that the castle's corner
  // turret fills. At 0.9 and a depth of 1, the outer side is flush with the wall that OnEachFace
  // stands 0.4 off.
  for (float x = -length / 2 + 1; x < length / 2; x += 4) wall.Box({x, 0, 0.9f}, {2, 2, 1}, color);
}

}  // namespace

void BuildBellTower(const Plot& plot) {
  const Sculptor stone = plot.Sculpt();
  const Sculptor tower = stone.At({-16, 0, -8});
  Pile(tower, {}, {11, 52, 11}, kBrick);
  for (const float height : {17, 34, 51, 63}) tower.Box({0, height, 0}, {12.4f, 1.4f, 12.4f}, kChalk);
  tower.Box({0, 52, 0}, {11, 11, 11}, kChalk);
  tower.Box({0, 64.4f, 0}, {10.5f, 20, 10.5f}, kCopper, {0, 0});
  OnEachFace(tower, 5.5f, [](const Sculptor& face) {
    Arcade(face, 3, 3.2f, 54, {2, 7});
    Arcade(face, 2, 4, 40, {1.4f, 6});
  });
  Pile(stone, {10, 6}, {28, 22, 44}, kSandstone);
  stone.Gable({10, 22, 6}, {30, 8, 45}, kTerracotta);
  Arcade(stone.At({10, 0, -16.4f}), 3, 8, 0, {4.5f, 14});
  stone.Lathe({10, 22, 12}, {{11, 0}, {11, 16}, {12, 16.5f}, {12, 18}}, 8, kChalk);
  stone.Lathe({10, 40, 12}, {{12, 0}, {11, 6}, {8, 12}, {2, 17}, {2, 22}, {0, 25}}, 8, kTerracotta);
}

void BuildCastle(const Plot& plot) {
  constexpr Color kStone = Color::Hex(0xCDBFA4);
  const Sculptor stone = plot.Sculpt();
  // The flat top, at 16, must hold the ward: its corners are 31 from the middle, inside the
  // nine-sided rim of 37.
  stone.Lathe({0, -kFooting, 0}, {{56, 0}, {42, kFooting + 6}, {37, kFooting + 16}, {0, kFooting + 16}}, 9,
              plot.site.look.rock);
  const Sculptor ward = stone.At({0, 16, 0});
  ward.Box({}, {44, 14, 44}, kStone);
  OnEachFace(ward, 22, [&](const Sculptor& face) {
    Battlements(face.At({0, 14, 0}), 44, kStone);
    Arcade(face, 4, 8, 7, {1.4f, 3.5f});
    // One turret at the end of each face makes one for every corner. It starts 6 below the ward's
    // floor, sunk into the rock.
    face.Lathe({22, -6, 0}, {{5.5f, 0}, {5, 28}, {6, 29}, {6, 32}}, 10, kStone);
    face.Lathe({22, 26, 0}, {{6.8f, 0}, {0, 12}}, 10, kTerracotta);
  });
  ward.Box({0, 14, 0}, {20, 22, 20}, kChalk);
  ward.Box({0, 36, 0}, {22, 12, 22}, kTerracotta, {0.4f, 0});
  OnEachFace(ward, 10, [](const Sculptor& face) {
    for (const float height : {20, 28}) Arcade(face, 3, 5.5f, height, {1.8f, 4});
  });
  ward.Lathe({9, 14, -9}, {{3.6f, 0}, {3.6f, 38}}, 8, kChalk);
  ward.Lathe({9, 52, -9}, {{4.8f, 0}, {0, 13}}, 8, kSlate);
  ward.Sheet({{9, 65, -9}, {9, 68, -9}, {15, 66.5f, -9}}, plot.site.look.accent);
}

void BuildChapel(const Plot& plot) {
  const Sculptor stone = plot.Sculpt();
  Pile(stone, {-8, 0}, {8, 32, 8}, kChalk);
  stone.Box({-8, 32, 0}, {9, 1, 9}, kSandstone);
  OnionDome(stone, {-8, 33, 0}, 4.8f, kCopper);
  // Starts inside the tip of the large dome, whose last thin part it hides.
  OnionDome(stone, {-8, 41, 0}, 1.8f, kCopper);
  OnEachFace(stone.At({-8, 0, 0}), 4, [](const Sculptor& face) {
    Arcade(face, 2, 3, 25, {1.6f, 4.5f});
    // The turn points the profile's axis out of the wall, which makes a disc of radius 2 that
    // stands only 0.1 proud.
    face.At({0, 20.5f, 0}, FromEuler(-90, 0, 0)).Lathe({}, {{2, 0}, {0, 0.1f}}, 10, kGold);
  });
  Pile(stone, {7, 0}, {22, 13, 13}, kChalk);
  // A quarter turn swaps x and z, so the 15 spans the nave's depth of 13 and the 23 its length of
  // 22.
  stone.At({7, 13, 0}, FromEuler(0, 90, 0)).Gable({}, {15, 9, 23}, kTerracotta);
  Arcade(stone.At({7, 0, -6.9f}), 4, 5, 4, {2, 6.5f});
}

void BuildDomedPalace(const Plot& plot) {
  constexpr Color kMarble = Color::Hex(0xF4ECDA);
  const Sculptor stone = plot.Sculpt();
  Pile(stone, {}, {78, 16, 40}, kMarble);
  stone.Box({0, 16, 0}, {80, 1.5f, 42}, kSandstone);
  Arcade(stone.At({0, 0, -20.4f}), 9, 8.2f, 2, {4.6f, 11});
  stone.Box({0, 0, -20}, {18, 25, 4}, kSandstone);
  Arch(stone.At({0, 0, -22.4f}), {0, 0}, {10, 20});
  stone.Lathe({0, 17, 0}, {{13, 0}, {13, 14}}, 14, kMarble);
  OnionDome(stone, {0, 31, 0}, 16, kGold);
  for (const float x : {-1, 1}) {
    OnionDome(stone, {27 * x, 17.5f, -6}, 7.5f, kMarble);
    for (const float z : {-24, 24}) {
      const Vec3 foot(44 * x, 0, z);
      stone.Lathe(foot,
                  {{3, -kFooting},
                   {2.6f, 34},
                   {4.2f, 36},
                   {4.2f, 37.5f},
                   {2.1f, 37.6f},
                   {1.9f, 54},
                   {3.3f, 56},
                   {1.6f, 57},
                   {1.6f, 63}},
                  8, kMarble);
      OnionDome(stone, foot + kUp * 63.0f, 2.4f, kGold);
    }
  }
}

void BuildGlassPyramid(const Plot& plot) {
  constexpr float kBase = 150, kHeight = 105, kTiers = 10;
  const Sculptor glass = plot.Sculpt(), neon = plot.Sculpt(Finish::kLuminous);
  Pile(glass, {}, {kBase, 0, kBase}, kCharcoal);
  for (float tier = 0; tier < kTiers; ++tier) {
    // The taper is the next tier's width over this one's, so the sides run on without a step: 150
    // narrows by 0.9 to 135. The last tier gets 0 and ends in a point.
    const float width = kBase * (1 - tier / kTiers), taper = (kTiers - tier - 1) / (kTiers - tier);
    const Vec3 base = kUp * (kHeight * tier / kTiers);
    (tier == kTiers - 1 ? neon : glass)
        .Box(base, {width, kHeight / kTiers, width}, tier == kTiers - 1 ? kGold : Color::Hex(0x2C4470), Vec2(taper));
    neon.Box(base, {width + 0.6f, 0.8f, width + 0.6f}, kGold);
  }
  OnEachFace(neon, kBase / 2, [](const Sculptor& face) {
    // One sloping edge for each face: from the corner at its foot to the apex, which lies half a
    // base inwards.
    face.Beam({kBase / 2, 0, 0}, {0, kHeight, kBase / 2}, 1.6f, kGold);
  });
}

void BuildGlobe(const Plot& plot) {
  constexpr float kRadius = 48, kBands = 12;
  const Sculptor frame = plot.Sculpt(), screen = plot.Sculpt(Finish::kLuminous);
  frame.Lathe({}, {{46, -kFooting}, {46, 6}, {0, 6}}, 20, kConcrete);
  const auto on_sphere = [&](float band) {
    // Starts below the equator, where the ball is 5.9 above the ground, so that its cut edge meets
    // the plinth's top at 6. The last band closes at the pole.
    const float angle = Lerp(-0.6f, kPi / 2, band / kBands);
    return Vec2(kRadius * std::cos(angle), 33 + kRadius * std::sin(angle));
  };
  for (float band = 0; band < kBands; ++band) {
    screen.Lathe({}, {on_sphere(band), on_sphere(band + 0.86f)}, 24,
                 Lerp(plot.site.look.accent, Color::Hex(0x58B8F0), band / 9));
    frame.Lathe({}, {on_sphere(band + 0.86f), on_sphere(band + 1)}, 24, kChalk);
  }
}

void BuildLighthouse(const Plot& plot) {
  const Sculptor stone = plot.Sculpt();
  stone.Lathe({}, {{16, -kFooting}, {10, 4}, {0, 4}}, 9, kConcrete);
  for (int band = 0; band < 6; ++band) {
    // Each band narrows by the 0.4 that the next one starts with, so the joints meet, and the
    // sixth ends at 46 with the 3.2 of the gallery.
    const float radius = 5.6f - 0.4f * float(band);
    stone.Lathe({0, 4 + 7 * float(band), 0}, {{radius, 0}, {radius - 0.4f, 7}}, 12,
                band % 2 ? plot.site.look.accent : kChalk);
  }
  stone.Lathe({0, 46, 0}, {{3.2f, 0}, {5, 1}, {5, 2.2f}, {0, 2.2f}}, 12, kCharcoal);
  plot.Sculpt(Finish::kLuminous).Lathe({0, 48, 0}, {{2.6f, 0}, {2.6f, 4}}, 8, Color::Hex(0xFFF0B8));
  stone.Lathe({0, 52, 0}, {{3.4f, 0}, {0, 4}}, 8, kCharcoal);
}

void BuildNeedleTower(const Plot& plot) {
  const Sculptor tower = plot.Sculpt();
  tower.Lathe({}, {{17, -kFooting}, {13, 0}, {7.5f, 40}, {5, 110}, {5, 160}, {20, 172}}, 12, kChalk);
  tower.Lathe({}, {{20, 172}, {22, 180}}, 16, kGlass);
  plot.Sculpt(Finish::kLuminous).Lathe({}, {{22, 180}, {23, 181}, {23, 184}}, 16, plot.site.look.accent);
  tower.Lathe({}, {{23, 184}, {11, 189}, {10, 196}, {3, 200}, {1.6f, 228}, {0.3f, 256}}, 16, kChalk);
}

void BuildPagoda(const Plot& plot) {
  const Sculptor timber = plot.Sculpt();
  Pile(timber, {}, {34, 6, 34}, kConcrete);
  for (float storey = 0; storey < 5; ++storey) {
    const float width = 20 - 2.3f * storey, eaves = width + 13;
    const Sculptor level = timber.At({0, 6 + 11 * storey, 0});
    level.Box({}, {width, 9, width}, kVermilion);
    OnEachFace(level, width / 2, [&](const Sculptor& face) {
      for (const float x : {-0.3f, 0.0f, 0.3f}) face.Panel({x * width, 2, 0}, {width * 0.2f, 4}, kChalk);
      // Runs along the corner's diagonal and past the eaves: on the lowest storey from 14 to 17.5
      // in both x and z, where the eaves end at 16.5.
      face.Beam({eaves / 2 - 2.5f, 7.6f, -3.6f}, {eaves / 2 + 1, 9.2f, -7.1f}, 0.9f, kSlate);
    });
    level.Box({0, 7, 0}, {eaves, 1.8f, eaves}, kSlate, Vec2(0.72f));
    level.Box({0, 8.8f, 0}, {eaves * 0.72f, storey == 4 ? 6 : 3, eaves * 0.72f}, kSlate,
              Vec2(storey == 4 ? 0.05f : 0.6f));
  }
  timber.Lathe({0, 64, 0}, {{0.5f, 0}, {1.5f, 2}, {0.5f, 4}, {1.2f, 6}, {0.4f, 8}, {0, 17}}, 8, kGold);
}

void BuildSailHotel(const Plot& plot) {
  constexpr int kFloors = 14;
  constexpr float kHeight = 165, kFloor = kHeight / kFloors, kSpine = -34;
  const Sculptor hotel = plot.Sculpt();
  // The width from the spine at a floor: widest at 22 hundredths of the height, with 68, then 62
  // at the ground and about 5 at the top.
  const auto belly = [](float floor) { return 68 * std::cos((floor / kFloors - 0.22f) * 1.92f); };
  Pile(hotel, {}, {90, 5, 40}, kChalk);
  for (float floor = 0; floor < kFloors; ++floor) {
    const float width = belly(floor + 0.5f), y = floor * kFloor;
    hotel.Box({kSpine + width / 2, y, 0}, {width - 2, kFloor, 22}, kGlass);
    hotel.Box({kSpine + width / 2, y + kFloor - 2.5f, 0}, {width, 2.5f, 24}, kChalk);
    for (const float z : {-12, 12})
      hotel.Beam({kSpine + belly(floor), y - 0.5f, z}, {kSpine + belly(floor + 1), y + kFloor + 0.5f, z}, 5, kChalk);
  }
  hotel.Box({kSpine, 0, 0}, {9, kHeight + 45, 28}, kChalk, {0.2f, 0.1f});
  plot.Sculpt(Finish::kLuminous).Beam({kSpine - 1, 0, -14.5f}, {kSpine, kHeight + 45, -2}, 1.6f, plot.site.look.accent);
}

void BuildStepPyramid(const Plot& plot) {
  constexpr Color kStone = Color::Hex(0xB8A482);
  const Sculptor stone = plot.Sculpt();
  Pile(stone, {}, {92, 0, 92}, kStone);
  for (float tier = 0; tier < 8; ++tier) {
    const float width = 90 - 9 * tier;
    // The taper takes 4 off whatever the width, so the lip above, only 2.5 narrower than the foot,
    // overhangs by 0.75 on each side.
    stone.Box({0, 6 * tier, 0}, {width, 5, width}, kStone.Scaled(0.86f), Vec2(1 - 4 / width));
    stone.Box({0, 6 * tier + 5, 0}, {width - 2.5f, 1, width - 2.5f}, kStone);
  }
  stone.Box({0, 48, 0}, {17, 10, 17}, kStone);
  stone.Box({0, 58, 0}, {19, 2.5f, 19}, kTerracotta);
  OnEachFace(stone, 8.5f, [&](const Sculptor& face) {
    // The stair must clear the lip of every tier it passes: at the lowest it is 48 from the middle
    // against 43.75, at the highest 13.9 against 12.25.
    face.Quad({Vec3(-7, 0, -44), {-6, 48, -5}, {6, 48, -5}, {7, 0, -44}}, kStone.Scaled(1.12f));
    for (const float x : {-1, 1}) face.Beam({7 * x, 0, -43}, {6 * x, 48, -4.5f}, 2.6f, kStone.Scaled(0.75f));
    face.Panel({0, 48, 0}, {5, 7}, kOpening);
  });
}

void BuildTwinTowers(const Plot& plot) {
  constexpr Vec2 kStages[] = {{36, 150}, {30, 42}, {23, 28}, {15, 18}};  // Width and height.
  for (const float x : {-36, 36}) {
    float height = -kFooting;
    for (const Vec2& stage : kStages) {
      for (const float yaw : {0, 45}) {
        // AddBlock takes a place in the world, so the plot's scale and rotation are applied by
        // hand here. The turned block sits 1 lower, so that the two tops don't share a plane.
        const Pose frame{plot.InWorld({x, height - yaw / 45, 0}), plot.frame.rotation * FromEuler(0, yaw, 0)};
        AddBlock(plot.site, frame, {}, Vec3(stage.x, stage.y, stage.x) * plot.scale, Facade::kRibbon,
                 Color::Hex(0xD8E2EA));
      }
      height += stage.y;
    }
    plot.Sculpt().Lathe({x, height, 0}, {{8, 0}, {2, 14}, {0, 52}}, 8, kSteel);
  }
  // The towers' inner faces are 36 apart, so the bridge runs 2 into each.
  plot.Sculpt().Box({0, 96, 0}, {40, 7, 7}, kSteel);
}

void BuildWaterTower(const Plot& plot) {
  const Sculptor steel = plot.Sculpt();
  OnEachFace(steel, 0, [](const Sculptor& face) {
    face.Beam({11, -kFooting, -11}, {6.5f, 42, -6.5f}, 1.1f, kChalk);
    for (const float side : {-1, 1}) {
      // The braces' ends follow the leg's slope: it is about 9.7 out at the ground, 8.2 at 20 and
      // 6.7 at 40. A change to the leg must move them too.
      face.Beam({9.7f * side, 0, -9.7f}, {-8.2f * side, 20, -8.2f}, 0.5f, kChalk);
      face.Beam({8.2f * side, 20, -8.2f}, {-6.7f * side, 40, -6.7f}, 0.5f, kChalk);
    }
  });
  steel.Lathe({}, {{1.6f, -kFooting}, {1.6f, 37}, {9, 40}, {13, 45}}, 16, kChalk);
  steel.Lathe({}, {{13, 45}, {13, 51}}, 16, plot.site.look.accent);
  steel.Lathe({}, {{13, 51}, {10, 55}, {4, 57.5f}, {0, 58}}, 16, kChalk);
}

}  // namespace pelvanto
