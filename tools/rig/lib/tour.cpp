/*
 * Plays through the game's screens in one long session, pressing buttons by name and having a
 * Tourist note what each brings up. The functions form a chain: each starts on the screen where
 * the one before stopped, which is the main menu except between SeeCircuitChoice() and
 * SeeOneLap(). Panels must be closed in the reverse order of opening, since one Esc closes one
 * panel and Leave() sends just one more to get out of the scene.
 */
#include "rig/lib/tour.hpp"

#include <fmt/core.h>

#include "menus/garage/logica_panel_edicion_coche.hpp"
#include "menus/shell/escenas.hpp"
#include "race/referee/game_logic.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/local_server.hpp"
#include "rig/lib/race_road.hpp"
#include "rig/lib/stored_career.hpp"
#include "rig/lib/tourist.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {
namespace {

using namespace escenas;

constexpr float kCountUp = 2;        // s
constexpr float kLongestIntro = 60;  // s

// Relies on Tour() having set ask_consent. Closing the consent panel brings up the guide, and
// closing the guide uncovers the main menu.
void SeeFirstStart(Tourist& tourist) {
  tourist.See("splash", 1.5f);
  tourist.session().AwaitScene(kMenuPrincipal);
  tourist.See("consent");
  tourist.Close();
  tourist.See("guide-handling");
  tourist.Open("BotonCampeonato", "guide-championship");
  tourist.Open("BotonRebufo", "guide-slipstream");
  tourist.Open("BotonAsistencias", "guide-assists");
  tourist.Close();
  tourist.See("main-menu");
}

void SeeOptions(Tourist& tourist) {
  tourist.Enter("BotonOpciones", kOpciones, "options-general");
  // The same button is pressed twice and brings up a different note each time. Each note is closed
  // before the next press.
  for (const char* note : {"options-handling-1", "options-handling-2"}) {
    tourist.Open("Opcion0Derecha", note);
    tourist.Close();
  }
  tourist.Open("PestanaCarrera", "options-race");
  tourist.Open("PestanaDificultad", "options-difficulty");
  tourist.Open("PestanaGraficos", "options-graphics");
  tourist.Open("PestanaCamara", "options-camera");
  tourist.Leave(kMenuPrincipal);
}

/// As far as it goes without a server.
void SeeOnline(Tourist& tourist) {
  tourist.Enter("BotonGuardadoNube", kGuardadoNube, "cloud-save");
  tourist.Leave(kMenuPrincipal);
  tourist.Enter("BotonRecordsOnline", kRecordsOnline, "records");
  tourist.Leave(kMenuPrincipal);
  tourist.Enter("BotonMultiplayer", kMultijugador, "duel");
  tourist.Open("BotonPanelCrear", "duel-create");
  tourist.Open("DropColor", "duel-colours");
  tourist.Close();
  tourist.Leave(kMenuPrincipal);
  // PressFor() and not Enter(), because this screen has already been noted as "duel". The same
  // goes for other bare PressFor() calls on the way to a panel.
  PressFor(tourist.session(), "BotonMultiplayer", kMultijugador);
  tourist.Open("BotonPanelUnirse", "duel-join");
  tourist.Leave(kMenuPrincipal);
}

// The five systems are tabs of one panel, so a single Esc at the end closes it. The pictures are
// named from "standard-set-up-0" to "standard-set-up-4", for example.
void SeeSetup(Tourist& tourist, const char* button, const std::string& name) {
  Press(tourist.session(), button);
  for (int system = 0; system < 5; ++system)
    tourist.Open(fmt::format("PestanaAjuste{}", system), fmt::format("{}-{}", name, system));
  tourist.Close();
}

void SeeGarage(Tourist& tourist) {
  Session& session = tourist.session();
  PressFor(session, "BotonConfiguracionMonoplaza", kGaraje);
  for (int model = 0; model < kNumeroModelos; ++model) {
    Press(session, fmt::format("BotonCoche{}", model));
    tourist.See(fmt::format("garage-{}", model), 1.2f);
    // The livery panel is seen here for this model alone, and once more after the loop with the
    // last model pressed.
    if (model != kModeloNascar) continue;
    tourist.Open("BotonPersonalizar", "livery-stock-car");
    tourist.Close();
  }
  Press(session, "BotonMejoras");
  for (int part = 0; part < kNumeroMejoras; ++part)
    tourist.Open(fmt::format("PestanaMejora{}", part), fmt::format("upgrades-{}", part));
  tourist.Close();
  SeeSetup(tourist, "BotonAjustesStandard", "standard-set-up");
  SeeSetup(tourist, "BotonAjustesSimulacion", "simulation-set-up");
  tourist.Open("BotonPersonalizar", "livery");
  tourist.Open("BotonColorCarroceria", "livery-colours");
  tourist.Close();
  session.world().FindComponent<LogicaPanelEdicionCoche>()->AbrirPanelAvisos();  // Its button opens a real picker.
  tourist.See("picture-warning");
  tourist.Close();
  // The Esc before closed the warning and this one closes the livery panel beneath it, so that the
  // one in Leave() reaches the garage itself.
  tourist.Close();
  tourist.Leave(kMenuPrincipal);
}

void SeeTeams(Tourist& tourist) {
  tourist.Enter("BotonEquipos", kEquipos, "own-team");
  tourist.Open("EquipoDerecha", "rival-team");
  tourist.Open("BotonAvisoRendimiento", "performance-notice");
  tourist.Close();
  tourist.Open("BotonRendimiento", "performance-order");
  tourist.Close();
  tourist.Open("BotonRopa0", "suit");
  tourist.Open("BotonVerCasco", "helmet");
  tourist.Close();
  tourist.Leave(kMenuPrincipal);
}

// Ends on the menu before a practice session and not on the main menu, because SeeOneLap() carries
// on from there. The early return leaves the same screen showing.
void SeeCircuitChoice(Tourist& tourist) {
  tourist.Enter("BotonEntrenamiento", kTipoCircuitos, "circuit-type");
  tourist.Enter("BotonOtrosCircuitos", kCircuitos, "other-circuits");
  tourist.Open("BotonCircuito20", "rank-needed");
  tourist.Close();
  tourist.Leave(kTipoCircuitos);
  tourist.Enter("BotonCircuitosCampeonato", kCircuitos, "championship-circuits");
  tourist.Enter("BotonCircuito0", kMenuCarrera, "pre-race-practice");
  if (!CanPress(tourist.session(), "BotonEstrategia")) return;  // The stock car has one tyre.
  tourist.Open("BotonEstrategia", "tyre-choice");
  tourist.Close();
}

/// From the menu before a practice or qualifying session: one timed lap, then out through the pause menu.
void SeeOneLap(Tourist& tourist, const std::string& name) {
  // 18000 frames, which is five minutes at 60 frames a second.
  constexpr long kMostFrames = 60 * 300;
  Session& session = tourist.session();
  PressFor(session, "BotonContinuar", kPrecarga);
  tourist.See(name + "-pre-load", 1);
  const CircuitLayout layout = AwaitCircuit(session);
  {
    // Lives in a block of its own, so that the autopilot is gone before the panels are opened.
    Autopilot autopilot(session, layout);
    // The counter reaches 2 when the first lap is complete. If the frames run out before that, the
    // tour goes on from wherever the car is.
    for (long frame = 0; frame < kMostFrames && Referencias::script_gamelogic->lap < 2; ++frame) autopilot.Drive();
  }
  tourist.See(name + "-hud");
  tourist.Open("BotonAjustesCoche", name + "-set-up");
  tourist.Close();
  tourist.Open("BotonPausa", name + "-pause");
  PressFor(session, "BotonAbandonar", kIntermedia);
  tourist.See(name + "-in-between");
  // No button is pressed here: the scene in between moves on to the summary by itself.
  session.AwaitScene(kResumen);
  tourist.See(name + "-summary");
  PressFor(session, "BotonContinuarResumen", kMenuPrincipal);
}

// The advert runs on without presses, so the settle times choose the moments: about 1, 3, 5 and 7
// seconds after it is opened. The reward button is pressed after the last of them.
void SeeAdvert(Tourist& tourist) {
  Press(tourist.session(), "BotonVerVideo");
  tourist.See("advert-1", 1);
  for (const char* name : {"advert-2", "advert-3", "advert-bonus"}) tourist.See(name, 2);
  Press(tourist.session(), "BotonObtenerRecompensa");
}

// StoreCareer() comes first, so that the button to continue finds a season with one round left.
// That button is used twice: first for qualifying, which ends back on the main menu, and then for
// the race.
void SeeLastRound(Tourist& tourist) {
  Session& session = tourist.session();
  StoreCareer();
  tourist.Enter("BotonContinuarCampeonatoDelMundo", kMenuCarrera, "pre-race-qualifying");
  SeeOneLap(tourist, "qualifying");
  tourist.See("main-menu-in-season");
  tourist.Enter("BotonContinuarCampeonatoDelMundo", kMenuCarrera, "pre-race");
  Press(session, "BotonContinuar");
  const CircuitLayout layout = AwaitCircuit(session);
  tourist.See("race-intro", 3);
  // The notice comes up only after the intro, so its button is waited for, up to kLongestIntro,
  // before the picture is taken.
  session.RunUntil([&] { return CanPress(session, Autopilot::kAssistsNotice); }, kLongestIntro, "the assists notice");
  tourist.See("assists-notice");
  FinishSession(session, layout);
  tourist.See("race-summary", kCountUp);
  SeeAdvert(tourist);
  tourist.Open("BotonParadas", "pit-stops");
  tourist.Close();
  // Whether there are incidents to show depends on how the race went, so a missing button is no
  // fault.
  if (CanPress(session, "BotonIncidencias")) {
    tourist.Open("BotonIncidencias", "penalties");
    tourist.Close();
  }
  Press(session, "BotonContinuarResumen");
  tourist.See("season-end", 1);
  tourist.Leave(kMenuPrincipal);

  session.Load(kPodium);  // The autopilot cannot be counted on to earn it.
  tourist.See("podium", 2.4f);
  // The podium was loaded directly, so the main menu is too, for SeeCareer() to start from.
  session.Load(kMenuPrincipal);
}

void SeeCareer(Tourist& tourist) {
  tourist.Enter("BotonListadoClasificacion", kClasificacion, "driver-standings");
  tourist.Leave(kMenuPrincipal);
  tourist.Enter("BotonListadoConstructores", kConstructores, "team-standings");
  tourist.Leave(kMenuPrincipal);

  tourist.Enter("BotonEstadisticasJugador", kEstadisticas, "statistics");
  tourist.Open("BotonInformacionRango", "ranks");
  tourist.Close();
  tourist.Open("BotonAbrirPanelLogros", "statistics-achievements");
  tourist.Close();
  // Trophies are entered from the statistics, so it takes two steps back to reach the main menu.
  tourist.Enter("BotonTrofeos", kTrofeos, "trophies");
  tourist.Leave(kEstadisticas);
  tourist.Leave(kMenuPrincipal);

  PressFor(tourist.session(), "BotonLogros", kLogros);
  // One page for each difficulty and one more, hence the <=.
  for (int page = 0; page <= kNumeroDificultades; ++page)
    tourist.Open(fmt::format("PestanaLogros{}", page), fmt::format("achievements-{}", page));
  tourist.Leave(kMenuPrincipal);
}

void SeeTournament(Tourist& tourist) {
  tourist.Enter("BotonTorneo", kTorneo, "tournament");
  tourist.Open("BotonClasificacionTorneo", "tournament-standings");
  tourist.Close();
  tourist.Leave(kMenuPrincipal);
}

}  // namespace

Report Tour(const Options& options, const std::string& out) {
  // Declared before the session, so that it is there when the session starts and is destroyed
  // after it.
  const LocalServer server;
  Options first_start = options;
  first_start.ask_consent = true;
  Session session(first_start, out.empty() ? Session::Picture::kNone : Session::Picture::kOffscreen);
  Tourist tourist(session, out);
  SeeFirstStart(tourist);
  SeeOptions(tourist);
  SeeOnline(tourist);
  SeeGarage(tourist);
  SeeTeams(tourist);
  SeeCircuitChoice(tourist);
  // Must come straight after SeeCircuitChoice(), which leaves the practice menu open.
  SeeOneLap(tourist, "practice");
  SeeLastRound(tourist);
  SeeCareer(tourist);
  SeeTournament(tourist);
  return tourist.Write();
}

}  // namespace pelvanto::rig
