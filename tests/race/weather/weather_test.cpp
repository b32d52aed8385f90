/*
 * Checks how the weather is chosen before a race and how it then plays out on the circuit. Choose
 * writes the options and adds ClimaCarreraPrevia, which settles weather, hour and track
 * temperature in the shared globals; Load then builds a small circuit whose atmosphere reads them.
 * Tests steer events by writing tiempo_actual_clima, the seconds left in the current dry or wet
 * spell, and running frames until it is used up. Choose therefore comes before Load, and the
 * countdown is set to suit the spell in force.
 */
#include <map>
#include <set>

#include "localisation/texto_juego.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "presentation/quality/puntuacion_rendimiento_dispositivo.hpp"
#include "presentation/rain/gota.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "race/weather/clima_carrera.hpp"
#include "race/weather/clima_carrera_previa.hpp"
#include "scenes/circuit/atmosphere.hpp"
#include "state/referencias.hpp"
#include "state/state_fixture.hpp"

namespace pelvanto {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A circuit's atmosphere over no more of a circuit than it needs.
class Weather : public StateFixture {
 protected:
  // These are the values of the weather option. 0 leaves the weather to chance, as it does the
  // hour.
  static constexpr int kClear = 1, kRain = 2, kHeavyRain = 3;

  Weather() { Globales::modo_juego = TipoModoJuego::CarreraRapida; }

  // The options are written first because the component reads them when it is added. The globals
  // hold the result on return, with no frame run.
  ClimaCarreraPrevia& Choose(int weather, bool wet_start = false, int hour = 2) {
    Opciones::SetClimaCarrera(weather);
    Opciones::SetForzarLluviaInicio(wet_start);
    Opciones::SetHorarioCarrera(hour);
    return *world.Instantiate([](Object& menu) { menu.Add<ClimaCarreraPrevia>(); }).Get<ClimaCarreraPrevia>();
  }

  void Load() {
    world.RegisterScene("circuit", [this](World&) {
      // Each load makes new objects, so the handles are replaced here and those of the scene
      // before are not used again.
      circuit = {.floodlight_glow = world.AddObject("glow"),
                 .lamps_lit = world.AddObject("lit"),
                 .lamps_unlit = world.AddObject("unlit"),
                 .tunnel = world.AddObject("tunnel").SetPosition({500, 0, 0}),
                 .fine_detail = world.AddObject("detail"),
                 .wet_road = MakeMaterial(Shading::kLit)};
      auto& trigger = circuit.tunnel->Add<BoxCollider>();
      trigger.is_trigger = true;
      // The box is centred on x = 500, so it reaches from 475 to 525 and leaves the origin in the
      // open.
      trigger.size = Vec3(50);
      layer = world.AddObject("ObjetoCamaraCabina").SetActive(false).Add<PostProcessLayer>();
      Object& game_logic = world.AddObject("GameLogic");
      game_logic.Add<Referencias>();
      game_logic.Add<GestionadorRadio>();
      BuildAtmosphere(game_logic, layout, circuit);
    });
    world.LoadScene("circuit");
    // One frame lets the new scene settle before a test looks at it.
    Tick();
  }

  bool Shown(std::string_view name) { return world.Find(name); }
  Light& sun() { return *world.Find<Light>("Luz_1"); }

  const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath("CIRCUITO_AUSTRIA")));
  CircuitWorld circuit;
  Handle<PostProcessLayer> layer;
  Environment& environment = world.Use<Environment>();
};

