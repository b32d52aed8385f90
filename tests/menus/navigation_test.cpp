/*
 * Walks the menus by button and key and checks which scene opens, what the screen says, and what
 * reaches the stored options and the loaded race. Several tests write the static game state
 * directly to stand at a given point of the game; that has to come before the scene load or button
 * press that reads it. Option tests change rows through Step, which finds the right tab, and judge
 * them by StoredOptions, the screen or the state of the race. A second session on the fixture's
 * folder tells what was stored from what was merely in memory.
 */
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/controls/edit_steer.hpp"
#include "menus/menu_fixture.hpp"
#include "menus/options/logica_opcion.hpp"
#include "menus/shell/musica_fondo.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/resources.hpp"
#include "platform/ui/rect.hpp"
#include "presentation/cameras/gestion_fov.hpp"
#include "presentation/cockpit/efecto_movimiento_onboard.hpp"
#include "race/referee/game_logic.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class NavigationTest : public MenuFixture {
 protected:
  void Back(std::string_view scene) {
    session->PressKey(Key::kEscape);
    session->AwaitScene(scene);
  }

  static std::string Arrow(TipoOpcionMenu option, std::string_view side = "Derecha") {
    // The number in the name is the option's enum value: value 4 on the default side gives
    // "Opcion4Derecha".
    return fmt::format("Opcion{}{}", int(option), side);
  }

  /// Steps an option from whichever tab has it.
  void Step(TipoOpcionMenu option, std::string_view side = "Derecha") {
    for (const char* tab :
         {"PestanaGeneral", "PestanaCarrera", "PestanaDificultad", "PestanaGraficos", "PestanaCamara"}) {
      // Asked again for each tab, so once the arrow can be pressed the remaining tabs are left
      // alone, and no tab is touched if it is already in reach.
      if (!CanPress(Arrow(option, side))) Press(tab);
    }
    Press(Arrow(option, side));
    if (option == TipoOpcionMenu::conduccion) session->PressKey(Key::kEscape);
  }

  // Values come in the order FindComponents gives the rows, so an index here matches the same
  // index in a list of rows taken from that call.
  std::vector<int> StoredOptions() {
    std::vector<int> values;
    for (LogicaOpcion* row : session->world().FindComponents<LogicaOpcion>())
      values.push_back(row->ObtenerOpcionGuardada());
    return values;
  }

  int MusicPlaying() { return int(MusicaFondo::instance->object().GetAllInChildren<AudioSource>().size()); }
};

TEST_F(NavigationTest, TheGuideOpensByItselfOnlyOnce) {
  // The fixture has already reached the menu once on this folder, so this is the second start,
  // where the guide must stay closed.
  session.emplace(rig::Options{.data_dir = folder.path()});
  session->AwaitScene(kMenuPrincipal);
  EXPECT_FALSE(CanPress("BotonContinuarGuia"));
  Press("BotonInformacionJuego");
  EXPECT_FALSE(CanPress("BotonOpciones"));
}

TEST_F(NavigationTest, TheGuidesWheelFollowsADragAndSpringsBack) {
  using enum PointerEvent::Phase;
  Press("BotonInformacionJuego");
  Press("BotonAsistencias");
  session->Run(1);
  const EditSteer& wheel = Find<EditSteer>();
  const Vec2 centre = wheel.Get<Rect>()->screen_area().centre();
  // Ticks after each event, so that press, move and release arrive in separate frames.
  const auto point = [&](PointerEvent::Phase phase, const Vec2& offset) {
    InputFeed::Point({phase, kMousePointer, centre + offset});
    session->Tick();
  };
  // From (0, 50) to (50, 0) about the centre is a quarter turn, hence the 90 degrees read below.
  point(kDown, {0, 50});
  point(kMove, {50, 0});
  session->Run(0.5f);
  EXPECT_NEAR(wheel.GetAngulo(), 90, 1);
  point(kUp, {50, 0});
  session->Run(0.4f);
  EXPECT_EQ(wheel.GetAngulo(), 0);
}

