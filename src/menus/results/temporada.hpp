#pragma once

#include <string>

#include "state/enumeraciones.hpp"

namespace pelvanto {

/// What the summary needs of a series of races. The championship and the tournament differ only in these.
struct Temporada {
  /// Null for a mode that is no series.
  static const Temporada* De(TipoModoJuego modo);

  int carreras;
  int recompensa_ganada;
  int recompensa_completada;
  bool& ganada;
  const std::string& mensaje_ganada;
  const std::string& mensaje_no_ganada;

  int (*carrera_actual)();
  void (*fijar_carrera_actual)(int carrera);
  int (*estado)();
  void (*fijar_estado)(int estado);
  int (*puntos)(int piloto, int carrera);
  void (*fijar_puntos)(int piloto, int carrera, int puntos);

  bool EnUltimaCarrera() const { return carrera_actual() == carreras - 1; }
  bool Terminada() const;
  /// Stores every driver's points for the race just run.
  void EstablecerPuntuaciones() const;
  /// After the last race: gives the player the title if nobody has more points.
  void ComprobarTitulo() const;
  /// On to the next race, or to the end, which leaves the series' bonus owed.
  void Avanzar() const;
  /// Pays the bonus that is owed, if any. The debt is stored, so it outlives a game that ends before paying it.
  static void PagarRecompensaPendiente();
};

}  // namespace pelvanto
