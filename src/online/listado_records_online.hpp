#pragma once

#include <array>
#include <vector>

#include "menus/shell/componente_menu.hpp"
#include "online/respuestas.hpp"

namespace pelvanto {

class Image;
class Label;

/// The records scene: a choice of circuit, and the table of its best qualifying laps with or without penalties.
class ListadoRecordsOnline : public ComponenteMenu {
 public:
  /// Position, name, user id, time and date.
  using Fila = std::array<Handle<Label>, 5>;

  Handle<Label> guitext_titulo_panel_listado_records;
  Handle<Object> panel_records_circuito, panel_circuitos, barra_superior;
  /// The rows' faces, drawn only while their row holds a lap.
  std::vector<Handle<Image>> array_filas;
  std::vector<Fila> matriz_textos_filas;
  /// Shown while the server's answer for the table on show holds no lap.
  Handle<Object> aviso_sin_records;

  void BotonRankingCircuito(int circuito);
  /// 1 is with penalties.
  void BotonListadoPenelizaciones_ON_OFF(int indice);
  void BotonCerrarPanel();
  void BotonTutorialYouTube();

 private:
  void OnCreate() override;
  void MostrarTabla(bool visible);
  void ModificarTituloListado(bool con_penalizaciones);
  Routine SolicitarYMostrarRanking(int circuito, bool con_penalizaciones);
  void MostrarDatos(const std::vector<TiempoOnline>& listaOnline);

  int indice_circuito_ = 0;
  RoutineId peticion_ = 0;
};

}  // namespace pelvanto