TEST_F(NavigationTest, BackRetracesTheWayOfEachMode) {
  PressFor("BotonCarreraRapida", kTipoCircuitos);
  PressFor("BotonCircuitosCampeonato", kCircuitos);
  PressFor("BotonCircuito11", kMenuCarrera);
  EXPECT_THAT(Texts(), IsSupersetOf({"Belgium", "QUICK RACE", "3 LAPS"}));
  PressFor("BotonOpciones", kOpciones);
  // The first step leaves the options, which go back to the screen that opened them and not to the
  // main menu.
  for (const char* scene : {kMenuCarrera, kCircuitos, kTipoCircuitos, kMenuPrincipal}) Back(scene);

  PressFor("BotonTorneo", kTorneo);
  PressFor("BotonContinuarTorneo", kMenuCarrera);
  for (const char* scene : {kTorneo, kMenuPrincipal}) Back(scene);
}

TEST_F(NavigationTest, AnOvalNeedsTheRankOfProfessional) {
  PressFor("BotonEntrenamiento", kTipoCircuitos);
  PressFor("BotonOtrosCircuitos", kCircuitos);
  Press("BotonCircuito21");
  Press("BotonAceptar");
  // Time for a scene change to happen, if the refused circuit had started one after all.
  session->Run(1);
  EXPECT_EQ(session->world().scene_name(), kCircuitos);
  EXPECT_EQ(VariablesGlobales::indice_circuito_entrenamiento, 0);

  // The rank is raised while the circuit screen stays open; the next press must see it without a
  // reload.
  VariablesGlobalesEstadisticas::SetRangoActualPiloto(500);
  PressFor("BotonCircuito21", kMenuCarrera);
  EXPECT_TRUE(VariablesGlobales::es_circuito_nascar);
  EXPECT_EQ(VariablesGlobales::indice_circuito_carrera_rapida, 21);
}

TEST_F(NavigationTest, ARoundBeginsWithQualifyingOnlyWhileThatIsOnAndStillToBeRun) {
  VariablesGlobalesOpciones::SetTipoPosicionamientoCarrera(1);
  PressFor("BotonContinuarCampeonatoDelMundo", kMenuCarrera);
  EXPECT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::Clasificacion);
  EXPECT_THAT(Texts(), IsSupersetOf({"QUALIFYING", "5 LAPS"}));

  // With the flag set the round's qualifying counts as run, so the championship's difficulty is
  // locked while the quick race's can still be changed.
  VariablesGlobales::clasificacion_efectuada = true;
  PressFor("BotonOpciones", kOpciones);
  Press("PestanaDificultad");
  EXPECT_FALSE(CanPress(Arrow(TipoOpcionMenu::dificultad_ia_campeonato)));
  EXPECT_TRUE(CanPress(Arrow(TipoOpcionMenu::dificultad_ia_carrera_rapida)));
  // Coming back to the race menu is what has the mode chosen again: qualifying before, the race
  // now.
  Back(kMenuCarrera);
  EXPECT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::CampeonatoDelMundo);
}

TEST_F(NavigationTest, AQualifiedRoundIsRacedFromItsGridAfterARestart) {
  const auto grid = [] {
    std::vector<int> places;
    places.reserve(VariablesGlobales::array_pilotos.size());
    for (const Piloto& driver : VariablesGlobales::array_pilotos) places.push_back(driver.posicion_carrera);
    return places;
  };
  const auto enter_round = [&] {
    PressFor("BotonContinuarCampeonatoDelMundo", kMenuCarrera);
    PressFor("BotonContinuar", kPrecarga);
    session->AwaitScene(VariablesGlobales::array_nombres_escenas_circuitos.at(0), 60);
  };
  VariablesGlobalesOpciones::SetTipoPosicionamientoCarrera(1);
  enter_round();
  // One lap past the last ends qualifying without driving it; with 5 laps the counter goes to 6.
  Referencias::script_gamelogic->lap = VariablesGlobales::numero_vueltas_clasificacion + 1;
  session->AwaitScene(kResumen, 40);
  const std::vector<int> qualified = grid();

  // Cleared by hand so that the second entry can learn from the stored data alone that qualifying
  // is over.
  VariablesGlobales::clasificacion_efectuada = false;  // As in a new process.
  Restart();
  enter_round();
  EXPECT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::CampeonatoDelMundo);
  EXPECT_EQ(grid(), qualified);
}

