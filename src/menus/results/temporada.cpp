/*
 * Turns a series of races, championship or tournament, into points, a title and a bonus through
 * one table of limits, texts and accessors for each. After a race the order matters:
 * EstablecerPuntuaciones stores the points under the current race, ComprobarTitulo adds them up,
 * and Avanzar then moves the race index and reads the title. The bonus is not paid there but left
 * as a stored debt, which PagarRecompensaPendiente settles on its own.
 */
#include "menus/results/temporada.hpp"

#include "localisation/texto_juego.hpp"
#include "state/clave_guardada.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

// Both series share this one key, and zero means that nothing is owed.
constexpr ClaveEntera kRecompensaPendiente{"RecompensaTemporadaPendiente", 0, 0,
                                           VariablesGlobalesRecompensas::recompensa_campeonato_ganado};

}  // namespace

// The tables are built on the first call and live until the program ends, so the pointer can be
// kept. They hold references and function pointers, so the title, race and points seen through
// them are the live ones.
const Temporada* Temporada::De(TipoModoJuego modo) {
  using Mundial = VariablesGlobales;
  using Torneos = VariablesGlobalesTorneos;
  using Premios = VariablesGlobalesRecompensas;
  static const Temporada campeonato{kRondasCampeonato,
                                    Premios::recompensa_campeonato_ganado,
                                    Premios::recompensa_campeonato_completado,
                                    Mundial::campeonato_ganado,
                                    TextoJuego::mensaje_final_campeonato_ganado,
                                    TextoJuego::mensaje_final_campeonato_no_ganado,
                                    Mundial::GetCircuitoActual,
                                    Mundial::SetCircuitoActual,
                                    Mundial::GetEstadoMundial,
                                    Mundial::SetEstadoMundial,
                                    Mundial::GetPuntuacionMundial,
                                    Mundial::SetPuntuacionMundial};
  static const Temporada torneo{kCarrerasTorneo,
                                Premios::recompensa_torneo_ganado,
                                Premios::recompensa_torneo_completado,
                                Torneos::torneo_ganado,
                                TextoJuego::mensaje_final_torneo_ganado,
                                TextoJuego::mensaje_final_torneo_no_ganado,
                                Torneos::GetCarreraActualTorneo,
                                Torneos::SetCarreraActualTorneo,
                                Torneos::GetEstadoTorneo,
                                Torneos::SetEstadoTorneo,
                                Torneos::GetPuntuacionTorneo,
                                Torneos::SetPuntuacionTorneo};
  return modo == TipoModoJuego::CampeonatoDelMundo ? &campeonato : modo == TipoModoJuego::Torneo ? &torneo : nullptr;
}

// A finished series goes back to the not-started state, so this also holds for one that was never
// begun. It tells the end of a season only when asked after Avanzar.
bool Temporada::Terminada() const { return estado() == kEstadoSinEmpezar; }

void Temporada::EstablecerPuntuaciones() const {
  for (const Piloto& piloto : VariablesGlobales::array_pilotos) {
    // The points go under carrera_actual(), so this must run before Avanzar changes it.
    fijar_puntos(piloto.indice_piloto, carrera_actual(),
                 VariablesGlobales::array_puntuaciones_asignables.at(piloto.posicion_carrera));
  }
}

void Temporada::ComprobarTitulo() const {
  std::array<std::int64_t, kNumeroPilotos> totales{};
  for (int piloto = 0; piloto < kNumeroPilotos; ++piloto) {
    for (int carrera = 0; carrera < carreras; ++carrera) totales[piloto] += puntos(piloto, carrera);
  }
  // Driver 0 is the player. A tie at the top counts as a win: 90 points against a best rival's 90
  // gives the title. Before the last race this writes false, which clears a title left from an
  // earlier season.
  ganada = EnUltimaCarrera() && totales[0] == std::ranges::max(totales);
}

void Temporada::Avanzar() const {
  // With 10 races the index runs from 0 to 9: at 8 it moves to 9 and returns, at 9 the season
  // closes below.
  if (!EnUltimaCarrera()) return fijar_carrera_actual(carrera_actual() + 1);
  fijar_estado(kEstadoSinEmpezar);
  fijar_carrera_actual(0);
  // Reads ganada, so ComprobarTitulo must already have run for this last race.
  kRecompensaPendiente.Escribir(ganada ? recompensa_ganada : recompensa_completada);
}

void Temporada::PagarRecompensaPendiente() {
  const int recompensa = kRecompensaPendiente.Leer();
  if (recompensa == 0) return;
  VariablesGlobales::SumarCreditos(recompensa);
  // The debt is cleared before the save, so a second call reads zero and pays nothing.
  kRecompensaPendiente.Escribir(0);
  Preferences::Save();
}

}  // namespace pelvanto
