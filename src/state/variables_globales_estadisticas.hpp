/*
 * Reads and writes the career counters, each through its own key in the preferences store. The
 * setters overwrite instead of adding, so a caller that counts one more race reads the old value,
 * adds to it and writes the sum back. Points, rank and achievements are stored separately, and
 * changing one does not update the others.
 */
#pragma once

#include <array>

#include "state/clave_guardada.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

/// The career record in the preferences store. A `categoria` is a difficulty, 0..3.
class VariablesGlobalesEstadisticas {
 public:
  /// The prestige points that each rank needs.
  static constexpr std::array array_puntos_rango{0, 200, 500, 750, 1000, 2000, 3000, 5000, 8000};
  /// The prestige points of each achievement: the general ones, then a row for each difficulty.
  static constexpr std::array<int, kNumeroLogros> array_puntos_logros{10, 50,  100, 200,  500, 500, 100, 600,  //
                                                                      10, 50,  100, 200,  10,  20,  50,  100,  //
                                                                      20, 100, 200, 400,  20,  40,  100, 200,  //
                                                                      40, 200, 400, 800,  40,  80,  200, 400,  //
                                                                      80, 400, 800, 1600, 80,  160, 400, 800};

  /// Prestige points.
  static int GetPuntosJugador() { return kPuntos.Leer(); }
  // The stored rank stays as it was until SetRangoActualPiloto is called with the new total.
  static void SetPuntosJugador(int valor) { kPuntos.Escribir(valor); }
  // Gives the rank last stored; it is not worked out again from the points.
  static int GetRangoActualPiloto() { return kRango.Leer(); }
  /// Stores the rank that these prestige points reach.
  static void SetRangoActualPiloto(int puntos);
  static int GetLogrosDesbloqueados(int indice) { return kLogro.Leer(indice); }
  // Marks the achievement and no more: its points must be added by the caller. Nothing in this
  // class locks it again.
  static void SetDesbloquearLogro(int indice) { kLogro.Escribir(1, indice); }

  static int GetCarrerasDisputadas(int categoria) { return kDisputadas.Leer(categoria); }
  // Escribir takes the value first and the key's index after it: category 2 with 15 races writes
  // 15 under CarrerasDisputadasCategoria_2.
  static void SetCarrerasDisputadas(int categoria, int valor) { kDisputadas.Escribir(valor, categoria); }
  static int GetPodiosConseguidos(int categoria) { return kPodios.Leer(categoria); }
  static void SetPodiosConseguidos(int categoria, int valor) { kPodios.Escribir(valor, categoria); }
  // A career total, which ReiniciarCampeonato leaves alone; it clears the season's wins below.
  static int GetCarrerasGanadas(int categoria) { return kGanadas.Leer(categoria); }
  static void SetCarrerasGanadas(int categoria, int valor) { kGanadas.Escribir(valor, categoria); }
  /// Wins in the season under way.
  static int GetNumeroCarrerasGanadasMismoCampeonato(int categoria) { return kGanadasTemporada.at(categoria).Leer(); }
  static void SetNumeroCarrerasGanadasMismoCampeonato(int categoria, int valor) {
    // at() throws std::out_of_range for a category without an entry in the table.
    kGanadasTemporada.at(categoria).Escribir(valor);
  }

  static int GetCampeonatosGanados() { return kCampeonatos.Leer(); }
  static void SetCampeonatosGanados(int valor) { kCampeonatos.Escribir(valor); }
  /// Championship points over all seasons.
  static int GetPuntosTotalesConseguidos() { return kPuntosTotales.Leer(); }
  static void SetPuntosTotalesConseguidos(int valor) { kPuntosTotales.Escribir(valor); }
  static int GetAbandonos() { return kAbandonos.Leer(); }
  static void SetAbandonos(int valor) { kAbandonos.Escribir(valor); }

 private:
  static constexpr ClaveEntera kPuntos{"Puntos"};
  // One index for each threshold, 0..8, so adding a rank to the table widens this range too.
  static constexpr ClaveEntera kRango = ClaveIndice("RangoActualPiloto", array_puntos_rango.size());
  static constexpr ClaveEntera kLogro{"LogroDesbloqueadoNuevoSistema{}"};
  static constexpr ClaveEntera kDisputadas{"CarrerasDisputadasCategoria_{}"};
  static constexpr ClaveEntera kPodios{"PodiosConseguidos_{}"};
  static constexpr ClaveEntera kGanadas{"CarrerasGanadasCategoria_{}"};
  static constexpr ClaveEntera kCampeonatos{"CampeonatosGanados"};
  static constexpr ClaveEntera kPuntosTotales{"PuntosTotalesGlobales"};
  static constexpr ClaveEntera kAbandonos{"Abandonos"};
  // The names share no numbered pattern, so they are listed by difficulty. The order must follow
  // the difficulty numbers, or saved wins would show under another category.
  static constexpr std::array<ClaveEntera, kNumeroDificultades> kGanadasTemporada{{
      {"CarrerasGanadasMismoCampeonato"},
      {"CarrerasGanadasMismoCampeonatoDificultadAvanzado"},
      {"CarrerasGanadasMismoCampeonatoDificultadProfesional"},
      {"CarrerasGanadasMismoCampeonatoDificultadExtrema"},
  }};
};

}  // namespace pelvanto