TEST_F(NavigationTest, TheStartingTyreSuitsTheCarAndTheWeatherUntilThePlayerChooses) {
  VariablesGlobalesCoches::SetCocheSeleccionado(kModeloNascar);
  session->Load(kMenuCarrera);
  EXPECT_FALSE(CanPress("BotonEstrategia"));
  EXPECT_THAT(Texts(), Contains("Slick Tyres"));

  VariablesGlobalesCoches::SetCocheSeleccionado(11);
  VariablesGlobalesOpciones::SetClimaCarrera(2);
  VariablesGlobalesOpciones::SetForzarLluviaInicio(1);
  session->Load(kMenuCarrera);
  EXPECT_THAT(Texts(), Contains("Wet"));

  // The rain settings still hold, so Hard shows that the player's choice outranks the tyre that
  // suits the weather.
  Press("BotonEstrategia");
  Press("BotonNeumatico2");
  session->PressKey(Key::kEnter);
  EXPECT_THAT(Texts(), Contains("Hard"));
  EXPECT_EQ(VariablesGlobalesCoches::neumaticos_seleccionados, TipoNeumatico::duros);
}

TEST_F(NavigationTest, EachOptionChangesItselfAloneAndPersists) {
  PressFor("BotonOpciones", kOpciones);
  const std::vector<LogicaOpcion*> rows = session->world().FindComponents<LogicaOpcion>();
  ASSERT_EQ(rows.size(), 19u);
  std::vector<int> expected = StoredOptions();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Step(rows[i]->tipo_opcion_menu);
    // Wraps past the last value: with 3 values, a stored 2 becomes 0. Changes pile up in expected,
    // so comparing the whole list also shows a step that touches another row.
    expected[i] = (expected[i] + 1) % rows[i]->numero_opciones;
    EXPECT_EQ(StoredOptions(), expected) << "row " << i;
  }
  EXPECT_FALSE(CanPress(Arrow(TipoOpcionMenu::ajustes_fov))) << "the dynamic field of view locks it";

  // The rig sets the weather at a start, so the stepped value is given again; no language is
  // given, so the stored one has to come back.
  session.emplace(rig::Options{.weather = 2, .data_dir = folder.path()});
  session->Load(kOpciones);
  EXPECT_EQ(StoredOptions(), expected);
  EXPECT_EQ(VariablesGlobalesOpciones::GetNumeroVueltasCarrera(), 5);
}

// What each row governs is read where it takes effect: on the menus at once, in a race when it loads.
TEST_F(NavigationTest, EveryOptionReachesWhatItGoverns) {
  using enum TipoOpcionMenu;
  PressFor("BotonOpciones", kOpciones);
  // ajustes_fov stands twice and gives the offset of 2 checked in the race. It has to be stepped
  // before fov_dinamico is switched on, which locks it.
  for (const TipoOpcionMenu row :
       {conduccion, vueltas, clima, forzar_lluvia, horario, dificultad_ia_carrera_rapida, adelantamiento_ia,
        limites_de_pista, nivel_graficos, numero_fps, ajustes_fov, ajustes_fov, efecto_cockpit, sonido, idioma})
    Step(row);
  Back(kMenuPrincipal);
  EXPECT_EQ(AudioListener::volume, 0);
  EXPECT_THAT(Texts(), IsSupersetOf({"CORRIDA RÁPIDA", "SIMULAÇÃO"}));

  PressFor("BotonCarreraRapida", kTipoCircuitos);
  PressFor("BotonCircuitosCampeonato", kCircuitos);
  PressFor("BotonCircuito0", kMenuCarrera);
  EXPECT_THAT(Texts(), Contains("5 VOLTAS"));
  PressFor("BotonContinuar", kPrecarga);
  session->AwaitScene(VariablesGlobales::array_nombres_escenas_circuitos.at(0), 60);
  EXPECT_EQ(Referencias::conduccion_seleccionada, kConduccionSimulacion);
  EXPECT_EQ(Referencias::script_gamelogic->numero_vueltas_carrera, 5);
  EXPECT_TRUE(VariablesGlobales::lloviendo) << "the rig's clear weather, one step on, and rain from the start";
  EXPECT_FALSE(VariablesGlobales::lluvia_intensa);
  EXPECT_EQ(VariablesGlobales::hora_dia, 3);
  // The quick race's row was stepped once; the championship's will be stepped twice and read as 2,
  // so a mix-up of the two would show.
  EXPECT_EQ(Referencias::nivel_dificultad_seleccionada, 1);
  EXPECT_EQ(Referencias::opcion_penalizaciones, 1);
  EXPECT_EQ(Referencias::nivel_grafico_guardado, 3);
  EXPECT_EQ(Time::target_frame_rate, 30);
  const ControlMonoplazaIA& rival = *session->world().FindComponent<ControlMonoplazaIA>();
  EXPECT_FLOAT_EQ(rival.detector_frontal->local_scale().x, 4.8f) << "the balanced overtaking";
  for (const GestionFOV* eye : session->world().FindComponents<GestionFOV>())
    EXPECT_FLOAT_EQ(eye->Get<Camera>()->field_of_view, eye->fov_base + 2);
  EXPECT_TRUE(session->world().FindComponent<EfectoMovimientoOnboard>()->activar_efecto_camara_cockpit);

  session->Load(kMenuPrincipal);
  PressFor("BotonOpciones", kOpciones);
  for (const TipoOpcionMenu row :
       {correr_clasificacion, dificultad_ia_campeonato, dificultad_ia_campeonato, fov_dinamico})
    Step(row);
  Back(kMenuPrincipal);
  PressFor("BotonContinuarCampeonatoDelMundo", kMenuCarrera);
  EXPECT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::Clasificacion);
  PressFor("BotonContinuar", kPrecarga);
  session->AwaitScene(VariablesGlobales::array_nombres_escenas_circuitos.at(0), 60);
  EXPECT_EQ(Referencias::nivel_dificultad_seleccionada, 2);
  // The offset of 2 set for the first race must not show here.
  for (const GestionFOV* eye : session->world().FindComponents<GestionFOV>())
    EXPECT_FLOAT_EQ(eye->Get<Camera>()->field_of_view, eye->fov_base) << "the dynamic one starts from the base";
}

