#include "rig/lib/season.hpp"

#include <malloc.h>

#include <fmt/core.h>

#include "menus/shell/escenas.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto::rig {
namespace {

using namespace escenas;
using Estadisticas = VariablesGlobalesEstadisticas;
using Premios = VariablesGlobalesRecompensas;

void Expect(std::string_view what, int in_game, int in_books) {
  if (in_game != in_books)
    throw std::runtime_error(fmt::format("{}: the game has {}, the results give {}", what, in_game, in_books));
}

long HeapKilobytes() {
  const auto heap = mallinfo2();
  return long(heap.uordblks + heap.hblkhd) / 1024;
}

int Difficulty() { return VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego); }

/// One series, as its results have it.
struct Books {
  std::array<int, kNumeroPilotos> points{};
  int wins = 0, podiums = 0, retirements = 0;

  bool title() const { return points[0] == std::ranges::max(points); }
};

class Career {
 public:
  explicit Career(const Options& options) : session_(options) {}

  Report Play() {
    ReachMainMenu(session_);
    credits_ = VariablesGlobales::GetCreditos();
    const Books championship = PlayChampionship();
    const Books tournament = PlayTournament();
    return {{"races", races_.size()},
            {"points", championship.points[0]},
            {"credits", credits_},
            {"champion", championship.title()},
            {"tournament_points", tournament.points[0]},
            {"results", races_},
            {"log_errors", session_.log_errors()}};
  }

 private:
  /// From the menu before it to its summary.
  void Race(Books& books) {
    const int circuit = VariablesGlobales::ObtenerIndiceCircuito();
    RunSession(session_);
    for (const Piloto& driver : VariablesGlobales::array_pilotos) {
      books.points[driver.indice_piloto] +=
          VariablesGlobales::array_puntuaciones_asignables.at(driver.posicion_carrera);
    }
    const Piloto& player = Jugador();
    books.wins += player.posicion_carrera == 0;
    books.podiums += player.posicion_carrera < 3;
    books.retirements += player.abandono;
    const int laps = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
    if (!player.abandono)
      credits_ += Premios::DineroConseguidoPrimerPuesto(player.posicion_carrera, Difficulty(), laps, false);
    Expect("credits after a race", VariablesGlobales::GetCreditos(), credits_);
    races_.push_back({{"circuit", circuit},
                      {"position", player.posicion_carrera + 1},
                      {"retired", player.abandono},
                      {"heap_kb", HeapKilobytes()}});
  }

  void CloseSeries(int bonus) {
    Press(session_, "BotonContinuarResumen");
    PressFor(session_, "BotonFinalizarTemporada", kMenuPrincipal);
    Expect("credits after a series", VariablesGlobales::GetCreditos(), credits_ += bonus);
  }

  void ToggleQualifying() {
    PressFor(session_, "BotonOpciones", kOpciones);
    Press(session_, "PestanaCarrera");
    Press(session_, fmt::format("Opcion{}Derecha", int(TipoOpcionMenu::correr_clasificacion)));
    PressFor(session_, "BotonAtras", kMenuPrincipal);
  }

  void Qualify() {
    ToggleQualifying();
    PressFor(session_, "BotonContinuarCampeonatoDelMundo", kMenuCarrera);
    Expect("the mode of a round's first session", int(VariablesGlobales::modo_juego),
           int(TipoModoJuego::Clasificacion));
    RunSession(session_);
    PressFor(session_, "BotonContinuarResumen", kMenuPrincipal);
  }

  Books PlayChampionship() {
    Books books;
    Qualify();
    for (int round = 0; round < kRondasCampeonato; ++round) {
      if (round == 1) ToggleQualifying();
      PressFor(session_, "BotonContinuarCampeonatoDelMundo", kMenuCarrera);
      Expect("the round", VariablesGlobales::ObtenerIndiceCircuito(), round);
      Race(books);
      if (round + 1 < kRondasCampeonato) PressFor(session_, "BotonContinuarResumen", kMenuPrincipal);
    }
    CloseSeries(books.title() ? Premios::recompensa_campeonato_ganado : Premios::recompensa_campeonato_completado);
    CheckChampionship(books);
    return books;
  }

  static void CheckChampionship(const Books& books) {
    constexpr int kWinsForFirstAchievement = 5;
    for (int driver = 0; driver < kNumeroPilotos; ++driver)
      Expect("a driver's points", VariablesGlobales::ObtenerPuntosPiloto(driver), books.points[driver]);
    const auto ahead = std::ranges::count_if(books.points, [&](int points) { return points > books.points[0]; });
    Expect("the player's place", VariablesGlobales::ObtenerPosicionJugador(), int(ahead) + 1);
    Expect("career points", Estadisticas::GetPuntosTotalesConseguidos(), books.points[0]);
    Expect("races run", Estadisticas::GetCarrerasDisputadas(Difficulty()), kRondasCampeonato);
    Expect("wins", Estadisticas::GetCarrerasGanadas(Difficulty()), books.wins);
    Expect("podiums", Estadisticas::GetPodiosConseguidos(Difficulty()), books.podiums);
    Expect("retirements", Estadisticas::GetAbandonos(), books.retirements);
    Expect("titles", Estadisticas::GetCampeonatosGanados(), books.title());
    Expect("the achievement for a title", Estadisticas::GetLogrosDesbloqueados(0), books.title());
    Expect("the achievement for five wins", Estadisticas::GetLogrosDesbloqueados(12 + 8 * Difficulty()),
           books.wins >= kWinsForFirstAchievement);
  }

  Books PlayTournament() {
    Books books;
    for (int race = 0; race < kCarrerasTorneo; ++race) {
      PressFor(session_, "BotonTorneo", kTorneo);
      PressFor(session_, "BotonContinuarTorneo", kMenuCarrera);
      Race(books);
      Expect("a tournament position", VariablesGlobalesTorneos::GetDatosCarreraTorneo(race)[1],
             Jugador().posicion_carrera);
      if (race + 1 < kCarrerasTorneo) PressFor(session_, "BotonContinuarResumen", kMenuPrincipal);
    }
    CloseSeries(books.title() ? Premios::recompensa_torneo_ganado : Premios::recompensa_torneo_completado);
    for (int driver = 0; driver < kNumeroPilotos; ++driver) {
      int stored = 0;
      for (int race = 0; race < kCarrerasTorneo; ++race)
        stored += VariablesGlobalesTorneos::GetPuntuacionTorneo(driver, race);
      Expect("a driver's tournament points", stored, books.points[driver]);
    }
    return books;
  }

  Session session_;
  int credits_ = 0;
  Report races_ = Report::array();
};

}  // namespace

Report Season(const Options& options) { return Career(options).Play(); }

}  // namespace pelvanto::rig
