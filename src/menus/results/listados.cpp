/*
 * Fills the results tables through one shared path. Each table turns an index, be it a driver, a
 * team or a lap, into a row of texts with a sort key; ActualizarListado builds all the rows, sorts
 * them by lowest key and writes them into the labels from the top. Tables of points negate their
 * totals to put the highest first. Positions are numbered after the sort, because a row cannot
 * know its place before it.
 */
#include "menus/results/listados.hpp"

#include <fmt/core.h>

#include "localisation/texto_juego.hpp"
#include "state/cronometro.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

constexpr char kSinDato[] = "--";
constexpr float kNoRegistrado = -1;
constexpr double kVentajaEmpate = 0.5;  // Less than a point.

}  // namespace

void Listado::ActualizarListado() {
  std::vector<Fila> filas(array_filas.size());
  // The number of rows on screen decides how many indices are asked for, so it must not exceed the
  // drivers, teams or laps that exist.
  for (int indice = 0; indice < int(filas.size()); ++indice) filas[indice] = ObtenerFila(indice);
  OrdenarPorBurbuja(filas);

  for (int puesto = 0; puesto < int(filas.size()); ++puesto) {
    Fila& fila = filas[puesto];
    // An empty first cell asks for the position. The practice table puts a lap number or "--"
    // there, and keeps it.
    if (fila.celdas.front().empty()) fila.celdas.front() = std::to_string(puesto + 1);
    if (fila.jugador) array_filas[puesto]->color = color_casilla_player;
    if (!array_iconos_equipos.empty()) {
      array_iconos_equipos.at(puesto)->texture = VariablesGlobales::array_equipos.at(fila.equipo).icono_equipo;
    }

    const std::vector<Label*> celdas = array_filas[puesto]->object().GetAllInChildren<Label>();
    for (std::size_t columna = 0; columna < fila.celdas.size(); ++columna) {
      const std::string& texto = fila.celdas[columna];
      // Labels are matched to cells by order, and at() throws if the row has fewer labels than
      // cells.
      celdas.at(columna)->SetText(texto);
      // The match is exact, so the penalty column's "--" inside a colour tag is not dimmed.
      if (texto == "0" || texto == kSinDato) celdas[columna]->color = color_celda_vacia;
    }
  }
}

// Not stable, and the order in which it leaves ties is the one that players see.
void Listado::OrdenarPorBurbuja(std::vector<Fila>& filas) {
  for (std::size_t i = 0; i < filas.size(); ++i) {
    for (std::size_t j = i + 1; j < filas.size(); ++j) {
      // Equal keys are not swapped with each other, but a swap with a third row can reverse them:
      // keys 2a, 2b, 1 end as 1, 2b, 2a.
      if (filas[i].clave > filas[j].clave) std::swap(filas[i], filas[j]);
    }
  }
}

Listado::Fila Listado::FilaDePiloto(int piloto) {
  const Piloto& datos = VariablesGlobales::array_pilotos.at(piloto);
  // The position cell is left blank for ActualizarListado to number. Driver 0 is the player.
  return {.celdas = {"", EscapeMarkup(datos.nombre_piloto)}, .equipo = datos.indice_equipo, .jugador = piloto == 0};
}

void Listado::AnotarPuntos(Fila& fila, int carreras, const std::function<int(int)>& puntos) {
  // Wider than int, so the sum of the races cannot overflow. With 25 and 18 points the total is
  // 43, and the key is -43 for a rival and -43.5 for the player, who therefore comes first.
  std::int64_t total = 0;
  for (int carrera = 0; carrera < carreras; ++carrera) {
    total += puntos(carrera);
    fila.celdas.push_back(std::to_string(puntos(carrera)));
  }
  fila.celdas.push_back(std::to_string(total));
  // Level on points, the player leads, as the main menu and the title count it.
  fila.clave = -double(total) - (fila.jugador ? kVentajaEmpate : 0);
}

Listado::Fila ListadoClasificacion::ObtenerFila(int piloto) const {
  Fila fila = FilaDePiloto(piloto);
  AnotarPuntos(fila, kRondasCampeonato,
               [=](int ronda) { return VariablesGlobales::GetPuntuacionMundial(piloto, ronda); });
  return fila;
}

