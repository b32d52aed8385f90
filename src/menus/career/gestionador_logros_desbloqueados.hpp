#pragma once

#include <array>

#include "state/constantes.hpp"

namespace pelvanto {

/// Keeps the career's statistics, its achievements and the rank that they earn.
class GestionadorLogrosDesbloqueados {
 public:
  static inline int puntos_prestigio_piloto = 0;
  /// 1 where unlocked.
  static inline std::array<int, kNumeroLogros> array_estado_logros{};

  /// Counts the championship race just run, and saves.
  static void ActualizamosEstadisticas();
  /// Tests the achievements for titles and wins, and saves.
  static void ActualizamosLogrosDesbloqueados();
  /// Tests the achievements for buying and upgrading cars. Does not save.
  static void ComprobarLogros_5_6_7();
  static void ActualizarArrayEstadoLogros();
  static void ActualizarPuntosPrestigioJugador();
  /// Unlocks one, for good.
  static void EstablecerParametrosLogro(int indice_logro);

  /// How far the player has come towards an achievement, which unlocks when `actual` reaches `umbral`.
  struct Progreso {
    int actual;
    int umbral;
  };
  static Progreso ObtenerProgreso(int indice_logro);
};

}  // namespace pelvanto
