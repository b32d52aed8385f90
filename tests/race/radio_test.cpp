/*
 * Drives sessions frame by frame and checks which radio calls are made and in what order, by
 * looking up the subtitle on the screen in the German text table. A test loads a circuit, asks for
 * calls through AvisarPorRadio or lets the session raise them, then reads the result through OnAir
 * and Listen. Both depend on the language that the fixture's constructor picks, since a subtitle
 * in another language would match no call.
 */
#include "localisation/texto_juego.hpp"
#include "localisation/texto_voces.hpp"
#include "race/interface_fixture.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/sesion.hpp"

namespace pelvanto {
namespace {

using enum TipoModoJuego;
using testing::ElementsAre;
using testing::IsEmpty;

class Radio : public RaceInterfaceFixture {
 protected:
  Radio() : RaceInterfaceFixture({.language = 6}) {}

  /// The call whose German subtitle is on the screen.
  static std::string OnAir() {
    for (const auto& [call, lines] : TablaTextos::De(6).radio) {
      if (hud().hud_radio->active() && std::ranges::count(lines, subtitle()) > 0) return call;
    }
    return "";
  }

  /// The calls that are heard in so many seconds.
  std::vector<std::string> Listen(float seconds) {
    std::vector<std::string> heard;
    std::string last;
    for (float left = seconds; left > 0; left -= rig::Session::kFrame) {
      session.Tick();
      const std::string call = OnAir();
      // A call is noted when it differs from the frame before, so one that spans many frames
      // counts once, and it counts again after a silence. A call already on the air when listening
      // begins counts too, as last starts empty.
      if (std::exchange(last, call) != call && !call.empty()) heard.push_back(call);
    }
    return heard;
  }

  void AwaitCall(const std::string& call) {
    session.RunUntil([&] { return OnAir() == call; }, 3, call);
  }

  void StartInSilence() {
    Start(Entrenamiento);
    session.Run(5);
  }
};

TEST_F(Radio, OnlyTheStartCallIsMadeOnTheGridAndNoneWithTheOptionOff) {
  Enter(Entrenamiento);
  AvisarPorRadio("ultima_vuelta");
  // The request made on the grid is dropped rather than put off: twenty seconds later it has still
  // not been heard.
  EXPECT_THAT(Listen(20), ElementsAre("mensaje_salida"));

  VariablesGlobalesOpciones::SetTeamRadio(0);
  Enter(Entrenamiento);
  EXPECT_THAT(Listen(5), IsEmpty());
}

TEST_F(Radio, CallsWaitByPriorityWithAGapBetweenAndStaleOnesAreDropped) {
  StartInSilence();
  // Five requests give three calls. posicion_ganada goes stale while it waits, the second sin_grip
  // adds nothing, and sin_grip overtakes grip_reducido although it was asked for later.
  for (const char* call : {"ultima_vuelta", "posicion_ganada", "grip_reducido", "sin_grip", "sin_grip"})
    AvisarPorRadio(call);
  AwaitCall("ultima_vuelta");
  session.RunUntil([] { return OnAir().empty(); }, 8, "the end of the call");
  EXPECT_THAT(Listen(4), IsEmpty());
  EXPECT_THAT(Listen(30), ElementsAre("sin_grip", "grip_reducido"));
}

TEST_F(Radio, AHigherPriorityCutsInAndACallRestsForItsCooldown) {
  StartInSilence();
  AvisarPorRadio("limites_pista");
  AwaitCall("limites_pista");
  AvisarPorRadio("lluvia_comienza");
  // No frame has run since the request, so the running call is silenced by the request itself. It
  // does not resume afterwards.
  EXPECT_EQ(subtitle(), "");
  EXPECT_THAT(Listen(25), ElementsAre("lluvia_comienza"));

  AvisarPorRadio("limites_pista");
  // A request within the cooldown is ignored, not stored, so it has to be made again once the six
  // seconds are over.
  EXPECT_THAT(Listen(6), IsEmpty());
  AvisarPorRadio("limites_pista");
  EXPECT_THAT(Listen(3), ElementsAre("limites_pista"));
}

TEST_F(Radio, TheIntroNamesTheRoundAndTheWeatherBeforeTheStartIsCalled) {
  VariablesGlobales::ReiniciarCampeonato();
  VariablesGlobales::SetCircuitoActual(7);
  VariablesGlobalesOpciones::SetHorarioCarrera(4);
  Enter(CampeonatoDelMundo);
  session.Run(0.2f);
  for (const char* name : {"ObjetoCamaraIntro", "RotuloRonda"}) EXPECT_TRUE(Shown(name)) << name;
  for (const char* name : {"ObjetoCamaraCabina", "BotonPausa", "BotonERS", "CamaraMiniMap"})
    EXPECT_FALSE(Shown(name)) << name;

  std::vector<std::string> lines;
  // Polled once a frame by RunUntil, this also gathers the subtitles on the way. A line that stays
  // up is stored once.
  const auto over = [&] {
    if (!subtitle().empty() && (lines.empty() || lines.back() != subtitle())) lines.push_back(subtitle());
    return !Shown("ObjetoCamaraIntro");
  };
  session.RunUntil(over, 40, "the end of the intro");
  EXPECT_THAT(lines, ElementsAre(TablaTextos::De(6).intro_ronda[7], TablaTextos::De(6).intro_condiciones[3]));
  // The lights must wait for the intro to end, or the start call would talk over it.
  EXPECT_FALSE(Referencias::script_gestionar_salida->semaforoIniciado);
  EXPECT_FALSE(Shown("RotuloRonda"));
  for (const char* name : {"ObjetoCamaraCabina", "BotonPausa", "BotonERS", "CamaraMiniMap"})
    EXPECT_TRUE(Shown(name)) << name;
  EXPECT_THAT(Listen(9.1f), ElementsAre("mensaje_salida"));
  EXPECT_TRUE(Referencias::script_gestionar_salida->salidaPermitida);
}

TEST_F(Radio, EverySessionRunsFromItsStartCallToItsEndMessage) {
  struct Case {
    TipoModoJuego mode;
    int checkpoints;  // With none the player leaves by the pause menu.
    std::string message;
    std::vector<std::string> last_calls;
  };
  VariablesGlobales::ReiniciarCampeonato();
  for (const auto& [mode, checkpoints, message, last_calls] :
       {Case{Entrenamiento, 0, TextoJuego::final_entrenamiento, {}},
        Case{Clasificacion, 51, "1st\n" + TextoJuego::final_clasificacion, {}},
        Case{CarreraRapida, 0, TextoJuego::final_carrera + " 22nd", {"abandono"}},
        Case{CampeonatoDelMundo, 31, TextoJuego::final_carrera + " 1st", {"final_p1"}}}) {
    SCOPED_TRACE(message);
    Enter(mode);
    // With the rivals held, the finishing places depend on Pass alone: 31 checkpoints win the
    // race, and none leaves the player 22nd.
    HoldCars();
    session.RunUntil([] { return OnAir() == "mensaje_salida"; }, 40, "the start call");
    rig::AwaitLightsOut(session);
    Pass(0, checkpoints);
    session.Tick();
    // Once the flag is out, leaving is no retirement.
    Press("BotonPausa");
    Press("BotonAbandonar");
    // Practice marks the retirement as well, yet has no call for it.
    EXPECT_EQ(driver(0).abandono, checkpoints == 0);
    EXPECT_EQ(Listen(1.5f), last_calls);
    EXPECT_TRUE(hud().mensaje_central->active());
    EXPECT_EQ(hud().texto_mensaje_central->text(), message);
  }
}

}  // namespace
}  // namespace pelvanto
