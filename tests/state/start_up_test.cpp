/*
 * Starts the game from its first scene and checks what start-up leaves behind: applied options,
 * the chosen language, the drivers, teams and cars, and the change to the menu. A test that needs
 * saved options or a device language sets them before Launch, because start-up reads them there.
 */
#include "localisation/texto_voces.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/label.hpp"
#include "scenes/catalog.hpp"
#include "state/state_fixture.hpp"

namespace pelvanto {
namespace {

class StartUp : public EngineFixture {
 protected:
  void Launch() {
    RegisterGame(world);
    // Registered under the menu's name after RegisterGame, so that the change of scene can be
    // watched without building the real menu.
    world.RegisterScene("MENU_PRINCIPAL", [](World&) {});
    world.LoadScene(kFirstScene);
    Tick();
  }
};

TEST_F(StartUp, AppliesTheSavedOptionsAndOpensTheMenuAfterThreeSeconds) {
  Preferences::SetInt("Idioma", 5);
  Preferences::SetInt("FPS", 0);
  Preferences::SetInt("EfectosSonido", 0);
  Launch();

  EXPECT_EQ(Time::target_frame_rate, 30);
  EXPECT_EQ(AudioListener::volume, 0);
  EXPECT_TRUE(VariablesGlobales::google_pc);
  EXPECT_THAT(world.FindComponents<Label>(), testing::Contains(testing::Property(&Label::text, "CARICAMENTO")));
  EXPECT_EQ(TextoVoces::GetTextoRadio("ultima_vuelta", 0), "Ultimo giro. Portala a casa.");
  // Still in the first scene after 2.9 s and in the menu after 3.1 s, which brackets the three
  // seconds.
  RunFor(2.9f);
  EXPECT_EQ(world.scene_name(), kFirstScene);
  RunFor(0.2f);
  EXPECT_EQ(world.scene_name(), "MENU_PRINCIPAL");
}

TEST_F(StartUp, AFirstStartSpeaksTheDevicesLanguageAndKeepsIt) {
  setenv("LANGUAGE", "pt_BR", 1);
  Launch();
  // The -1 would come back if the language had been used but not stored.
  EXPECT_EQ(Preferences::GetInt("Idioma", -1), 2);
  EXPECT_THAT(world.FindComponents<Label>(), testing::Contains(testing::Property(&Label::text, "CARREGANDO")));
  EXPECT_EQ(TextoVoces::GetTextoRadio("ultima_vuelta", 0), "Última volta. Traga o carro para casa.");
}

TEST_F(StartUp, BuildsTheFieldWithAnIconOfItsOwnForEveryone) {
  Launch();
  ASSERT_EQ(VariablesGlobales::array_pilotos.size(), 22u);
  ASSERT_EQ(VariablesGlobales::array_equipos.size(), 11u);
  const Piloto* driver = VariablesGlobales::GetPilotoSegunTag("Player_IA_4");
  // Comparing pointers shows that the tag and the team lead to the same driver object.
  EXPECT_EQ(driver, VariablesGlobales::array_equipos[2].piloto_2);
  EXPECT_EQ(driver->nombre_piloto_adbreviado, "KEV");
  EXPECT_EQ(VariablesGlobales::array_equipos[10].GetRendimientoEquipoGuardado(), 0);
  for (int model = 0; model < kNumeroModelos; ++model) {
    // The stock car has an entry for each of the 22 drivers, the other models one for each of the
    // 11 teams.
    EXPECT_EQ(VariablesGlobalesCoches::ObtenerArrayModeloCoches(model).size(), model == kModeloNascar ? 22u : 11u);
  }

  std::vector<std::vector<Rgba>> seen;
  for (const Equipo& team : VariablesGlobales::array_equipos) {
    for (const TexturePtr& icon : {team.icono_equipo, team.piloto_1->icono_piloto, team.piloto_2->icono_piloto}) {
      ASSERT_TRUE(icon) << team.nombre_equipo;
      // Compares pixels and not pointers, so two textures with the same picture count as a repeat.
      // All 11 * 3 = 33 icons have to differ.
      const std::vector<Rgba> pixels = icon->Read().pixels;
      EXPECT_EQ(std::ranges::count(seen, pixels), 0) << team.nombre_equipo;
      seen.push_back(pixels);
    }
  }
}

}  // namespace
}  // namespace pelvanto
