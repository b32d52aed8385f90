/*
 * Works the authoring scene by clicks and keys, and runs the tools for layers, mesh export and
 * texture size on small inputs. The scene tests share a session whose world stays in use when the
 * scene is loaded again, and an error left in its log fails the test at the end. The tool tests
 * build what they need in an engine fixture and check the object, file or number that comes out.
 */
#include <fstream>

#include "platform/ui/label.hpp"
#include "presentation/tools/autoria.hpp"
#include "presentation/tools/sondas.hpp"
#include "presentation/tools/utilidades.hpp"
#include "rig/lib/session.hpp"
#include "scenes/authoring_scene.hpp"
#include "state/variables_globales_coches.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AuthoringScene : public testing::Test {
 protected:
  AuthoringScene() { session.Load(kAuthoringScene); }
  void TearDown() override { EXPECT_THAT(session.log_errors(), IsEmpty()); }

  /// The camera hangs over the road, which runs through the middle of the screen.
  void ClickNearTheMiddle() { session.Click(Vec2(session.options().size) / 2.0f + 12.0f); }
  std::size_t CountIn(const char* group) { return world.Find(group)->children().size(); }

  rig::Session session;
  // Must stay below session, since members are initialised in the order of their declaration.
  World& world = session.world();
};

TEST_F(AuthoringScene, ClicksLayChainsAndOnlyWallPointsStandOffTheRoad) {
  for (int i = 0; i < 3; ++i) ClickNearTheMiddle();
  const auto waypoint = [&](int i) { return world.Find<Waypoint>(fmt::format("Waypoint_{}", i)); };
  ASSERT_EQ(CountIn("Waypoints"), 3);
  EXPECT_EQ(waypoint(0)->GetNext(), waypoint(1));
  EXPECT_EQ(waypoint(1)->GetNext(), waypoint(2));
  EXPECT_EQ(waypoint(2)->GetNext(), nullptr);

  // The same spot is clicked in both modes: as a waypoint it is refused, and as a wall point,
  // after Tab, it is accepted.
  const Vec2 beside_the_road{560, 560};
  session.Click(beside_the_road);
  EXPECT_EQ(CountIn("Waypoints"), 3);
  session.PressKey(Key::kTab);
  session.Click(beside_the_road);
  ClickNearTheMiddle();
  ASSERT_EQ(CountIn("PuntosMuros"), 2);
  EXPECT_EQ(world.Find<ConexionPuntoMuro>("PuntoMuro_0")->next.get(), world.Find<ConexionPuntoMuro>("PuntoMuro_1"));
  EXPECT_FLOAT_EQ(world.Find("CamaraAutoria")->position().y, 100);

  // Puts the counter at its limit, so that the next click is refused without laying all the points
  // before it.
  world.FindComponent<CreadorPuntosMuros>()->contador = CreadorPuntos::kMaximoPuntos;
  ClickNearTheMiddle();
  EXPECT_EQ(CountIn("PuntosMuros"), 2);
  session.Run(1);
  EXPECT_EQ(world.FindComponent<MostrarFPS>()->texto_fps->text(), "60");
}

TEST_F(AuthoringScene, TheProbesAndTheTestCarWaitForTheirKeys) {
  VariablesGlobalesCoches::SetCocheSeleccionado(6);
  // Loading the scene must leave the chosen car alone; only the key changes it, from 6 to 11.
  session.Load(kAuthoringScene);
  world.FindComponent<Camera>()->object().GetInChildren<PruebaVector3>(true)->iteraciones = 1;
  EXPECT_EQ(VariablesGlobalesCoches::GetCocheSeleccionado(), 6);
  session.PressKey(Key::kC);
  EXPECT_EQ(VariablesGlobalesCoches::GetCocheSeleccionado(), 11);

  session.PressKey(Key::kP);
  session.Run(0.1f);
  EXPECT_GT(world.FindComponent<PruebaRaycast>()->contador, 0);
}

using Tools = EngineFixture;

TEST_F(Tools, TheLayerReachesAnInactiveGrandchild) {
  Object& parent = world.AddObject("Parent");
  const Object& grandchild = parent.AddChild("Child").AddChild("Grandchild").SetActive(false);
  // The layer index is set inside the build callback, so it is in place before the tick that
  // carries it down two levels.
  world.Build([&] { parent.Add<EstablecerLayer>().indice_layer = 5; });
  Tick();
  EXPECT_EQ(grandchild.layer(), 5);
}

TEST_F(Tools, AMeshIsExportedAndAnythingElseIsRefused) {
  ConvertAssetToObj exporter;
  exporter.savePath = folder.path() / "meshes/sail.obj";
  exporter.ConvertToObj();
  exporter.asset = Handle<Object>(world.AddObject("Empty"));
  exporter.ConvertToObj();
  // Expects one message for the missing asset and one for the object without a mesh, in that
  // order. The exchange also empties the log, so these expected errors do not linger in it.
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("El archivo .asset no representa un mesh válido.",
                                                         "No se encontró un mesh en el archivo .asset."));
  EXPECT_FALSE(std::filesystem::exists(exporter.savePath));

  exporter.asset = MakeMesh({{{Vec3()}, {kRight}, {kUp}}, {0, 1, 2}});
  exporter.ConvertToObj();
  std::ifstream file(exporter.savePath);
  // OBJ counts vertices from one, so the indices 0, 1, 2 are written as 1, 2, 3. The group takes
  // its name from the file name without the extension.
  EXPECT_EQ(
      std::string(std::istreambuf_iterator<char>(file), {}),
      "g sail\nv 0.000000 0.000000 0.000000\nv 1.000000 0.000000 0.000000\nv 0.000000 1.000000 0.000000\n \nf 1 2 3\n");
}

TEST_F(Tools, ATextureWeighsAllItsMipLevels) {
  // The levels from 256 by 256 down to 1 by 1 have 87381 pixels together, and at 4 bytes each that
  // makes 349524.
  EXPECT_EQ(CalculoPesoTextura::CalculateTextureSizeInBytes(*Texture::From("square", Bitmap(256, 256))), 349524);
}

}  // namespace

}  // namespace pelvanto
