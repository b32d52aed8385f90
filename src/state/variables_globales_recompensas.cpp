/*
 * Works out a race's prize money from the finishing position, difficulty, laps and kind of
 * circuit. A base sum grows with difficulty and is then scaled by GetMultiplicadorPorVueltas.
 */
#include "state/variables_globales_recompensas.hpp"

#include <array>
#include <cmath>

#include "platform/core/log.hpp"
#include "state/constantes.hpp"

namespace pelvanto {
namespace {

struct Premio {
  int base;
  int por_dificultad;
};

constexpr std::array<Premio, 3> kPremiosPodio{{{100'000, 50'000}, {50'000, 25'000}, {25'000, 12'500}}};
constexpr Premio kPremioFueraDelPodio{12'500, 6'250};
constexpr float kFactorOvalo = 0.4f;

float FactorDistancia(int vueltas) {
  switch (vueltas) {
    case 3: return 0.4f;
    case 5: return 0.7f;
    // Both lengths pay the same, as a stored 40 is run as 20 off the ovals.
    case 20:
    case 40: return 1.5f;
    default: return 1;
  }
}

}  // namespace

int VariablesGlobalesRecompensas::DineroConseguidoPrimerPuesto(int posicion, int dificultad, int vueltas,
                                                               bool es_circuito_nascar) {
  // `posicion` counts from 0, so 3 is fourth place and takes the prize off the podium.
  const Premio& premio = IndiceValido(posicion, kPremiosPodio.size()) ? kPremiosPodio[posicion] : kPremioFueraDelPodio;
  const int cantidad = premio.base + dificultad * premio.por_dificultad;
  // A win at difficulty 2 over 5 laps off the ovals pays 0.7 * 200,000 = 140,000. Rounding absorbs
  // the error of factors such as 0.7, which float cannot hold exactly.
  return int(std::nearbyint(GetMultiplicadorPorVueltas(vueltas, es_circuito_nascar) * float(cantidad)));
}

float VariablesGlobalesRecompensas::GetMultiplicadorPorVueltas(int vueltas, bool es_circuito_nascar) {
  const float multiplicador = FactorDistancia(vueltas) * (es_circuito_nascar ? kFactorOvalo : 1);
  Log::Info("{}", multiplicador);
  return multiplicador;
}

}  // namespace pelvanto
