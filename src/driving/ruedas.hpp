#pragma once

namespace pelvanto {

/// The order of every table of wheels.
enum IndiceRueda { kDelanteraDerecha, kDelanteraIzquierda, kTraseraDerecha, kTraseraIzquierda };
inline constexpr int kNumeroRuedas = 4;

constexpr bool EsDelantera(int rueda) { return rueda < kTraseraDerecha; }
constexpr bool EsDerecha(int rueda) { return rueda % 2 == 0; }

}  // namespace pelvanto
