/*
 * Works the garage through its own buttons and sliders, buying, upgrading, tuning and painting
 * cars, and then checks what reached the stored state and the car on the track. A test starts from
 * the main menu, or goes straight to a race to open the set-up there. Balances, liveries and
 * set-ups are static state shared with the game, and saved files go to the fixture's folder, from
 * which a restart reads them back. The slow fixture hands that folder to a rig that measures top
 * speed.
 */
#include "driving/player/control_coche_player.hpp"
#include "menus/editor_fixture.hpp"
#include "menus/garage/logica_escena_seleccion_coche.hpp"
#include "menus/garage/logica_panel_edicion_coche.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/ui/slider.hpp"
#include "rig/lib/race.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using Coches = VariablesGlobalesCoches;
using Estado = VariablesGlobales;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class GarageTest : public EditorFixture {
 protected:
  // Overwrites the balance, with nothing unless told otherwise, before the garage shows its first
  // model. It needs the main menu to be open.
  void EnterGarage(int credits = 0) {
    Estado::SetCreditos(credits);
    PressFor("BotonConfiguracionMonoplaza", kGaraje);
  }
  void SaveAndLeave() { PressFor("BotonGuardarConfiguracion", kMenuPrincipal); }
  void Back() { session->PressKey(Key::kEscape); }
  int Shown() { return Find<LogicaEscenaSeleccionCoche>().GetIndiceCocheActual(); }

  /// Opens a system's tab and clicks one of its sliders at its right end, or its left.
  void Slide(int system, int setting, bool up) {
    Press("PestanaAjuste" + std::to_string(system));
    const Area area = session->world().Find<Rect>("SliderAjuste" + std::to_string(setting))->screen_area();
    // Two units in from the edge, so that the click still lands on the slider.
    session->Click({up ? area.max.x - 2 : area.min.x + 2, area.centre().y});
  }

  // Slider numbers run on from tab to tab, and each panel has its own numbering: the gears on tab
  // 1 are slider 1 in the standard panel but 2 in the simulation one.
  struct Move {
    int system, setting;
    bool up;
  };
  /// Moves one slider in each set-up panel of the model on show, and closes both.
  void Tune(const Move& standard, const Move& simulation) {
    for (const auto& [panel, move] :
         {std::pair("BotonAjustesStandard", standard), {"BotonAjustesSimulacion", simulation}}) {
      Press(panel);
      Slide(move.system, move.setting, move.up);
      // The new values are stored when the panel closes, so this press is what makes the move
      // last.
      Press("BotonGuardarAjustes");
    }
  }
  /// The strongest engine, or the mildest, in both handling models.
  void TuneEngine(bool strong) { Tune({0, 0, strong}, {0, 0, strong}); }

  void OpenSetupInRace(int handling) {
    VariablesGlobalesOpciones::SetConduccionSeleccionada(handling);
    Estado::SetMensajeAsistenciasMostrado();
    EnterRace();
    rig::AwaitLightsOut(*session);
    Press("BotonAjustesCoche");
    // Opening the panel stops the race clock, and closing it has to start it again.
    EXPECT_EQ(Time::scale, 0);
  }

  // Returns the entry in the shared array itself, so a reference kept by a test sees later paint
  // and resets.
  static Coche& Livery(int model, int index = 0) { return Coches::array_coches_modelo[model][index]; }
};

TEST_F(GarageTest, TooFewCreditsChangeNothingAndTheExactPriceBuys) {
  // One credit short of the 4,000,000 that the model costs.
  EnterGarage(3'999'999);
  Press("BotonFlechaDerecha");
  EXPECT_THAT(Texts(), IsSupersetOf({"4,000,000", "350 Km/h", "2.5 seg", "3 t", "+80%"}));
  for (const char* button :
       {"BotonComprar", "BotonGuardarConfiguracion", "BotonMejoras", "BotonAjustesStandard", "BotonAjustesSimulacion"})
    EXPECT_FALSE(CanPress(button)) << button;
  // Calls the purchase behind the disabled button, which must refuse by itself.
  Find<LogicaEscenaSeleccionCoche>().BotonComprarConCreditos();
  EXPECT_EQ(Estado::GetCreditos(), 3'999'999);
  EXPECT_EQ(Coches::GetCocheComprado(0), 0);

  // The card judges the balance whenever it shows a model.
  Estado::SetCreditos(4'000'000);
  Press("BotonCoche0");
  Press("BotonComprar");
  Press("BotonMejoras");
  // The car took the whole balance, so nothing is left for even the first upgrade.
  EXPECT_FALSE(CanPress("BotonComprarMejora0"));
  EXPECT_EQ(Estado::GetCreditos(), 0);
  EXPECT_EQ(Coches::GetNivelMejoraCoche(0, 0), 0);

  Back();
  Press("BotonFlechaIzquierda");
  // The models form a ring: left from 0 leads to the last one, 11.
  EXPECT_EQ(Shown(), 11);
}