TEST_F(Weather, IsDrawnWithItsOddsAndTemperatures) {
  std::map<int, int> weathers, hours;
  for (int i = 0; i < 2000; ++i) {
    Choose(0, true, 0);
    const bool rainy = Globales::clima == Clima::lluvioso;
    ++weathers[!rainy ? kClear : Globales::lluvia_intensa ? kHeavyRain : kRain];
    ++hours[Globales::hora_dia];
    // Rain sets the range whatever the hour. On a dry track hour 4 is cooler than the other three.
    const auto [coolest, hottest] = rainy                     ? std::pair(20, 29)
                                    : Globales::hora_dia == 4 ? std::pair(35, 39)
                                                              : std::pair(40, 69);
    ASSERT_THAT(Globales::temperatura_pista, AllOf(Ge(coolest), Le(hottest)));
    ASSERT_EQ(Globales::lloviendo, rainy);
    ASSERT_EQ(Globales::porcentaje_pista_mojada, rainy ? 100 : 0);
  }
  // Of 2000 draws 70% should be clear and 10% heavy rain. The standard deviations are about 20 and
  // 13, so the margins of 70 and 50 lie more than three of them out, and chance seldom fails the
  // test.
  EXPECT_NEAR(weathers[kClear], 1400, 70);
  EXPECT_NEAR(weathers[kHeavyRain], 200, 50);
  // The map is sorted by hour, so this holds when hours 1 to 4 have each come up and no other has.
  EXPECT_THAT(hours, testing::ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3), testing::Key(4)));

  // This model does not race in the wet, so even heavy rain from the start turns into a dry track.
  Coches::SetCocheSeleccionado(kModeloNascar);
  Choose(kHeavyRain, true);
  EXPECT_EQ(Globales::clima, Clima::despejado);
  EXPECT_TRUE(Globales::pista_seca);
}

TEST_F(Weather, TheForecastCountsTwelveSecondsToAMinute) {
  ClimaCarreraPrevia& previa = Choose(kRain);
  previa.guitext_tiempo_previsto = previa.object().Add<Label>();
  previa.hud_tiempo_previsto = previa.object().Add<Image>();
  const TexturePtr rain = previa.array_texturas_tiempo_meteorologico[2] = Texture::From("rain", Bitmap(1, 1));
  // 131 seconds at 12 to the minute are 10.9 minutes, and the forecast rounds down to 10.
  previa.ActualizarHUDPrevisionTiempoCarrera(Clima::lluvioso, true, false, 131);
  EXPECT_THAT(previa.guitext_tiempo_previsto->text(), testing::EndsWith(" 10 " + TextoJuego::texto_min));
  EXPECT_EQ(previa.hud_tiempo_previsto->texture, rain);
}

TEST_F(Weather, EachHourHasItsSunAndOnlyDarknessItsLamps) {
  struct Case {
    int weather, hour;
    float elevation;
    bool lamps;
  };
  // The last case is the same hour as the first, but rain lowers the sun from 70 to 50 degrees and
  // lights the lamps. The light map goes with hour 4 and not with darkness as such.
  for (const Case& expected :
       {Case{kClear, 1, 70, false}, {kClear, 3, 30, false}, {kClear, 4, 50, true}, {kRain, 1, 50, true}}) {
    Choose(expected.weather, false, expected.hour);
    // The scene must go by the hour already settled in the globals. Reading the option again would
    // find 0.
    Opciones::SetHorarioCarrera(0);  // As if the hour had been drawn at random.
    Load();
    EXPECT_NEAR(ToEuler(sun().object().rotation()).x, expected.elevation, 0.1f);
    EXPECT_EQ(Shown("glow") && Shown("lit"), expected.lamps);
    EXPECT_NE(Shown("unlit"), expected.lamps);
    EXPECT_EQ(environment.lighting.light_map != nullptr, expected.hour == 4);
  }
}

