/*
 * Puts the drivers in a chosen finishing order, loads a result scene and checks what it shows,
 * pays and records. Finish does both steps for the summary, and loading the summary is by itself
 * what settles a round: credits, points, statistics and the move to the next circuit. State that a
 * scene reads must therefore be set before the load. Tests of what is kept restart the session on
 * the same folder and read the values again; the tables for standings, qualifying, practice and
 * pit stops are compared with the static data they are built from.
 */
#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "menus/career/gestionador_trofeos.hpp"
#include "menus/menu_fixture.hpp"
#include "menus/results/listado_paradas_efectuadas.hpp"
#include "menus/results/listados.hpp"
#include "menus/results/logica_escena_podium.hpp"
#include "menus/results/logica_escena_resumen_carrera.hpp"
#include "platform/audio/audio_source.hpp"
#include "presentation/interface/efecto_numeros_progresivos.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using Estadisticas = VariablesGlobalesEstadisticas;
using Estado = VariablesGlobales;
using Logros = GestionadorLogrosDesbloqueados;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class SummaryTest : public MenuFixture {
 protected:
  static constexpr int kFirstBalance = 50'000;

  SummaryTest() {
    Estado::ReiniciarCampeonato();
    VariablesGlobalesTorneos::ReiniciarTorneo();
  }

  /// The others finish in roster order.
  static void Classify(TipoModoJuego mode, int position) {
    Estado::modo_juego = mode;
    // Places count from 0. Drivers up to the player's place move up one and the rest keep their
    // index: for position 2, drivers 1 and 2 take places 0 and 1, and driver 3 stays at 3. The
    // player's own entry comes out as -1 here and is set just after.
    for (Piloto& driver : Estado::array_pilotos)
      driver.posicion_carrera = driver.indice_piloto - (driver.indice_piloto <= position);
    Estado::array_pilotos[0].posicion_carrera = position;
  }

  void Finish(TipoModoJuego mode, int position) {
    Classify(mode, position);
    session->Load(kResumen);
  }

  static int Prize(int position) {
    return VariablesGlobalesRecompensas::DineroConseguidoPrimerPuesto(position, 0, 3, false);
  }
};

TEST_F(SummaryTest, ARoundIsSettledOnDiskWholeAndTheSeasonResumes) {
  Estado::SetCircuitoActual(7);
  Finish(TipoModoJuego::CampeonatoDelMundo, 2);
  EXPECT_THAT(Texts(),
              IsSupersetOf({"3°", "15", "WORLD CHAMPIONSHIP  (AMATEUR)  <color=#ffff00>Saudi Arabia</color>"}));

  Preferences::Close();  // As in a crash: what has not been saved is lost.
  Restart();
  // Index 8 after the round at 7; the screen counts from 1 and shows 9 of 20.
  EXPECT_EQ(Estado::GetCircuitoActual(), 8);
  // Driver 1 is the winner, moved up by Classify; the player in place 2 is third, which counts as
  // a podium but not as a win.
  EXPECT_EQ(Estado::GetPuntuacionMundial(1, 7), 25);
  EXPECT_EQ(Estado::GetCreditos(), kFirstBalance + Prize(2));
  EXPECT_EQ(Estadisticas::GetPuntosTotalesConseguidos(), 15);
  EXPECT_EQ(Estadisticas::GetPodiosConseguidos(0), 1);
  EXPECT_EQ(Estadisticas::GetCarrerasGanadas(0), 0);
  EXPECT_THAT(Texts(), IsSupersetOf({"NEXT RACE  9/20", "Mexico", "P3"}));
}

