/*
 * Builds single pieces of scenery and checks the geometry or state that their components leave
 * behind, from walls and ground to merged meshes, terrain layers, pit towers and a turning ride.
 * The components are mostly set up inside a callback given to Instantiate, so their fields are
 * filled before they do their work. Walls can be read as soon as that call returns, while the
 * other tests tick or run the world first.
 */
#include "platform/physics/collider.hpp"
#include "presentation/track/configuracion_terrain.hpp"
#include "presentation/track/decorados.hpp"
#include "presentation/track/generador_muros.hpp"
#include "presentation/track/mallas_pista.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

using PosicionMuro = GeneradorMuros::PosicionMuro;

class TrackBuilding : public EngineFixture {
 protected:
  // The points hang from an object of their own and not from the generator, so the children of the
  // returned object are the walls alone.
  Object& Walls(const std::vector<Vec3>& points, bool closed, PosicionMuro side = PosicionMuro::Exterior) {
    return world.Instantiate([&](Object& root) {
      auto& generator = root.Add<GeneradorMuros>();
      generator.contenedor_puntos = world.AddObject("Puntos");
      for (const Vec3& point : points) generator.contenedor_puntos->AddChild("Punto").SetPosition(point);
      generator.cerrar_muro = closed;
      generator.posicion_muro = side;
      generator.ajustar_colider = true;
      generator.altura = 2;
      // Only the first entry differs, which lets a test tell from a wall's material which entry it
      // was given.
      generator.array_materiales_muro.assign(1000, other);
      generator.array_materiales_muro[0] = plain;
      generator.prefab_muro = [](Object& wall) {
        wall.Add<BoxCollider>();
        wall.Add<MaterialMuro>().renderers_muro = {wall.Add<MeshRenderer>()};
      };
    });
  }

  // Both have the same shading but are separate objects, and the tests tell them apart by pointer.
  const MaterialPtr plain = MakeMaterial(Shading::kMatte), other = MakeMaterial(Shading::kMatte);
};

TEST_F(TrackBuilding, WallsJoinThePointsWithTheirCollidersAwayFromTheRoad) {
  std::vector<Vec3> loop = {{0, 0, 0}, {0, 0, 9.9f}, {30, 0, 9.9f}, {30, 0, 0}};
  // Four points left open give three walls; closing the loop adds a fourth from the last point
  // back to the first.
  EXPECT_EQ(Walls(loop, false).children().size(), 3u);
  const auto walls = Walls(loop, true).children();
  ASSERT_EQ(walls.size(), 4u);
  // The closing wall runs from x = 30 to x = 0, so it is centred at 15 with a length of 30 along
  // its own z axis. A height of 2 lifts its centre to 1.
  EXPECT_EQ(walls[3]->position(), Vec3(15, 1, 0));
  EXPECT_EQ(walls[3]->local_scale(), Vec3(1, 2, 30));
  EXPECT_EQ(walls[0]->Get<MeshRenderer>()->material, plain);
  EXPECT_EQ(walls[1]->Get<MeshRenderer>()->material, other);

  // The loop is reversed after each pass, so both windings are tried. The wall at index 1 joins
  // the two points at z = 9.9 either way round.
  for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(loop)) {
    for (const PosicionMuro side : {PosicionMuro::Exterior, PosicionMuro::Interior}) {
      const Object& far_wall = *Walls(loop, true, side).children()[1];
      // The collider's centre is taken to world space, because it is stored relative to a wall
      // that is turned and scaled. It lies 0.5 off the line at 9.9: outwards at 10.4 or inwards at
      // 9.4, whichever way the points run.
      EXPECT_NEAR(far_wall.ToWorldPoint(far_wall.Get<BoxCollider>()->center).z,
                  side == PosicionMuro::Exterior ? 10.4f : 9.4f, 1e-3);
    }
  }
}

TEST_F(TrackBuilding, AGroundPolygonFacesUpAndKeepsItsTexturesProportions) {
  world.Instantiate([](Object& root) {
    auto& polygon = root.Add<MeshOnTerrain>();
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 20), Vec3(0, 0, 20)}) {
      polygon.inputTransforms.push_back(root.AddChild("Esquina").SetPosition(corner));
    }
  });
  Tick();
  const Vertex corner = world.Find<MeshRenderer>("GeneratedMesh")->mesh->data().vertices.at(2);
  // The corner at (10, 0, 20) shows the scale: the longer side of 20 spans the texture once, and
  // the side of 10 gets 10 / 20 = 0.5. Scaling each side by itself would give (1, 1) and stretch
  // the image.
  EXPECT_EQ(corner.uv, Vec2(0.5f, 1));
  EXPECT_EQ(corner.normal, kUp);
}

