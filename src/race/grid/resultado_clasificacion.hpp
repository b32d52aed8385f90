#pragma once

namespace pelvanto {

/// Keeps what a qualifying session decided until its race, since any session in between overwrites the drivers'
/// records. It is stored, so that a game closed between the two still starts the race from that grid.
class ResultadoClasificacion {
 public:
  static void Guardar();
  /// Gives the drivers their times and places back. False when the current round has no whole result.
  static bool Restaurar();
  static void Olvidar();
  /// The championship's current round has been qualified for.
  static bool Vigente();
};

}  // namespace pelvanto
