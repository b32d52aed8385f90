#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pelvanto {

class Piloto;
class Texture;

/// One of the eleven teams. Its name and its performance are stored.
class Equipo {
 public:
  static constexpr int kRendimientoMaximo = 10;

  Equipo(int indice, int rendimiento, Piloto& p1, Piloto& p2);

  int indice_equipo;
  /// The default performance; the one in force is GetRendimientoEquipoGuardado.
  int rendimiento_equipo;
  std::string nombre_equipo;
  /// The player's picture where there is one, else the team's emblem.
  std::shared_ptr<Texture> icono_equipo, icono_equipo_predeterminado;
  Piloto* piloto_1;
  Piloto* piloto_2;

  void SetNombreEquipo(std::string_view nombre);
  /// Leaves the picture's file to the editor.
  void ResetearIconoEquipo() { icono_equipo = icono_equipo_predeterminado; }

  /// 0..10; the higher, the better its drivers qualify.
  int GetRendimientoEquipoGuardado() const;
  void SetRendimientoEquipoGuardado(int nuevo_rendimiento);
};

}  // namespace pelvanto
