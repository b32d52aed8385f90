/*
 * Counts the result of a race, unlocks the achievements whose thresholds are met and derives the
 * prestige points from them. ActualizamosEstadisticas has to run before
 * ActualizamosLogrosDesbloqueados, since the second compares the counters that the first raises.
 * The garage achievements have their own check, ComprobarLogros_5_6_7. array_estado_logros is the
 * shared state: it lets unlocked achievements be skipped and is what the points are summed from,
 * while the counters are read and written through VariablesGlobalesEstadisticas.
 */
#include "menus/career/gestionador_logros_desbloqueados.hpp"

#include <algorithm>
#include <limits>

#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Estadisticas = VariablesGlobalesEstadisticas;

// The achievements come in pages of eight: the general ones, then a page for each difficulty.
constexpr int kLogrosPorPagina = 8;
// Kept consecutive, as EsDeGaraje tests them as a range.
constexpr int kTodosLosCoches = 5, kUnaMejoraMaxima = 6, kTodasLasMejoras = 7;
constexpr int kModelosDeLogro = 10;
constexpr int kPuestosPodio = 3;
constexpr std::array kUmbralesCampeonatos{1, 10, 100, 500, 1000};
constexpr std::array kUmbralesVictoriasTemporada{5, 10, 15, 20};
// One row for each difficulty. A difficulty added without a row would get thresholds of 0, which a
// count of 0 already meets.
constexpr int kUmbralesVictorias[kNumeroDificultades][4] = {
    {100, 250, 500, 1000}, {100, 250, 500, 1000}, {100, 300, 500, 1000}, {100, 300, 500, 1000}};

bool EsDeGaraje(int logro) { return logro >= kTodosLosCoches && logro <= kTodasLasMejoras; }
// Stops at the largest int instead of overflowing.
int Siguiente(int contador) { return contador + (contador < std::numeric_limits<int>::max()); }

int CochesComprados() {
  int comprados = 0;
  for (int modelo = 0; modelo < kModelosDeLogro; ++modelo)
    comprados += VariablesGlobalesCoches::GetCocheComprado(modelo) != 0;
  return comprados;
}

// Counts over all ten models without asking whether they are bought. One total serves both
// achievement 6, which needs 1, and achievement 7, which needs every part of every model.
int MejorasAlMaximo() {
  int mejoras = 0;
  for (int modelo = 0; modelo < kModelosDeLogro; ++modelo) {
    for (int pieza = 0; pieza < kNumeroMejoras; ++pieza) {
      mejoras += VariablesGlobalesCoches::GetNivelMejoraCoche(modelo, pieza) >= kNivelMaximoMejora;
    }
  }
  return mejoras;
}

void DesbloquearAlcanzados(bool de_garaje) {
  for (int logro = 0; logro < kNumeroLogros; ++logro) {
    // Passes over the other group and whatever is already unlocked.
    if (EsDeGaraje(logro) != de_garaje || GestionadorLogrosDesbloqueados::array_estado_logros[logro] != 0) continue;
    const auto [actual, umbral] = GestionadorLogrosDesbloqueados::ObtenerProgreso(logro);
    if (actual >= umbral) GestionadorLogrosDesbloqueados::EstablecerParametrosLogro(logro);
  }
}

}  // namespace

