#pragma once

#include <string>

namespace pelvanto {

/// Seconds as text. Times under three minutes come from tables, so the HUD builds no strings. A negative or non-finite
/// time counts as 0.
class Cronometro {
 public:
  static const std::string texto_no_time;
  static const std::string texto_mas_3_min;

  /// Fills the tables; start-up calls it.
  static void ConstruirCronometro();

  /// "01:05".
  static const std::string& TiempoCronoTexto(float tiempo_crono);
  /// "01:05.43"; the hundredths are cut, not rounded.
  static const std::string& TiempoCronoTextoExacto(float tiempo_crono);
  /// As TiempoCronoTextoExacto, but 0 and kSinTiempo are "No Time".
  static const std::string& FormatearTiempo(float t);
  /// "62:05.50", however long.
  static std::string FormatearTiempoTotalCarrera(float t);
};

}  // namespace pelvanto
