#pragma once

// What counts as an impact, for either kind of car, and the messages that a fatal one sends.

#include <string_view>

namespace pelvanto {

/// The least relative speed of an impact, m/s.
inline constexpr float velocidad_considerada_impacto = 30;
/// For how long an impact between the player and a computer car takes their grip away, s.
inline constexpr float tiempo_espera_reestablecer_impactando = 1;
/// A contact is on a car's side from this cosine between its normal and the car's right axis.
inline constexpr float kCosenoContactoLateral = 0.6f;

/// To the player's own car, with the `const Contact*`.
inline constexpr std::string_view kMensajeAplicarDestrozo = "AplicarDestrozo";
/// To the computer car that was hit.
inline constexpr std::string_view kMensajeImpactoMortal = "ImpactoMortal";

}  // namespace pelvanto
