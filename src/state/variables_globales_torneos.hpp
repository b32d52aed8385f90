#pragma once

#include <array>

#include "state/constantes.hpp"

namespace pelvanto {

/// The five-race tournament. It lives in the preferences store, so it resumes after the game is closed.
class VariablesGlobalesTorneos {
 public:
  static constexpr int kSinCorrer = -1;

  static inline bool torneo_ganado = false;
  /// The circuits as last drawn.
  static inline std::array<int, kCarrerasTorneo> array_circuitos_seleccionados{-1, -1, -1, -1, -1};

  /// kEstadoEnCurso or kEstadoSinEmpezar.
  static int GetEstadoTorneo();
  static void SetEstadoTorneo(int estado);
  /// The race to run next, 0..4; 5 before the first tournament.
  static int GetCarreraActualTorneo();
  static void SetCarreraActualTorneo(int indice_carrera);

  /// A race's circuit, then the player's 0-based position in it or kSinCorrer.
  static std::array<int, 2> GetDatosCarreraTorneo(int indice_carrera_torneo);
  static void SetDatosCarreraTorneo(int indice_carrera_torneo, int circuito, int posicion);
  static void SetPosicionCarreraTorneo(int indice_carrera_torneo, int posicion);
  static int GetPuntuacionTorneo(int piloto, int indice_carrera_torneo);
  static void SetPuntuacionTorneo(int piloto, int indice_carrera_torneo, int puntos);

  static void ReiniciarTorneo();
  /// Draws five different circuits of the calendar.
  static void SeleccionarIndicesCircuitos();
};

}  // namespace pelvanto
