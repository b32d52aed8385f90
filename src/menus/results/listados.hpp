#pragma once

#include <string>
#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// A table that fills itself once, when it starts.
class Listado : public Component {
 public:
  /// From the top. The labels within a row are its cells, in order.
  std::vector<Handle<Image>> array_filas;
  /// Optional, one for each row: the emblem of its team.
  std::vector<Handle<Image>> array_iconos_equipos;
  Color color_casilla_player;
  /// For the cells that hold nothing of note.
  Color color_celda_vacia = kWhite;

 protected:
  struct Fila {
    /// The table is sorted by it, lowest first.
    double clave = 0;
    std::vector<std::string> celdas;
    int equipo = 0;
    bool jugador = false;
  };

  /// A row that starts with a cell for its position and one for the driver's name.
  static Fila FilaDePiloto(int piloto);
  /// Adds the points of each race and their sum, and sorts the highest first.
  static void AnotarPuntos(Fila& fila, int carreras, const std::function<int(int carrera)>& puntos);

  virtual Fila ObtenerFila(int indice) const = 0;
  void ActualizarListado();

 private:
  void OnStart() override { ActualizarListado(); }
  static void OrdenarPorBurbuja(std::vector<Fila>& filas);
};

/// Position, driver, the points of 20 rounds, total.
class ListadoClasificacion : public Listado {
  Fila ObtenerFila(int piloto) const override;
};

/// Position, team, the points of 20 rounds, total.
class ListadoClasificacionConstructores : public Listado {
  Fila ObtenerFila(int equipo) const override;
};

/// Position, driver, the points of 5 races, total.
class ListadoClasificacionTorneo : public Listado {
  Fila ObtenerFila(int piloto) const override;
};

/// Position, driver, race time, track limits exceeded, penalty, final time.
class ListadoPenalizaciones : public Listado {
  Fila ObtenerFila(int piloto) const override;
};

/// Lap, time, tyre and four set-up presets; the fastest lap first.
class ListadoEntrenamiento : public Listado {
  Fila ObtenerFila(int vuelta) const override;
};

/// Position, driver and five lap times, in the order of the grid. It stays empty outside qualifying.
class ListadoResumenCarreraClasificacion : public Listado {
  void OnStart() override;
  Fila ObtenerFila(int piloto) const override;
};

}  // namespace pelvanto
