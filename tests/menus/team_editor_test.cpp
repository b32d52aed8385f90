/*
 * Drives the team editor with button presses and typed names, and checks the outcome in the global
 * team and driver arrays, the saved files and the race scene. The fixture opens the editor first.
 * Its helpers return references into the live arrays, so what they give after a restart is the
 * reloaded value.
 */
#include "menus/editor_fixture.hpp"
#include "platform/ui/markup.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class TeamEditorTest : public EditorFixture {
 protected:
  TeamEditorTest() { PressFor("BotonEquipos", kEquipos); }

  /// 0 and 1 are the drivers, 2 the team.
  void Rename(int index, const std::string& name) {
    Press("BotonNombre" + std::to_string(index));
    // While one name is being edited, the next one's button must be out of reach; the modulo wraps
    // 2 round to 0.
    EXPECT_FALSE(CanPress("BotonNombre" + std::to_string((index + 1) % 3)));
    rig::TypeInto(*session, "CampoNombre" + std::to_string(index), name);
  }

  static Equipo& Team(int index) { return VariablesGlobales::array_equipos[index]; }
  static Piloto& Driver(int index) { return VariablesGlobales::array_pilotos[index]; }
};

TEST_F(TeamEditorTest, NamesPicturesAndSuitsSurviveARestartAndReachTheRace) {
  const std::string marked_up = "<color=red>Ñandú";
  Rename(2, marked_up);
  Rename(0, "Zoë");
  Rename(1, "");
  // The name is stored raw and escaped only for display, so this looks for the escaped text and
  // the check after the restart for the raw one.
  EXPECT_THAT(Texts(), IsSupersetOf({EscapeMarkup(marked_up), std::string("YOUR TEAM")}));
  PickInto("BotonIconoEquipo", Team(0).icono_equipo);
  Press("BotonRopa0");
  PickInto("BotonCargarRopa", Driver(0).textura_ropa);
  EXPECT_TRUE(Wears(*session->world().Find("EscenarioRopaPiloto"), Driver(0).textura_ropa));
  Press("BotonAceptarRopa");
  // Team t owns drivers 2t and 2t + 1. Going left from team 0 wraps to team 10, whose second
  // driver is 2 * 10 + 1 = 21.
  Press("EquipoIzquierda");
  PickInto("BotonIconoPiloto1", Driver(21).icono_piloto);
  Press("BotonRopa1");
  PickInto("BotonCargarCasco", Driver(21).textura_casco);

  Restart();
  EXPECT_EQ(Team(0).nombre_equipo, marked_up);
  EXPECT_THAT((std::array{Driver(0).nombre_piloto, Driver(1).nombre_piloto}), ElementsAre("Zoë", ""));
  EXPECT_NE(Team(0).icono_equipo, Team(0).icono_equipo_predeterminado);
  EXPECT_NE(Driver(21).icono_piloto, Driver(21).icono_piloto_predeterminado);
  EXPECT_NE(Driver(0).textura_ropa, Driver(0).textura_ropa_predeterminada);
  EXPECT_NE(Driver(21).textura_casco, Driver(21).textura_casco_predeterminada);
  EnterRace();
  EXPECT_THAT(TextsIn(*session->world().Find("CanvasCarrera")), Contains("ZOË"));
  EXPECT_TRUE(Wears(*Referencias::player, Driver(0).textura_ropa));
  EXPECT_TRUE(Wears(*session->world().FindWithTag(Driver(21).tag_piloto), Driver(21).textura_casco));
}

TEST_F(TeamEditorTest, ABadPictureChangesNothingAndEachResetUndoesItsPart) {
  // Copied by value, because the rename below overwrites the field.
  const std::string born_as = Driver(2).nombre_piloto;
  Press("EquipoDerecha");
  Rename(0, "Ana");
  Rename(2, "Los Rápidos");
  PickInto("BotonIconoEquipo", Team(1).icono_equipo);
  PickInto("BotonIconoPiloto0", Driver(2).icono_piloto);
  ExpectRefusals("BotonIconoEquipo", "AvisoIcono", Team(1).icono_equipo);
  Press("BotonRopa0");
  PickInto("BotonCargarRopa", Driver(2).textura_ropa);
  PickInto("BotonCargarCasco", Driver(2).textura_casco);
  ExpectRefusals("BotonCargarRopa", "AvisoRopa", Driver(2).textura_ropa);
  const auto files = [&] {
    return std::array{Saved("icono_equipo_1"), Saved("icono_piloto_2"), Saved("ropa_piloto_2"),
                      Saved("casco_piloto_2")};
  };

  Press("BotonResetearCasco");
  EXPECT_THAT(files(), ElementsAre(true, true, true, false));
  Press("BotonAceptarRopa");
  // Takes both icons and the names with it but leaves the suit, which has its own reset.
  Press("BotonResetearEquipo");
  EXPECT_THAT(files(), ElementsAre(false, false, true, false));
  EXPECT_THAT(Texts(), IsSupersetOf({born_as, std::string("Pelvanto Team 2")}));
  EXPECT_EQ(Team(1).icono_equipo, Team(1).icono_equipo_predeterminado);
  Press("BotonRopa0");
  Press("BotonResetearRopa");
  EXPECT_THAT(files(), testing::Each(false));
}

TEST_F(TeamEditorTest, TakingAnotherTeamsPerformanceSwapsTheTwoOnceSaved) {
  // Team 0 starts at 10 and team 2 at 8. The first round picks 8 but only closes the panel, so
  // nothing may change; the second saves, and team 2 gets the 10 that team 0 gave up.
  for (const auto& [way_out, first, third] :
       {std::tuple("MenuRendimientoCerrar", 10, 8), {"BotonGuardarRendimiento", 8, 10}}) {
    Press("BotonRendimiento");
    Press("Rendimiento0");
    Press("Item 8");
    Press(way_out);
    EXPECT_EQ(Team(0).GetRendimientoEquipoGuardado(), first);
    EXPECT_EQ(Team(2).GetRendimientoEquipoGuardado(), third);
    // The screen counts from one, so 10 reads as 11.
    EXPECT_THAT(Texts(), Contains(std::to_string(first + 1)));
  }
}

}  // namespace
}  // namespace pelvanto