TEST_F(GarageTest, UpgradesStopAtTheTopLevelAndBelongToOneModel) {
  // The car takes 4,000,000 and every upgrade together 30,000,000, which leaves the 5 checked at
  // the end.
  EnterGarage(34'000'005);
  Press("BotonCoche0");
  Press("BotonComprar");
  Press("BotonMejoras");
  Press("BotonComprarMejora0");
  EXPECT_THAT(Texts(), IsSupersetOf({"351 Km/h", "2.45 seg", "1/10", "55,000"}));
  for (int part = 0; part < kNumeroMejoras; ++part) {
    Press("PestanaMejora" + std::to_string(part));
    // Runs to the top level inclusive, so there is at least one press too many for each part, and
    // the surplus must cost nothing.
    for (int press = 0; press <= kNivelMaximoMejora; ++press) session->PressKey(Key::kEnter);
  }
  EXPECT_THAT(Texts(), IsSupersetOf({"370 Km/h", "1.5 seg", "4 t", "+90%", "10/10", "MAX"}));
  EXPECT_FALSE(CanPress("BotonComprarMejora4"));
  EXPECT_EQ(Estado::GetCreditos(), 5);
  EXPECT_EQ(Coches::GetNivelMejoraCoche(11, 0), 0);
}

TEST_F(GarageTest, ACarBoughtTunedAndPaintedSurvivesARestartAndRaces) {
  EnterGarage(10'025'000);
  Press("BotonCoche3");
  Press("BotonComprar");
  Press("BotonMejoras");
  Press("BotonComprarMejora0");
  Back();
  TuneEngine(true);
  Press("BotonPersonalizar");
  Press("BotonColorCarroceria");
  Press("BotonColor5");
  Back();
  // Returns once the livery holds a new texture, so the check of the car on show below does not
  // come too early.
  PickInto("BotonCargarCarroceria", Livery(3).textura_carroceria);
  PickInto("BotonCargarHalo", Livery(3).textura_halo);
  EXPECT_TRUE(Wears(*session->world().Find("Coches"), Livery(3).textura_carroceria));
  Press("BotonGuardarLibrea");
  SaveAndLeave();

  // From here on the values have to come from what was saved.
  Restart();
  EnterRace();
  EXPECT_EQ(Referencias::script_coche_player->coche_seleccionado, 3);
  EXPECT_EQ(Referencias::script_coche_player->mejoras, 1);
  // The tuning went into both handling models, and each keeps the engine in a field of its own: a
  // preset index here and a power setting on the next line.
  EXPECT_EQ(Configuracion::indice_ajustes_motor, 2);
  EXPECT_EQ(Configuracion::potencia_motor, 2);
  EXPECT_EQ(Livery(3).indice_color_carroceria, 5);
  EXPECT_NE(Livery(3).textura_carroceria, Livery(3).textura_carroceria_predeterminada);
  EXPECT_NE(Livery(3).textura_halo, Livery(3).textura_halo_predeterminada);
  // The stored livery is not enough: the car on the track must wear it too.
  EXPECT_TRUE(Wears(*Referencias::player, Livery(3).textura_carroceria));
  EXPECT_TRUE(Wears(*Referencias::player, Livery(3).textura_halo));
}

