#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <map>
#include <thread>

#include "platform/core/random.hpp"
#include "platform/storage/preferences.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"
#include "support/race_shortcut.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using Estado = VariablesGlobales;
using Coches = VariablesGlobalesCoches;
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

/// What the upgrades of the car raced cost, whenever they were bought.
int Spent() {
  int credits = 0;
  for (int part = 0; part < kNumeroMejoras; ++part) {
    for (int level = 0; level < Coches::GetNivelMejoraCoche(Coches::GetCocheSeleccionado(), part); ++level)
      credits += Coches::GetCosteMejora(level);
  }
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
                                                Premios::recompensa_torneo_completado) -
                                       Spent());
}

/// A stretch of play in which a kill is aimed.
enum class Moment { kAnywhere, kSettlement, kGarageSave };

/// What the test and the game's process both see.
struct Progress {
  std::atomic<bool> checked;     ///< This start has found the career whole.
  std::atomic<int> races_shown;  ///< Whose summary has been on the screen.
  std::atomic<Moment> moment;    ///< What the game is about to do.
};

/// Buys the next level of one part of the car after each round, when the balance allows, and leaves by saving.
void VisitTheGarage(rig::Session& session, Progress& progress) {
  const int part = RoundsRun() % kNumeroMejoras;
  rig::PressFor(session, "BotonConfiguracionMonoplaza", kGaraje);
  rig::Press(session, "BotonMejoras");
  rig::Press(session, fmt::format("PestanaMejora{}", part));
  if (const std::string buy = fmt::format("BotonComprarMejora{}", part); rig::CanPress(session, buy))
    rig::Press(session, buy);
  session.PressKey(Key::kEscape);
  progress.moment = Moment::kGarageSave;
  rig::PressFor(session, "BotonGuardarConfiguracion", kMenuPrincipal);
  progress.moment = Moment::kAnywhere;
}

void RunNextRace(rig::Session& session, Progress& progress) {
  const bool tournament = TournamentRaceIsDue();
  const int length = tournament ? kCarrerasTorneo : kRondasCampeonato;
  const int race = tournament ? TournamentRacesRun() : RoundsRun();
  if (tournament) rig::PressFor(session, "BotonTorneo", kTorneo);
  rig::PressFor(session, tournament ? "BotonContinuarTorneo" : "BotonContinuarCampeonatoDelMundo", kMenuCarrera);
  rig::Press(session, "BotonContinuar");
  session.AwaitScene(Estado::array_nombres_escenas_circuitos.at(Estado::ObtenerIndiceCircuito()));
  progress.moment = Moment::kSettlement;
  SkipToTheFlag(session, PlaceIn(race, length));
  ++progress.races_shown;
  progress.moment = Moment::kAnywhere;
  rig::Press(session, "BotonContinuarResumen");
  if (race % length == length - 1) rig::Press(session, "BotonFinalizarTemporada");
  session.AwaitScene(kMenuPrincipal);
  VisitTheGarage(session, progress);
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

/// Counts the kills that cut a save short, by the half-written file that each leaves behind.
class CutSaves {
 public:
  explicit CutSaves(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Look() {
    for (const char* name : {"preferences.db.tmp", "preferences-copy.db.tmp"}) {
      std::error_code absent;
      const auto written = std::filesystem::last_write_time(folder_ / name, absent);
      if (absent || std::exchange(seen_[name], written) == written) continue;
      ++count_;
      return;
    }
  }
  int count() const { return count_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::filesystem::file_time_type> seen_;
  int count_ = 0;
};

/// The next time that the game reaches the moment.
void AwaitMoment(pid_t game, const Progress& progress, Moment moment) {
  while (progress.moment != moment) {
    ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
}

TEST(SlowKilledCareerTest, AfterEachOf200KillsItIsWholeAndEverythingIsPaidOnce) {
  const TemporaryFolder folder;
  Progress& progress =
      *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
  Random random(1);
  CutSaves cut_saves(folder.path());
  for (int kill_number = 0; kill_number < 200; ++kill_number) {
    progress.checked = false;
    progress.moment = Moment::kAnywhere;
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayOn(folder.path(), progress);
    while (!progress.checked) {
      ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "start " << kill_number << " failed";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Only a save changes what survives, so two kills in three fall in or just after one: that of a race's summary,
    // which pays for it, or that of the garage, which pays for an upgrade.
    const Moment aim = random.Pick(std::array{Moment::kAnywhere, Moment::kSettlement, Moment::kGarageSave});
    if (aim != Moment::kAnywhere) {
      ASSERT_NO_FATAL_FAILURE(AwaitMoment(game, progress, aim));
      FolderWatch(folder.path()).AwaitSteps(random.Int(1, 8));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, aim == Moment::kAnywhere ? 400'000 : 500)));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    cut_saves.Look();
  }

  const rig::Session last({.data_dir = folder.path()});
  ExpectWholeCareer();
  EXPECT_GT(RoundsRun(), 2 * kRondasCampeonato) << "the kills must span a title won and a title lost";
  EXPECT_GT(Spent(), 0) << "the kills must span upgrades bought";
  // How many land inside a save depends on the machine's pace: 7 to 25 of 200 have been seen.
  EXPECT_GE(cut_saves.count(), 3) << "the kills must cut saves short";
}

}  // namespace
}  // namespace pelvanto
