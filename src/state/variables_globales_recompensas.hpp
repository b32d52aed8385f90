#pragma once

namespace pelvanto {

/// Prize money, in credits.
class VariablesGlobalesRecompensas {
 public:
  static constexpr int recompensa_campeonato_ganado = 600'000;
  static constexpr int recompensa_campeonato_completado = 100'000;
  static constexpr int recompensa_torneo_ganado = 150'000;
  static constexpr int recompensa_torneo_completado = 25'000;

  /// The prize for finishing one race in a 0-based position.
  static int DineroConseguidoPrimerPuesto(int posicion, int dificultad, int vueltas, bool es_circuito_nascar);
  static float GetMultiplicadorPorVueltas(int vueltas, bool es_circuito_nascar);
};

}  // namespace pelvanto
