#pragma once

#include <optional>
#include <vector>

#include "state/records/piloto.hpp"

namespace pelvanto {

/// Keeps what a qualifying session decided until its race, since any session in between overwrites the drivers'
/// records.
class ResultadoClasificacion {
 public:
  static void Guardar();
  /// Gives the drivers their times and places back. False when the current round has no result.
  static bool Restaurar();
  static void Olvidar() { ronda_.reset(); }

 private:
  struct Fila {
    std::array<float, kVueltasClasificacion> tiempos;
    float mejor_tiempo;
    int posicion;
  };

  static inline std::optional<int> ronda_;
  static inline std::array<Fila, kNumeroPilotos> filas_{};
};

}  // namespace pelvanto