Listado::Fila ListadoClasificacionConstructores::ObtenerFila(int equipo) const {
  const std::string& nombre = VariablesGlobales::array_equipos.at(equipo).nombre_equipo;
  Fila fila{.celdas = {"", EscapeMarkup(nombre)}, .equipo = equipo, .jugador = equipo == 0};
  // A team's drivers sit side by side in the roster: team 3 has drivers 6 and 7. Team 0 has
  // drivers 0 and 1, and so is the player's.
  AnotarPuntos(fila, kRondasCampeonato, [=](int ronda) {
    return VariablesGlobales::GetPuntuacionMundial(2 * equipo, ronda) +
           VariablesGlobales::GetPuntuacionMundial(2 * equipo + 1, ronda);
  });
  return fila;
}

Listado::Fila ListadoClasificacionTorneo::ObtenerFila(int piloto) const {
  Fila fila = FilaDePiloto(piloto);
  AnotarPuntos(fila, kCarrerasTorneo,
               [=](int carrera) { return VariablesGlobalesTorneos::GetPuntuacionTorneo(piloto, carrera); });
  return fila;
}

Listado::Fila ListadoPenalizaciones::ObtenerFila(int piloto) const {
  const Piloto& datos = VariablesGlobales::array_pilotos.at(piloto);
  Fila fila = FilaDePiloto(piloto);
  // Sorted by the time with the penalty added, so a driver who finished ahead on the track can
  // drop here.
  fila.clave = datos.tiempo_tras_penalizacion;
  fila.celdas.insert(fila.celdas.end(),
                     {Cronometro::FormatearTiempoTotalCarrera(datos.tiempo_total_carrera),
                      std::to_string(datos.limites_de_pista_superados),
                      datos.segundos_penalizacion != 0 ? fmt::format("+{}s", datos.segundos_penalizacion)
                                                       : "<color=#ffffff>--</color>",
                      Cronometro::FormatearTiempoTotalCarrera(datos.tiempo_tras_penalizacion)});
  return fila;
}

Listado::Fila ListadoEntrenamiento::ObtenerFila(int vuelta) const {
  enum Columna { kVuelta, kTiempo, kNeumatico };
  const auto& datos = VariablesGlobales::matriz_datos_entrenamiento.at(vuelta);
  const auto texto = [](int columna, float valor) -> std::string {
    // Tested before the columns, because -1 would otherwise be cast to a tyre or shown as a
    // preset.
    if (valor == kNoRegistrado) return kSinDato;
    if (columna == kVuelta) return std::to_string(int(valor));
    if (columna == kTiempo) return Cronometro::FormatearTiempo(valor);
    if (columna == kNeumatico) return TextoJuego::GetNombreNeumaticoSeleccionado(TipoNeumatico(int(valor)));
    // The remaining columns hold presets counted from 0, so 0 reads "SET 1".
    return fmt::format("SET {}", int(valor) + 1);
  };

  // A lap without a time gets an infinite key and sinks below the timed ones.
  Fila fila{.clave = datos[kTiempo] == kNoRegistrado ? kInfinity : datos[kTiempo]};
  for (int columna = 0; columna < int(datos.size()); ++columna) fila.celdas.push_back(texto(columna, datos[columna]));
  return fila;
}

void ListadoResumenCarreraClasificacion::OnStart() {
  // In other modes the table is left untouched.
  if (VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion) ActualizarListado();
}

Listado::Fila ListadoResumenCarreraClasificacion::ObtenerFila(int piloto) const {
  const Piloto& datos = VariablesGlobales::array_pilotos.at(piloto);
  Fila fila = FilaDePiloto(piloto);
  // The grid's order, which has already put equal times in roster order.
  fila.clave = datos.posicion_clasificacion;
  for (const float tiempo : datos.array_tiempos_clasificacion_piloto) {
    const std::string& texto = Cronometro::FormatearTiempo(tiempo);
    // The "no time" text becomes "--", which ActualizarListado then dims.
    fila.celdas.push_back(texto == Cronometro::texto_no_time ? kSinDato : texto);
  }
  return fila;
}

}  // namespace pelvanto