TEST_F(Weather, HeavyRainComesSoaksTheTrackAndPasses) {
  Choose(kHeavyRain);
  // One second of the dry spell is left, so the two seconds run below carry it into the rain.
  Globales::tiempo_actual_clima = 1;
  Load();
  const float cloudy_sun = sun().intensity;
  EXPECT_FALSE(Shown("GrupoParticulas"));

  RunFor(2);
  // Replaces the length drawn for this rain, so the stages below come at known times: 30 s are
  // left after the next run and 9 s after the one that follows it.
  Globales::tiempo_actual_clima = 59;
  EXPECT_TRUE(Shown("ParticulasLluvia") && Shown("GotasLluvia") && Globales::pista_seca);
  EXPECT_FALSE(Shown("LluviaIntensa"));
  RunFor(29);
  EXPECT_TRUE(Shown("LluviaIntensa"));
  // Half a minute of rain should wet about 30% of the track, give or take 6.5.
  EXPECT_THAT(Globales::porcentaje_pista_mojada, AllOf(Ge(23.5f), Le(36.5f)));
  EXPECT_TRUE(!Globales::pista_seca && circuit.wet_road->Get<TexturePtr>(property::kCube));
  EXPECT_FLOAT_EQ(environment.lighting.fog_density, 0.035f);
  EXPECT_LT(sun().intensity, cloudy_sun);
  for (const Gota* drop : world.FindComponents<Gota>()) {
    EXPECT_THAT(drop->Get<Rect>()->screen_position().x / Screen::size.x, AllOf(Ge(0.2f), Le(0.8f)));
  }
  EXPECT_EQ(world.FindComponents<Gota>().size(), 10u);

  RunFor(21);
  // With 9 s left the downpour is over, though it still rains.
  EXPECT_TRUE(Globales::lloviendo && !Shown("LluviaIntensa"));
  RunFor(15);
  // The time ran out 6 s ago, and drizzle alone remains.
  EXPECT_TRUE(Shown("Llovizna") && !Shown("ParticulasLluvia") && !Shown("GotasLluvia"));
  // A long dry spell keeps the next rain away while the track dries for 280 s.
  Globales::tiempo_actual_clima = 900;
  RunFor(280);
  EXPECT_FALSE(Shown("GrupoParticulas") || circuit.wet_road->Get<TexturePtr>(property::kCube));
  EXPECT_TRUE(Globales::pista_seca);
  EXPECT_FLOAT_EQ(sun().intensity, cloudy_sun);
}

TEST_F(Weather, TheRadioWarnsOfRainOnceAtEachStage) {
  Choose(kRain);
  Load();
  // This radio has no recordings, so it names in a warning each call that it is asked for.
  std::vector<std::string> calls;
  Log::SetEnabled(true);
  Log::SetListener([&](Log::Level level, std::string_view line) {
    // The call is the last word of the line. With no space in it, rfind gives npos, and adding 1
    // wraps to 0, so the whole line is taken.
    if (level != Log::Level::kInfo) calls.emplace_back(line.substr(line.rfind(' ') + 1));
  });
  // At 12 seconds to the minute this is 12.5 minutes ahead. The warnings for 10, 5 and 2 minutes
  // fall due at 120, 60 and 24 s, and the run ends a second after the rain begins.
  Globales::tiempo_actual_clima = 150;
  RunFor(151);
  // Ends the rain at once, so the next value counts towards a second one. That starts at 20 s,
  // already under the 24 s of the two-minute warning, and still has 5 s to go when the run stops.
  Globales::tiempo_actual_clima = 0;
  Tick();
  Globales::tiempo_actual_clima = 20;
  RunFor(15);
  // The listener holds a reference to the local list and must not outlive it.
  Log::SetListener(nullptr);
  EXPECT_THAT(calls, testing::ElementsAre("lluvia_10_min", "lluvia_5_min", "lluvia_2_min", "lluvia_inminente",
                                          "lluvia_comienza", "lluvia_inminente"));
}

TEST_F(Weather, ItNeverRainsInClearWeatherOrInADuel) {
  Choose(kClear, true);
  Globales::tiempo_actual_clima = 1;
  Load();
  RunFor(2);
  EXPECT_FALSE(Globales::lloviendo);
  // The dry spell ran out and was followed by another one instead of by rain.
  EXPECT_GT(Globales::tiempo_actual_clima, 100);

  Choose(kHeavyRain, true, 4);
  // The mode changes after rain and hour 4 have been settled, so loading a duel has to override
  // both.
  Globales::modo_juego = TipoModoJuego::Multijugador;
  Load();
  EXPECT_TRUE(Globales::pista_seca && Globales::hora_dia == 2);
  EXPECT_FALSE(Shown("GrupoParticulas") || Shown("lit"));
}

