/*
 * Checks the helpers for time texts, frame timers, delayed scene loads and the release of car
 * textures. The tests that depend on time move the world forward with Tick and RunFor, and then
 * look at what has happened by that moment.
 */
#include "platform/core/time.hpp"
#include "platform/scene/resources.hpp"
#include "state/corrutina.hpp"
#include "state/cronometro.hpp"
#include "state/herramientas.hpp"
#include "state/liberador_recursos.hpp"
#include "state/state_fixture.hpp"

namespace pelvanto {
namespace {

using TimeTexts = StateFixture;

TEST_F(TimeTexts, CutHundredthsAndSurviveAnyNumber) {
  // Digits beyond the hundredths are cut, so 179.999 stays 02:59.99, and from 180 on the text is
  // fixed. 1000 reads as no time although 1e30 does not, so it is matched as a value and not as a
  // limit.
  const std::pair<float, const char*> laps[] = {{0, "No Time"},         {1000, "No Time"},      {-4, "No Time"},
                                                {NAN, "No Time"},       {kInfinity, "No Time"}, {65.437f, "01:05.43"},
                                                {179.999f, "02:59.99"}, {180, "> 03:00"},       {1e30f, "> 03:00"}};
  for (const auto& [seconds, text] : laps) EXPECT_EQ(Cronometro::FormatearTiempo(seconds), text) << seconds;
  EXPECT_EQ(Cronometro::TiempoCronoTexto(65.9f), "01:05");
  EXPECT_EQ(Cronometro::TiempoCronoTextoExacto(NAN), "00:00.00");

  // Race totals have no hours: 3725.5 s are 62 minutes and 5.5 s, and the minutes may grow to
  // three digits.
  const std::pair<float, const char*> races[] = {{3725.5f, "62:05.50"}, {6000, "100:00.00"}, {-1, "00:00.00"}};
  for (const auto& [seconds, text] : races) EXPECT_EQ(Cronometro::FormatearTiempoTotalCarrera(seconds), text);
}

TEST_F(TimeTexts, GapsRoundToEvenAndCachesClamp) {
  // 0.125 and 0.375 are exact in binary and therefore true ties: 12.5 hundredths become 12 and
  // 37.5 become 38.
  const std::pair<float, const char*> gaps[] = {{0.125f, "+0.12"}, {0.375f, "+0.38"}, {-3, "+0.00"},
                                                {NAN, "+0.00"},    {75, "+59.99"},    {1e30f, "+59.99"}};
  for (const auto& [seconds, text] : gaps) EXPECT_EQ(Globales::ObtenerGapFormateado(seconds), text) << seconds;
  // An index outside the cache gives the entry at the nearer end instead of reading out of bounds.
  EXPECT_EQ(Globales::array_enteros_string[900], "449");
  EXPECT_EQ(Globales::array_porcentajes[-1], "0%");
  EXPECT_EQ(Globales::GetTiempoClasificacionCircuito(24), 74);
}

TEST_F(TimeTexts, ATimerDropsWhatItOvershoots) {
  Corrutina timer;
  int fired = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Tick();
    // 2.5 frames are reached on the third tick and the extra half frame is dropped, so 30 ticks
    // fire 30 / 3 = 10 times. Carrying the rest over would give 12.
    fired += timer.Esperar(2.5f * kFrame);
  }
  EXPECT_EQ(fired, 10);
}

class SceneLoader : public StateFixture {
 protected:
  SceneLoader() {
    for (const char* name : {"A", "B"}) world.RegisterScene(name, [](World&) {});
  }
  // Each request runs on a component of its own, so two requests really overlap and the loader has
  // to drop the second.
  void Request(const char* scene) { AddIdleComponent().Start(Herramientas::CargarEscena(world, scene, 0.2f)); }
};

TEST_F(SceneLoader, WaitsInGameTimeAndDropsASecondRequest) {
  Request("A");
  Request("B");
  // Game time stands still at scale 0, so the wait of 0.2 cannot end however long the loop runs.
  Time::scale = 0;
  RunFor(1);
  EXPECT_EQ(world.scene_name(), "");
  Time::scale = 1;
  RunFor(1);
  EXPECT_EQ(world.scene_name(), "A");
}

TEST_F(SceneLoader, AnInterruptedLoadDoesNotBlockTheNext) {
  Request("A");
  world.LoadScene("B");
  RunFor(1);
  EXPECT_EQ(world.scene_name(), "B");
  // This request would be dropped if the interrupted one still counted as pending.
  Request("A");
  RunFor(1);
  EXPECT_EQ(world.scene_name(), "A");
}

using ResourceRelease = StateFixture;

TEST_F(ResourceRelease, FreesEveryLiveryButTheRacedAndTheDefaultModels) {
  const auto blank = [] { return Texture::From("blank", Bitmap(1, 1)); };
  for (int model = 0; model < kNumeroModelos; ++model) {
    Resources::Register<Texture>(fmt::format("TexturasCochesLibreas/TexturaCoche_{}", model), blank);
  }
  Resources::Register<Texture>("TexturaRopaPredeterminada/TexturaRopa", blank);
  Coches::SetCocheSeleccionado(4);
  // Comes after the textures are registered and the car is selected, so that the new start-up
  // works with both.
  Restart();
  // Weak pointers let the test see when a texture is freed without keeping it alive itself.
  std::vector<std::weak_ptr<Texture>> liveries;
  auto& release = *world.Instantiate([](Object& object) { object.Add<LiberadorRecursos>(); }).Get<LiberadorRecursos>();
  for (const TexturePtr& livery : Coches::array_texturas_carrocerias_predeterminadas) {
    liveries.push_back(livery);
    // Gives each livery another owner, so the release has to clear the materials as well as the
    // tables.
    release.array_materiales_player.emplace_back(MakeMaterial(Shading::kPaint))->Set(property::kLiveryTex, livery);
  }
  int completed = 0;
  release.onLiberacionCompleta.Subscribe(&release, [&] { ++completed; });

  release.Liberar();
  // The callback has to come after 2.9 s and by 3.2 s, and only once.
  RunFor(2.9f);
  EXPECT_EQ(completed, 0);
  RunFor(0.3f);
  EXPECT_EQ(completed, 1);
  for (int model = 0; model < kNumeroModelos; ++model)
    EXPECT_EQ(liveries[model].expired(), model != 4 && model != 11) << model;
  EXPECT_TRUE(Globales::array_pilotos[0].textura_ropa);
  EXPECT_FALSE(Globales::array_pilotos[1].textura_ropa);

  Coches::ReestablecerTexturasCoches();
  // Model 10 was freed above, so a texture here shows that the reset brought it back.
  EXPECT_TRUE(Coches::ObtenerArrayModeloCoches(10)[21].textura_carroceria);
}

}  // namespace
}  // namespace pelvanto