// The summary alone settles a round: a quit anywhere before it runs the round again, a quit at it goes on to the next.
TEST_F(SummaryTest, QuittingAtAnySceneOfARoundResumesTheSeasonWhereItWas) {
  const std::string& circuit = Estado::array_nombres_escenas_circuitos.at(0);
  // In the order a round passes them. The summary comes last, so the one stop that settles leaves
  // nothing behind for the others.
  const std::string_view stops[] = {kMenuCarrera, kPrecarga, circuit, kPodium, kIntermedia, kResumen};
  for (const std::string_view stop : stops) {
    SCOPED_TRACE(stop);
    Estado::ReiniciarCampeonato();
    Estado::SetCreditos(0);
    PressFor("BotonContinuarCampeonatoDelMundo", kMenuCarrera);
    if (stop != kMenuCarrera) PressFor("BotonContinuar", kPrecarga);
    if (stop != kMenuCarrera && stop != kPrecarga) session->AwaitScene(circuit, 60);
    if (stop == kPodium || stop == kIntermedia || stop == kResumen) {
      Classify(TipoModoJuego::CampeonatoDelMundo, 0);
      session->Load(stop);
    }

    Restart();
    const bool settled = stop == kResumen;
    EXPECT_EQ(Estado::GetCircuitoActual(), int(settled));
    EXPECT_EQ(Estado::GetPuntuacionMundial(0, 0), settled ? 25 : 0);
    EXPECT_EQ(Estadisticas::GetCarrerasDisputadas(0), int(settled));
    EXPECT_EQ(Estado::GetCreditos(), settled ? Prize(0) : 0);
    EXPECT_THAT(Texts(), Contains(settled ? "NEXT RACE  2/20" : "NEXT RACE  1/20"));
  }
}

TEST_F(SummaryTest, OnlyRacesPayAndOnlyTheChampionshipCounts) {
  Finish(TipoModoJuego::Entrenamiento, 0);
  Finish(TipoModoJuego::Clasificacion, 0);
  EXPECT_EQ(Estado::GetCreditos(), kFirstBalance);
  Finish(TipoModoJuego::CarreraRapida, 0);
  EXPECT_THAT(Texts(), Contains("---"));
  // A retirement: the prize of the quick race stays the sole payment, while the tournament still
  // moves on to its next race.
  Estado::array_pilotos[0].abandono = true;
  Finish(TipoModoJuego::Torneo, 21);
  EXPECT_EQ(Estado::GetCreditos(), kFirstBalance + Prize(0));
  EXPECT_EQ(Estadisticas::GetCarrerasDisputadas(0), 0);
  EXPECT_EQ(Estado::GetCircuitoActual(), 0);
  EXPECT_EQ(VariablesGlobalesTorneos::GetCarreraActualTorneo(), 1);
}