TEST_F(GarageTest, TheCarThatRacesHasItsOwnSetUpWhicheverWasTunedLast) {
  for (const char* way_out : {"BotonGuardarConfiguracion", "BotonMenuPrincipal"}) {
    EnterGarage();
    Press("BotonCoche6");
    TuneEngine(true);
    Press("BotonCoche11");
    PressFor(way_out, kMenuPrincipal);
    EnterRace();
    // Model 6 was left on the strongest engine, 2, so a 1 can only belong to model 11, which was
    // chosen last and not tuned.
    EXPECT_EQ(Configuracion::indice_ajustes_motor, 1) << way_out;
    EXPECT_EQ(Configuracion::potencia_motor, 1) << way_out;
    // The next way out starts from the main menu again.
    session->Load(kMenuPrincipal);
  }
}

TEST_F(GarageTest, SlidersPreviewTheirFiguresAndOnlyClosingStoresThem) {
  EnterGarage();
  Press("BotonAjustesStandard");
  Slide(0, 0, false);
  EXPECT_THAT(Texts(), IsSupersetOf({"SET 1", "-3%", "-5%"}));
  // The panel already shows the new figures, but the stored value is still the old one until Back
  // closes it.
  EXPECT_EQ(Configuracion::GetAjustesMotorGuardado(11), 1);
  Back();
  EXPECT_EQ(Configuracion::GetAjustesMotorGuardado(11), 0);

  Press("BotonAjustesSimulacion");
  // Ten units on the slider move the figure by six points, so the percentage shown is not the
  // slider's own value.
  for (const auto& [value, figure] : {std::pair(55.0f, "52%"), {65.0f, "58%"}}) {
    session->world().Find<Slider>("SliderAjuste1")->SetValue(value);
    EXPECT_THAT(Texts(), Contains(figure));
  }
  Slide(2, 4, true);
  EXPECT_THAT(Texts(), IsSupersetOf({"50 mm", "60 mm", "25%"}));
  Back();
  EXPECT_EQ(Configuracion::GetAjustesFrenoMotorGuardado(11), 65);
  // Shown in millimetres but stored in metres.
  EXPECT_FLOAT_EQ(Configuracion::GetAjustesAlturaSuspensionTraseraGuardado(11), 0.06f);
  EXPECT_FLOAT_EQ(Configuracion::GetAjustesAleronTraseroGuardado(11), 0.95f);
}