GestionadorLogrosDesbloqueados::Progreso GestionadorLogrosDesbloqueados::ObtenerProgreso(int indice_logro) {
  if (indice_logro == kTodosLosCoches) return {CochesComprados(), kModelosDeLogro};
  if (indice_logro == kUnaMejoraMaxima) return {MejorasAlMaximo(), 1};
  if (indice_logro == kTodasLasMejoras) return {MejorasAlMaximo(), kModelosDeLogro * kNumeroMejoras};
  // 5 to 7 have returned above, so 0 to 4 are left, matching the five championship thresholds.
  if (indice_logro < kLogrosPorPagina)
    return {Estadisticas::GetCampeonatosGanados(), kUmbralesCampeonatos.at(indice_logro)};

  // Achievement 14 gives 14 / 8 - 1 = 0, the first difficulty; 14 % 8 = 6 selects wins in one
  // championship and 14 % 4 = 2 the threshold 15.
  const int dificultad = indice_logro / kLogrosPorPagina - 1;
  const int escalon = indice_logro % 4;
  if (indice_logro % kLogrosPorPagina < 4) {
    return {Estadisticas::GetCarrerasGanadas(dificultad), kUmbralesVictorias[dificultad][escalon]};
  }
  return {Estadisticas::GetNumeroCarrerasGanadasMismoCampeonato(dificultad), kUmbralesVictoriasTemporada[escalon]};
}

// To be called once per finished race, as each call counts one more. A win, position 0, raises
// races, podiums, wins and wins in the same championship.
void GestionadorLogrosDesbloqueados::ActualizamosEstadisticas() {
  const Piloto& jugador = Jugador();
  const int dificultad = VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego);
  const auto contar = [dificultad](int (*leer)(int), void (*escribir)(int, int)) {
    escribir(dificultad, Siguiente(leer(dificultad)));
  };

  if (VariablesGlobales::campeonato_ganado)
    Estadisticas::SetCampeonatosGanados(Siguiente(Estadisticas::GetCampeonatosGanados()));
  contar(Estadisticas::GetCarrerasDisputadas, Estadisticas::SetCarrerasDisputadas);
  if (jugador.abandono) Estadisticas::SetAbandonos(Siguiente(Estadisticas::GetAbandonos()));
  if (jugador.posicion_carrera < kPuestosPodio)
    contar(Estadisticas::GetPodiosConseguidos, Estadisticas::SetPodiosConseguidos);
  if (jugador.posicion_carrera == 0) {
    contar(Estadisticas::GetCarrerasGanadas, Estadisticas::SetCarrerasGanadas);
    contar(Estadisticas::GetNumeroCarrerasGanadasMismoCampeonato,
           Estadisticas::SetNumeroCarrerasGanadasMismoCampeonato);
  }
  Preferences::Save();
}

void GestionadorLogrosDesbloqueados::ActualizamosLogrosDesbloqueados() {
  // Order matters: the points are summed from the array, so new unlocks and the stored states have
  // to be in it first.
  DesbloquearAlcanzados(false);
  ActualizarArrayEstadoLogros();
  ActualizarPuntosPrestigioJugador();
  Preferences::Save();
}

// Works from the states already in the array, and makes no Save call of its own.
void GestionadorLogrosDesbloqueados::ComprobarLogros_5_6_7() {
  DesbloquearAlcanzados(true);
  ActualizarPuntosPrestigioJugador();
}

void GestionadorLogrosDesbloqueados::ActualizarArrayEstadoLogros() {
  for (int logro = 0; logro < kNumeroLogros; ++logro)
    array_estado_logros[logro] = Estadisticas::GetLogrosDesbloqueados(logro);
}

void GestionadorLogrosDesbloqueados::ActualizarPuntosPrestigioJugador() {
  // Summed afresh, so repeated calls do not add points twice.
  puntos_prestigio_piloto = 0;
  for (int logro = 0; logro < kNumeroLogros; ++logro) {
    if (array_estado_logros[logro] == 1) puntos_prestigio_piloto += Estadisticas::array_puntos_logros[logro];
  }
  Estadisticas::SetPuntosJugador(puntos_prestigio_piloto);
  Estadisticas::SetRangoActualPiloto(puntos_prestigio_piloto);
}

void GestionadorLogrosDesbloqueados::EstablecerParametrosLogro(int indice_logro) {
  // at() throws on a bad index before the unlock is passed on.
  array_estado_logros.at(indice_logro) = 1;
  Estadisticas::SetDesbloquearLogro(indice_logro);
}

}  // namespace pelvanto