TEST_F(TrackBuilding, MergingLeavesOneRendererForEachMaterial) {
  const auto merge = [&](const std::vector<MaterialPtr>& materials) -> Object& {
    Object& group = world.Instantiate([&](Object& root) {
      root.SetPosition({100, 0, 0}).Add<CombineChildrenSombras>();
      for (const MaterialPtr& material : materials) {
        // The three vertices coincide at the piece's origin, so the bounds of the merged mesh show
        // exactly where the pieces ended up.
        root.AddChild("Pieza").SetLocalPosition(kUp).Add<MeshRenderer>(MakeMesh({{{}, {}, {}}, {0, 1, 2}}), material);
      }
    });
    Tick();
    return group;
  };
  Object& uniform = merge({plain, plain});
  // With a single material the merged mesh sits on the group itself, without an extra child.
  EXPECT_FALSE(uniform.FindChild("Combined mesh"));
  EXPECT_EQ(uniform.Get<MeshRenderer>()->mesh->data().indices.size(), 6u);
  // The mesh is in the group's own space: the pieces' offset of one upwards is baked in, the
  // group's 100 along x is not.
  EXPECT_EQ(uniform.Get<MeshRenderer>()->mesh->bounds().centre(), kUp);
  // Disabled renderers are left out of the count, so the three original pieces may not go on
  // drawing beside the two merged meshes.
  EXPECT_EQ(
      std::ranges::count_if(merge({plain, other, plain}).GetAllInChildren<MeshRenderer>(), &MeshRenderer::enabled), 2);
}

TEST_F(TrackBuilding, OnlyGrassAtTheHighestLevelGetsASecondLayer) {
  const auto grass = std::make_shared<TerrainLayer>(), sand = std::make_shared<TerrainLayer>();
  for (const auto& [level, base, layers] : {std::tuple(2, grass, 1u), {3, grass, 2u}, {3, sand, 1u}}) {
    Referencias::nivel_grafico_guardado = level;
    Object& land = world.Instantiate([&, base = base](Object& root) {
      // The terrain starts with two layers in each case, so a count of 1 means that the second was
      // taken away.
      root.Add<Terrain>().SetLayers({base, sand});
      auto& settings = root.Add<ConfiguracionTerrain>();
      settings.layer_base_hierba = grass;
      settings.layer_extra = sand;
    });
    Tick();
    EXPECT_EQ(land.Get<Terrain>()->layers().size(), layers);
    land.SetActive(false);
  }
}

TEST_F(TrackBuilding, EachCircuitShowsItsOwnPitTowerOrNone) {
  // The number is the tower's index in array_torres_pitlane. A circuit that is not listed here is
  // expected to show no tower.
  const std::map<std::string_view, int> towers = {
      {"CIRCUITO_ABU_DHABI", 0}, {"CIRCUITO_BELGICA", 0}, {"CIRCUITO_SPAIN", 0},   {"CIRCUITO_AUSTRALIA", 0},
      {"CIRCUITO_BRASIL", 0},    {"CIRCUITO_ITALIA", 1},  {"CIRCUITO_MEXICO", 1},  {"CIRCUITO_ARABIA_SAUDI", 1},
      {"CIRCUITO_SINGAPUR", 1},  {"CIRCUITO_MONACO", 2},  {"CIRCUITO_HUNGRIA", 2}, {"CIRCUITO_AUSTRIA", 2},
      {"CIRCUITO_BAHRAIN", 2},   {"CIRCUITO_CANADA", 2},  {"CIRCUITO_USA", 3},     {"CIRCUITO_VEGAS", 3},
      {"CIRCUITO_MIAMI", 3},     {"CIRCUITO_MALASIA", 3}, {"CIRCUITO_CHINA", 3},   {"CIRCUITO_QATAR", 3}};
  for (const std::string& scene : VariablesGlobales::array_nombres_escenas_circuitos) {
    world.RegisterScene(scene, [](World& world) {
      auto& pit_lane = world.AddObject("Pitlane").Add<ElementosPitlane>();
      for (Handle<Object>& tower : pit_lane.array_torres_pitlane) tower = world.AddObject("TorrePitlane");
    });
    world.LoadScene(scene);
    Tick();
    std::vector<int> shown;
    const auto& pit_towers = world.Find<ElementosPitlane>("Pitlane")->array_torres_pitlane;
    for (int tower = 0; tower < int(pit_towers.size()); ++tower) {
      if (pit_towers[tower]->active_self()) shown.push_back(tower);
    }
    const auto tower = towers.find(scene);
    // Comparing whole lists also catches a second tower left standing: Monaco must give exactly
    // {2}.
    EXPECT_EQ(shown, tower == towers.end() ? std::vector<int>{} : std::vector{tower->second}) << scene;
  }
}

TEST_F(TrackBuilding, ARiderCirclesWithItsCarrierAndStaysLevel) {
  Object& carrier = world.Instantiate([&](Object& root) {
    auto& orbit = root.SetPosition({0, 0, 10}).Add<RotorPivot>();
    orbit.pivot = world.AddObject("Pivote");
    orbit.velocidad_rotacion = 90;
    root.AddChild("Cabina").Add<MantenerRotacion>();
  });
  // One second at 90 degrees a second is a quarter turn, which takes the carrier from z = 10 to x
  // = 10 and its forward axis from z to x. The cabin's forward axis must still point along z.
  RunFor(1);
  EXPECT_NEAR(carrier.position().x, 10, 0.01);
  EXPECT_NEAR(carrier.forward().x, 1, 0.01);
  EXPECT_NEAR(carrier.FindChild("Cabina")->forward().z, 1, 0.001);
}

}  // namespace
}  // namespace pelvanto