TEST_F(SummaryTest, TheLastRaceDecidesTheTitleAndItsBonusIsPaidOnce) {
  // The player comes second. With a lead of 7 the two end level and the player has the title; with
  // 6 the player ends one point behind and gets the smaller bonus.
  struct Case {
    TipoModoJuego mode;
    int lead_before;  // The rival wins the last race by 7 points.
    int bonus;
    const char* winner_figure;
  };
  for (const Case& c :
       {Case{TipoModoJuego::CampeonatoDelMundo, 7, 600'000, "600.000"},
        Case{TipoModoJuego::CampeonatoDelMundo, 6, 100'000, "0"}, Case{TipoModoJuego::Torneo, 7, 150'000, "150.000"},
        Case{TipoModoJuego::Torneo, 6, 25'000, "0"}}) {
    SCOPED_TRACE(c.bonus);
    Estado::ReiniciarCampeonato();
    Estado::SetCircuitoActual(19);
    Estado::SetPuntuacionMundial(0, 0, c.lead_before);
    VariablesGlobalesTorneos::ReiniciarTorneo();
    VariablesGlobalesTorneos::SetCarreraActualTorneo(4);
    VariablesGlobalesTorneos::SetPuntuacionTorneo(0, 0, c.lead_before);
    Estado::SetCreditos(0);

    Finish(c.mode, 1);
    Press("BotonParadas");
    // Escape closes the pit stop panel, the first Enter opens the last one, and the second leaves
    // for the main menu.
    session->PressKey(Key::kEscape);
    EXPECT_FALSE(CanPress("BotonAtras"));
    session->PressKey(Key::kEnter);
    EXPECT_EQ(Find<LogicaEscenaResumenCarrera>().guitex_valor_recompensa_ganador_campeonato->text(), c.winner_figure);
    session->PressKey(Key::kEnter);
    session->AwaitScene(kMenuPrincipal);
    EXPECT_EQ(Estado::GetCreditos(), Prize(1) + c.bonus);
  }
  // Two of the four cases win, but a tournament is no championship. The title outlasts the resets
  // of the cases after it.
  EXPECT_EQ(Estadisticas::GetCampeonatosGanados(), 1);
  EXPECT_EQ(Estadisticas::GetLogrosDesbloqueados(0), 1);
}

TEST_F(SummaryTest, QuittingAtTheLastSummaryKeepsTheSeasonsBonus) {
  // The bonus must be in the balance whether or not the last panel was opened, so it cannot hang
  // on that button.
  for (const bool opens_last_panel : {false, true}) {
    Estado::ReiniciarCampeonato();
    Estado::SetCircuitoActual(19);
    Estado::SetCreditos(0);
    Finish(TipoModoJuego::CampeonatoDelMundo, 0);
    if (opens_last_panel) Press("BotonContinuarResumen");
    Restart();
    EXPECT_EQ(Estado::GetCreditos(), Prize(0) + 600'000);
  }
}

TEST_F(SummaryTest, TheVideoBonusIsPaidOnceAndCountedUpTo) {
  Finish(TipoModoJuego::CarreraRapida, 0);
  auto& summary = Find<LogicaEscenaResumenCarrera>();
  summary.VideoRecompensaCompletado();
  const int balance = Estado::GetCreditos();
  EXPECT_GE(balance, kFirstBalance + Prize(0) + 10'000);
  summary.VideoRecompensaCompletado();
  Press("BotonObtenerRecompensa");
  session->Run(3);
  EXPECT_TRUE(summary.panel_sustituto_ver_video->active());
  EXPECT_FALSE(CanPress("BotonVerVideo"));
  EXPECT_EQ(Estado::GetCreditos(), balance);
  // Groups by hand, for balances below a million: 61005 gives 61 and 005, so "61,005".
  EXPECT_EQ(summary.guitext_valor_dinero_total->text(), fmt::format("{},{:03}", balance / 1000, balance % 1000));
}

TEST_F(SummaryTest, ACountUpEndsAtItsTargetsEvenWithAStepOfZero) {
  Finish(TipoModoJuego::Entrenamiento, 0);
  auto& count = Find<EfectoNumerosProgresivos>();
  // The texts themselves hold the targets, so they are set before the call that puts them back to
  // 0.
  count.array_guitext[0]->SetText("19");
  count.array_guitext[1]->SetText("70000");
  count.ActivarEfectosNumerosProgresivo();
  EXPECT_EQ(count.array_guitext[1]->text(), "0");
  session->Run(1);
  EXPECT_EQ(count.array_guitext[0]->text(), "19");
  EXPECT_EQ(count.array_guitext[1]->text(), "70,000");
  EXPECT_FALSE(session->world().Find<AudioSource>("EfectoSonoroProgresionNumeros")->playing());
}

TEST_F(SummaryTest, AchievementsUnlockAtTheirThresholdsAndEarnTheRank) {
  Estadisticas::SetCarrerasGanadas(3, 299);
  Estadisticas::SetCarrerasGanadas(1, 250);
  Estadisticas::SetNumeroCarrerasGanadasMismoCampeonato(2, 10);
  for (int model = 0; model < 9; ++model) VariablesGlobalesCoches::SetCocheComprado(model);
  VariablesGlobalesCoches::SetNivelMejoraCoche(4, 2, kNivelMaximoMejora);
  Logros::ActualizamosLogrosDesbloqueados();
  Logros::ComprobarLogros_5_6_7();

  std::vector<int> unlocked;
  for (int i = 0; i < kNumeroLogros; ++i) {
    if (Estadisticas::GetLogrosDesbloqueados(i)) unlocked.push_back(i);
  }
  EXPECT_THAT(unlocked, ElementsAre(6, 16, 17, 28, 29, 32));
  EXPECT_EQ(Estadisticas::GetPuntosJugador(), 420);
  EXPECT_EQ(Estadisticas::GetRangoActualPiloto(), 1);

  Estado::ReiniciarCampeonato();
  // No check is called after this purchase; the 500 points more, from 420 to 920, must come by the
  // end of the restart.
  VariablesGlobalesCoches::SetCocheComprado(9);
  Restart();
  EXPECT_EQ(Estadisticas::GetPuntosJugador(), 920);
}

TEST_F(SummaryTest, TheSixteenthTrophyStandsForEveryLaterTitle) {
  // With the win below the titles come to 17, past the sixteenth trophy at index 15, which must
  // stay the one shown.
  Estadisticas::SetCampeonatosGanados(16);
  Estado::SetCircuitoActual(19);
  Finish(TipoModoJuego::CampeonatoDelMundo, 0);
  Press("BotonContinuarResumen");
  const auto& trophies = Find<GestionadorTrofeosCampeonatoGanado>().array_trofeos;
  EXPECT_EQ(std::ranges::count_if(trophies, [](const Object* trophy) { return trophy->active(); }), 1);
  EXPECT_TRUE(trophies.at(15)->active());
}

// The main menu gives the player the better place when level on points, so the table must too.
TEST_F(SummaryTest, StandingsMarkThePlayerAmongNamesakesAheadOfThoseLevelOnPoints) {
  Estado::array_pilotos[0].SetNombrePiloto("Ana");
  Estado::array_pilotos[1].SetNombrePiloto("Ana");
  // Driver 2 leads with 20, then the player and driver 1 with 10 each. Both are called Ana, so the
  // colour of the row alone tells which of them it is.
  for (const int driver : {0, 1, 2}) Estado::SetPuntuacionMundial(driver, 3, driver == 2 ? 20 : 10);
  session->Load(kClasificacion);
  const auto& drivers = Find<ListadoClasificacion>();
  for (const int row : {1, 2}) {
    EXPECT_THAT(TextsIn(drivers.array_filas[row]->object()),
                IsSupersetOf({std::to_string(row + 1), std::string("Ana"), std::string("10")}));
    EXPECT_EQ(drivers.array_filas[row]->color == drivers.color_casilla_player, row == 1);
  }
  EXPECT_EQ(Estado::ObtenerPosicionJugador(), 2);

  // This point takes drivers 2 and 3 to 21 together, ahead of the 20 of drivers 0 and 1; without
  // it the teams would be level.
  Estado::SetPuntuacionMundial(3, 4, 1);
  session->Load(kConstructores);
  const auto& teams = Find<ListadoClasificacionConstructores>();
  EXPECT_EQ(TextsIn(teams.array_filas[0]->object()).back(), "21");
  EXPECT_EQ(teams.array_iconos_equipos[0]->texture, Estado::array_equipos[1].icono_equipo);
}

TEST_F(SummaryTest, TheQualifyingTableListsTheGridAndMarksThePlayerWhenTimesAreEqual) {
  // The player shares a time with the second driver, and a third is faster than both.
  for (Piloto& driver : Estado::array_pilotos)
    driver.mejor_tiempo_clasificacion_piloto = 80.0f + float(driver.indice_piloto);
  // The resulting order is driver 2, the player, driver 1, then the rest by index, from 83 for
  // driver 3 on.
  Estado::array_pilotos[0].mejor_tiempo_clasificacion_piloto =
      Estado::array_pilotos[1].mejor_tiempo_clasificacion_piloto = 70;
  Estado::array_pilotos[2].mejor_tiempo_clasificacion_piloto = 60;
  GestionadorParrilla::ActualizarPosicionesPilotosPorMejorTiempoClasificacion();
  Estado::array_pilotos[0].SetNombrePiloto("Ana");

  Estado::modo_juego = TipoModoJuego::Clasificacion;
  session->Load(kResumen);
  const auto& table = Find<ListadoResumenCarreraClasificacion>();
  for (const Piloto& driver : Estado::array_pilotos) {
    // Looks rows up by the computed place, so a table that sorted the tie in its own way would
    // show the wrong name.
    const Image& row = *table.array_filas[driver.posicion_clasificacion];
    EXPECT_EQ(TextsIn(row.object()).at(1), driver.nombre_piloto) << driver.indice_piloto;
    EXPECT_EQ(row.color == table.color_casilla_player, driver.indice_piloto == 0) << driver.indice_piloto;
  }
  EXPECT_EQ(Estado::array_pilotos[0].posicion_clasificacion, 1);
}

TEST_F(SummaryTest, PracticeLapsAreListedFastestFirst) {
  Estado::LimpiarDatosEntrenamiento();
  // The slower lap is stored first, so its place below must come from sorting. 75.25 seconds show
  // as 01:15.25, and the last four values, counted from 0, as sets counted from 1.
  Estado::GuardarDatosVueltaEntrenamiento(1, 80.5f, TipoNeumatico::medios, 0, 0, 0, 0);
  Estado::GuardarDatosVueltaEntrenamiento(2, 75.25f, TipoNeumatico::blandos, 0, 1, 2, 0);
  Finish(TipoModoJuego::Entrenamiento, 0);
  const auto& rows = Find<ListadoEntrenamiento>().array_filas;
  EXPECT_THAT(TextsIn(rows[0]->object()), ElementsAre("2", "01:15.25", "Soft", "SET 1", "SET 2", "SET 3", "SET 1"));
  EXPECT_THAT(TextsIn(rows[2]->object()), testing::Each("--"));
}

TEST_F(SummaryTest, ThePitStopChartShowsEachStintInTheOrderOfTheFinish) {
  VariablesGlobalesOpciones::SetNumeroVueltasCarrera(20);
  // A stop names the tyre fitted and the lap, so the tyre of the first stint is not in the list.
  Estado::array_pilotos[0].lista_paradas = {{TipoNeumatico::duros, 8}, {TipoNeumatico::medios, 15}};
  Finish(TipoModoJuego::CarreraRapida, 4);
  Press("BotonParadas");

  const Object& row = Find<ListadoParadasEfectuadas>().array_filas[0]->object();
  // Rows keep the driver's index in the array, while their order on the screen is that of the
  // finish: place 4 is the fifth child.
  EXPECT_EQ(row.parent()->children()[4], &row);
  EXPECT_THAT(TextsIn(row), ElementsAre("5", testing::_, "8", "15"));
  const auto& line = *row.Get<LineaParadasEfectuadasPiloto>();
  // A bar reaches to the end of its stint rather than showing its length: with 20 laps the ends
  // are at 8/21 and 15/21, about 0.38 and 0.71, and the last fills the whole line.
  const std::pair<TipoNeumatico, float> stints[] = {
      {TipoNeumatico::blandos, 8 / 21.0f}, {TipoNeumatico::duros, 15 / 21.0f}, {TipoNeumatico::medios, 1}};
  for (int i = 0; const auto& [tyre, end] : stints) {
    const Image& bar = *line.array_barras_duracion_neumatico[i++];
    EXPECT_EQ(bar.color, line.array_colores_neumaticos[int(tyre)]);
    EXPECT_FLOAT_EQ(bar.fill_amount, end);
  }
}

TEST_F(SummaryTest, ThePodiumNamesTheRaceAndLeadsToTheSummary) {
  Estado::modo_juego = TipoModoJuego::CarreraRapida;
  Estado::indice_circuito_carrera_rapida = 24;
  session->Load(kPodium);
  EXPECT_EQ(Find<LogicaEscenaPodium>().texto_tipo_carrera->text(), "Pelvanto");
  EXPECT_EQ(Find<LogicaEscenaPodium>().texto_circuito->text(), "Japan");
  // Four seconds in, the transition is half faded; the rest of it and the scene change fit in the
  // time allowed below.
  session->Run(4);
  EXPECT_NEAR(Find<LogicaEscenaPodium>().panelTransicion->color.a, 0.5f, 0.05f);
  session->AwaitScene(kResumen, 3.5f);
}

}  // namespace
}  // namespace pelvanto
