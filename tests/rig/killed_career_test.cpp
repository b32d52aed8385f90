#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <thread>

#include "platform/core/random.hpp"
#include "platform/storage/preferences.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"
#include "support/race_shortcut.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using Estado = VariablesGlobales;
using Estadisticas = VariablesGlobalesEstadisticas;
using Premios = VariablesGlobalesRecompensas;
using Torneos = VariablesGlobalesTorneos;

// The career follows a script, so that the number of races run decides everything else in it: a tournament race comes
// after every fourth round, and the player wins the even series and trails in the odd ones.
constexpr int kRoundsPerTournamentRace = kRondasCampeonato / kCarrerasTorneo;
constexpr int kFirstBalance = 50'000;

bool WinsSeries(int series) { return series % 2 == 0; }
int PlaceIn(int race, int series_length) { return WinsSeries(race / series_length) ? 0 : 1 + race % 9; }
int Points(int place) { return Estado::array_puntuaciones_asignables.at(place); }

int RoundsRun() { return Estadisticas::GetCarrerasDisputadas(0); }
bool TournamentRaceIsDue() {
  return (RoundsRun() / kRoundsPerTournamentRace - Torneos::GetCarreraActualTorneo()) % kCarrerasTorneo != 0;
}
int TournamentRacesRun() { return RoundsRun() / kRoundsPerTournamentRace - TournamentRaceIsDue(); }

int Earnings(int races, int series_length, int title_bonus, int finishing_bonus) {
  int credits = 0;
  for (int race = 0; race < races; ++race)
    credits += Premios::DineroConseguidoPrimerPuesto(PlaceIn(race, series_length), 0, 3, false);
  for (int series = 0; series < races / series_length; ++series)
    credits += WinsSeries(series) ? title_bonus : finishing_bonus;
  return credits;
}

void ExpectWholeCareer() {
  const int rounds = RoundsRun(), races = TournamentRacesRun();
  SCOPED_TRACE(fmt::format("after {} rounds and {} tournament races", rounds, races));
  int points = 0, wins = 0;
  for (int round = 0; round < rounds; ++round) {
    const int place = PlaceIn(round, kRondasCampeonato);
    points += Points(place);
    wins += place == 0;
    if (round < rounds - rounds % kRondasCampeonato) continue;
    EXPECT_EQ(Estado::GetPuntuacionMundial(0, round % kRondasCampeonato), Points(place));
    EXPECT_EQ(Estado::GetPuntuacionMundial(1, round % kRondasCampeonato), Points(place == 0));
  }
  for (int race = races - races % kCarrerasTorneo; race < races; ++race)
    EXPECT_EQ(Torneos::GetPuntuacionTorneo(0, race % kCarrerasTorneo), Points(PlaceIn(race, kCarrerasTorneo)));

  EXPECT_EQ(Estado::GetCircuitoActual(), rounds % kRondasCampeonato);
  EXPECT_EQ(Estadisticas::GetPuntosTotalesConseguidos(), points);
  EXPECT_EQ(Estadisticas::GetCarrerasGanadas(0), wins);
  EXPECT_EQ(Estadisticas::GetCampeonatosGanados(), (rounds / kRondasCampeonato + 1) / 2);
  EXPECT_EQ(Estadisticas::GetLogrosDesbloqueados(0), rounds >= kRondasCampeonato);
  EXPECT_EQ(Estado::GetCreditos(), kFirstBalance +
                                       Earnings(rounds, kRondasCampeonato, Premios::recompensa_campeonato_ganado,
                                                Premios::recompensa_campeonato_completado) +
                                       Earnings(races, kCarrerasTorneo, Premios::recompensa_torneo_ganado,
                                                Premios::recompensa_torneo_completado));
}

/// What the test and the game's process both see.
struct Progress {
  std::atomic<bool> checked;     ///< This start has found the career whole.
  std::atomic<int> races_shown;  ///< Whose summary has been on the screen.
};

void RunNextRace(rig::Session& session, Progress& progress) {
  const bool tournament = TournamentRaceIsDue();
  const int length = tournament ? kCarrerasTorneo : kRondasCampeonato;
  const int race = tournament ? TournamentRacesRun() : RoundsRun();
  if (tournament) rig::PressFor(session, "BotonTorneo", kTorneo);
  rig::PressFor(session, tournament ? "BotonContinuarTorneo" : "BotonContinuarCampeonatoDelMundo", kMenuCarrera);
  rig::Press(session, "BotonContinuar");
  session.AwaitScene(Estado::array_nombres_escenas_circuitos.at(Estado::ObtenerIndiceCircuito()));
  SkipToTheFlag(session, PlaceIn(race, length));
  ++progress.races_shown;
  rig::Press(session, "BotonContinuarResumen");
  if (race % length == length - 1) rig::Press(session, "BotonFinalizarTemporada");
  session.AwaitScene(kMenuPrincipal);
}

/// Only a fault ends it from within.
[[noreturn]] void PlayOn(const std::string& folder, Progress& progress) {
  try {
    rig::Session session({.data_dir = folder});
    ExpectWholeCareer();
    EXPECT_GE(RoundsRun() + TournamentRacesRun(), progress.races_shown) << "a result that was shown is lost";
    progress.races_shown = RoundsRun() + TournamentRacesRun();
    progress.checked = !testing::Test::HasFailure();
    rig::ReachMainMenu(session);
    while (progress.checked && session.log_errors().empty()) RunNextRace(session, progress);
    EXPECT_THAT(session.log_errors(), testing::IsEmpty());
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  std::fflush(stdout);
  _exit(1);
}

/// Wakes at each step of a save: a file made, closed or renamed.
class FolderWatch {
 public:
  explicit FolderWatch(const std::filesystem::path& folder) : handle_(inotify_init()) {
    inotify_add_watch(handle_, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~FolderWatch() { close(handle_); }

  void AwaitSteps(int steps) const {
    constexpr int kPatienceMs = 60'000;
    char events[4096];
    pollfd watched{handle_, POLLIN};
    while (steps-- > 0 && poll(&watched, 1, kPatienceMs) > 0 && read(handle_, events, sizeof events) > 0) {
    }
  }

 private:
  int handle_;
};

TEST(SlowKilledCareerTest, AfterEachOf200KillsItIsWholeAndEverythingIsPaidOnce) {
  const TemporaryFolder folder;
  Progress& progress =
      *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
  Random random(1);
  for (int kill_number = 0; kill_number < 200; ++kill_number) {
    progress.checked = false;
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayOn(folder.path(), progress);
    while (!progress.checked) {
      ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "start " << kill_number << " failed";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Only a save changes what survives, so half of the kills fall in or just after one.
    const bool near_a_save = random.Chance(0.5f);
    if (near_a_save) FolderWatch(folder.path()).AwaitSteps(random.Int(1, 5));
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, near_a_save ? 2'000 : 300'000)));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
  }

  const rig::Session last({.data_dir = folder.path()});
  ExpectWholeCareer();
  EXPECT_GT(RoundsRun(), 2 * kRondasCampeonato) << "the kills must span a title won and a title lost";
}

}  // namespace
}  // namespace pelvanto