TEST_F(GarageTest, TheStandardPanelRegearsTheRunningCar) {
  OpenSetupInRace(kConduccionStandard);
  Slide(1, 1, true);
  Back();
  // The slider at its right end gives 100 here. In the simulation panel the left end gives 80.
  EXPECT_EQ(Referencias::script_coche_player->GetReglajeMarcha(0), 100);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(GarageTest, TheSimulationPanelRegearsAndLowersTheRunningCar) {
  OpenSetupInRace(kConduccionSimulacion);
  Slide(1, 2, false);
  Slide(2, 3, false);
  Press("BotonGuardarAjustes");
  EXPECT_EQ(Referencias::script_coche_player->GetReglajeMarcha(0), 80);
  std::vector<float> travel;
  for (const WheelCollider* wheel : Referencias::player->GetAllInChildren<WheelCollider>())
    travel.push_back(wheel->suspension_distance);
  // Slider 3 lowers one axle only, so two wheels have 30 mm of travel and two have 50. The order
  // in which the wheels are found does not matter.
  EXPECT_THAT(travel, testing::UnorderedElementsAre(0.03f, 0.03f, 0.05f, 0.05f));
}

TEST_F(GarageTest, ABadPictureChangesNothingAndEachResetUndoesItsPart) {
  Coche& rival = Livery(11, 10);
  EnterGarage();
  Press("BotonPersonalizar");
  Press("EquipoIzquierda");
  EXPECT_THAT(Texts(), Contains("RIVAL TEAM"));
  // Good pictures go in first, so that the refusals have something of the player's own to leave
  // alone.
  PickInto("BotonCargarCarroceria", rival.textura_carroceria);
  PickInto("BotonCargarHalo", rival.textura_halo);
  ExpectRefusals("BotonCargarCarroceria", "AvisoLibrea", rival.textura_carroceria);
  for (const char* part : {"BotonColorCarroceria", "BotonColorHalo"}) {
    Press(part);
    Press("BotonColor2");
    Back();
  }

  Press("BotonResetearCarroceria");
  EXPECT_EQ(rival.textura_carroceria, rival.textura_carroceria_predeterminada);
  // The body is back at its own colour, 10, while the halo keeps the 2 it was just given.
  EXPECT_THAT((std::array{rival.indice_color_carroceria, rival.indice_color_halo}), ElementsAre(10, 2));
  // The file name holds the team's index, then the model. Resetting a part deletes its own file
  // and no other.
  EXPECT_FALSE(Saved("carroceria_10_coche_11"));
  EXPECT_TRUE(Saved("halo_10_coche_11"));
  Press("BotonResetearHalo");
  EXPECT_EQ(rival.indice_color_halo, rival.indice_color_halo_predeterminado);
  EXPECT_FALSE(Saved("halo_10_coche_11"));
}

TEST_F(GarageTest, TheStockCarIsPaintedOneDriverAtATime) {
  EnterGarage();
  Press("BotonCoche10");
  // The second list goes left past 0, which wraps round to driver 21.
  for (const auto& [arrow, drivers] :
       {std::pair("IndividualDerecha", std::array{1, 2, 3, 4}), {"IndividualIzquierda", {1, 0, 21, 20}}}) {
    Press("BotonPersonalizar");
    for (const int driver : drivers) {
      Press(arrow);
      EXPECT_EQ(Find<LogicaPanelEdicionCoche>().nombre_piloto_individual->text(),
                Estado::array_pilotos[driver].nombre_piloto);
    }
    EXPECT_FALSE(CanPress("BotonColorHalo"));
    Press("BotonColorCarroceria");
    Press("BotonColor7");
    // The first Back closes the colours and the second the paint panel, so the next pass opens it
    // anew.
    Back();
    Back();
    EXPECT_EQ(Livery(10, drivers.back()).indice_color_carroceria, 7);
    // The neighbouring driver's car must not have been painted along with this one.
    EXPECT_NE(Livery(10, drivers.back() + 1).indice_color_carroceria, 7);
  }
}

class SlowGarageTest : public GarageTest {
 protected:
  /// In each handling model, after `work` is done in the garage.
  std::array<float, 2> TopSpeedsAfter(const std::function<void()>& work) {
    // The saved folder survives the restart, which is how one change builds on the last.
    Restart();
    EnterGarage(6'000'000);
    work();
    SaveAndLeave();
    // The garage session ends before the rig uses the same folder.
    session.reset();
    const auto measure = [&](int handling) -> float {
      return rig::Straight({.driving = handling, .data_dir = folder.path()})["top_speed_kmh"];
    };
    return {measure(kConduccionStandard), measure(kConduccionSimulacion)};
  }
  // TopSpeedsAfter leaves no session behind, so nothing is done here at the end.
  void TearDown() override {}
};

TEST_F(SlowGarageTest, EachChangeThatThePanelsCallFasterRaisesTheMeasuredSpeed) {
  // Each builds on those before it, and is measured in both handling models.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the mildest engine", [&] { TuneEngine(false); }},
      {"the strongest engine", [&] { TuneEngine(true); }},
      {"engine upgrades",
       [&] {
         Press("BotonMejoras");
         for (int level = 0; level < kNivelMaximoMejora; ++level) Press("BotonComprarMejora0");
         Back();
       }},
      {"less wing",
       [&] {
         // The sliders run opposite ways: less wing is to the right in the standard panel and to
         // the left in the simulation one. The gears below do the same.
         Tune({3, 3, true}, {3, 8, false});
       }},
      {"longer gears",
       [&] {
         Tune({1, 1, true}, {1, 2, false});
       }},
  };
  // Empty for the first change, which only sets the figures that the next must beat.
  std::optional<std::array<float, 2>> before;
  for (const auto& [change, work] : changes) {
    const auto after = TopSpeedsAfter(work);
    if (before) {
      // Compares pair by pair, so a gain in one handling model cannot hide a loss in the other.
      EXPECT_THAT(after, testing::Pointwise(testing::Gt(), *before)) << change;
    }
    before = after;
  }
}

}  // namespace
}  // namespace pelvanto