TEST_F(Weather, BothMachinesOfADuelForecastTheSameClearSpellWhateverCameBefore) {
  Globales::modo_juego = TipoModoJuego::Multijugador;
  std::set<float> spells;
  for (const float left_over : {0.0f, 37.0f, 1000.0f}) {
    Globales::tiempo_actual_clima = left_over;
    // Moves the shared generator on, so a spell that depended on earlier draws would differ
    // between rounds. The set compares exact values, and one element means that all three loads
    // agreed.
    Random::Rules().Int(0, 1000);
    Load();
    spells.insert(Globales::tiempo_actual_clima);
  }
  ASSERT_EQ(spells.size(), 1);
  EXPECT_THAT(*spells.begin(), AllOf(Ge(120), Le(480)));
}

TEST_F(Weather, TheRainLeansIntoTheCarAndStopsAtATunnel) {
  Choose(kRain, true);
  Load();
  Object& car = world.AddObject("car").SetTag("Player");
  car.Add<Body>();
  car.Add<BoxCollider>();
  Referencias::player = car;
  for (const auto& [speed, lean] : {std::pair(10.0f, 12.5f), {30, 25}}) {
    // The speed is read from how far the player has moved since the last frame, so the new marker
    // stands one frame's travel ahead of the old one. At the rate of the first case, 1.25 degrees
    // per m/s, 30 m/s would give 37.5, but the lean stops at 25.
    Object& marker = world.AddObject("marker").SetPosition(Referencias::player->position() + kForward * speed * kFrame);
    Referencias::player = marker;
    Tick();
    EXPECT_NEAR(ToEuler(world.Find("GrupoParticulas")->rotation()).x, lean, 0.1f);
  }
  for (const float x : {500.0f, 0.0f}) {
    // The car carries the tag and the collider, so it sets off the tunnel's trigger although a
    // marker stands in as the player.
    car.SetPosition({x, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Shown("ParticulasLluvia"), x == 0);
  }
}

TEST_F(Weather, EachGraphicsLevelAddsToTheLast) {
  Opciones::SetFPSSeleccionadoGuardado(0);
  for (int level = 0; const int shader_detail : {100, 200, 200, 300}) {
    Choose(kRain, true);
    Opciones::SetGraficosSeleccionadoGuardado(level);
    Load();
    EXPECT_EQ(environment.quality.shader_detail, shader_detail);
    EXPECT_EQ(Shown("detail"), level >= 1);
    EXPECT_EQ(Shown("GotasLluvia"), level >= 1);
    EXPECT_EQ(sun().shadows != Shadows::kNone, level >= 2);
    EXPECT_EQ(layer->enabled() && Shown("PostProcessing"), level == 3);
    ++level;
  }
  EXPECT_EQ(Time::target_frame_rate, 30);
  // The views go in pairs: 0 and 1 get 25, 2 and 3 get 15, and 4 gets 10. This uses the scene left
  // by the last load, at level 3.
  for (int view = 0; const float shutter_angle : {25, 25, 15, 15, 10}) {
    Referencias::script_calidad_grafica->EstablecerParametrosMotionBlur(view++);
    EXPECT_EQ(Referencias::script_calidad_grafica->volume->motion_blur->shutter_angle, shutter_angle);
  }
}

TEST_F(Weather, AWideScreenGetsBandsAndAStrongMachineTheTopScore) {
  engine.Resize({2400, 1080});
  auto& camera = world.AddObject("camera").Add<Camera>();
  camera.object().Add<AspectRatioCamara>();
  Tick();
  // A picture of 16:9 at a height of 1080 is 1920 wide, or 0.8 of 2400. The remaining 480 make two
  // bands of 0.1 each.
  EXPECT_LT(glm::distance(camera.viewport, Vec4(0.1f, 0, 0.8f, 1)), 1e-5f);
  EXPECT_EQ(PuntuacionRendimientoDispositivo::ObtenerPuntuacionHardware({8, 8192, 120, 16384, 2400}), 6);
  EXPECT_EQ(PuntuacionRendimientoDispositivo::ObtenerPuntuacionHardware({4, 3072, 60, 4096, 1280}), 2);
}

}  // namespace
}  // namespace pelvanto
