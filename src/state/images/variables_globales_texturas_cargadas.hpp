#pragma once

#include <string>

#include <fmt/core.h>

#include "state/constantes.hpp"

namespace pelvanto {

/// The file names of the player's pictures in the data folder.
class VariablesGlobalesTexturasCargadas {
 public:
  /// Only the stock car has a livery for each car of the pair.
  static std::string GetNombreTexturaCargadaCarroceria(int modelo, int equipo, int pareja) {
    const std::string nombre = fmt::format("carroceria_{}_coche_{}", equipo, modelo);
    return modelo == kModeloNascar ? fmt::format("{}_indice_pareja_{}", nombre, pareja) : nombre;
  }
  static std::string GetNombreTexturaCargadaHalo(int modelo, int equipo) {
    return fmt::format("halo_{}_coche_{}", equipo, modelo);
  }
  static std::string GetNombreTexturaCargadaIconoPiloto(int piloto) { return fmt::format("icono_piloto_{}", piloto); }
  static std::string GetNombreTexturaCargadaIconoEquipo(int equipo) { return fmt::format("icono_equipo_{}", equipo); }
  static std::string GetNombreTexturaCargadaRopaPiloto(int piloto) { return fmt::format("ropa_piloto_{}", piloto); }
  static std::string GetNombreTexturaCargadaCascoPiloto(int piloto) { return fmt::format("casco_piloto_{}", piloto); }
};

}  // namespace pelvanto