TEST_F(NavigationTest, ANewLanguageRelabelsTheOptionsAtOnce) {
  VariablesGlobales::SetCreditos(1'250'000);
  PressFor("BotonOpciones", kOpciones);
  EXPECT_THAT(Texts(), Contains("1,250,000"));
  Step(TipoOpcionMenu::idioma, "Izquierda");
  Step(TipoOpcionMenu::idioma, "Izquierda");
  Press("PestanaCarrera");
  // The number's grouping follows the language too: 1,250,000 in English, 1.250.000 in German.
  EXPECT_THAT(Texts(), IsSupersetOf({"OPTIONEN", "RUNDEN", "WETTER", "1.250.000"}));
  EXPECT_THAT(Texts(), testing::Not(Contains("DISABLED")));
}

TEST_F(NavigationTest, AfterADuelTheMenuStoresChoicesAgainAndShowsTheCareersCar) {
  VariablesGlobales::modo_juego = TipoModoJuego::Multijugador;
  VariablesGlobalesCoches::coche_seleccionado_multijugador = 0;  // The career's is 11.
  // Time stands still, yet the in-between scene has to reach the main menu.
  Time::scale = 0;
  session->Load(kIntermedia);
  session->AwaitScene(kMenuPrincipal);
  EXPECT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::CampeonatoDelMundo);
  EXPECT_THAT(session->world().Find("Coches")->GetAllInChildren<MeshRenderer>(), Not(IsEmpty()));
}

TEST_F(NavigationTest, TheMusicStopsForARaceAndNeverPlaysTwice) {
  PressFor("BotonContinuarCampeonatoDelMundo", kMenuCarrera);
  MusicaFondo::instance->ActivarAudio();
  EXPECT_EQ(MusicPlaying(), 1);
  PressFor("BotonContinuar", kPrecarga);
  EXPECT_EQ(MusicPlaying(), 0);
  session->Load(kIntermedia);
  EXPECT_EQ(MusicPlaying(), 1);
  EXPECT_TRUE(MusicaFondo::instance->sound_source->playing());

  const std::vector<float>& samples = Resources::Load<AudioClip>(MusicaFondo::kRecurso)->samples();
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The peak is the larger swing of either sign: samples from -0.9 to 0.5 peak at 0.9. It must be
  // audible yet short of full scale.
  EXPECT_THAT(std::max(highest, -lowest), testing::AllOf(testing::Gt(0.4f), testing::Lt(1.0f)));
  // First and last sample nearly meet, so a repeat passes without a click.
  EXPECT_NEAR(samples.front(), samples.back(), 0.05f);
}

}  // namespace
}  // namespace pelvanto
