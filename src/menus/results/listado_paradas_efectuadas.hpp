#pragma once

#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// The chart of pit stops: puts each driver's row in the order of the finish. The rows are all that a Stack holds.
class ListadoParadasEfectuadas : public Component {
 public:
  /// By driver.
  std::vector<Handle<Image>> array_filas;
  std::vector<Handle<Label>> array_posiciones;

 private:
  void OnStart() override;
};

/// One driver's race as a line, coloured by the tyres of each stint.
class LineaParadasEfectuadasPiloto : public Component {
 public:
  int indice_piloto = 0;
  Handle<Label> nombre_piloto;
  /// By TipoNeumatico.
  std::vector<Color> array_colores_neumaticos;
  /// Markers and bars are children of the line. There is one bar more than markers, and earlier bars lie on top.
  std::vector<Handle<Rect>> array_indicadores_paradas;
  std::vector<Handle<Label>> array_texto_vueltas_parada;
  std::vector<Handle<Image>> array_barras_duracion_neumatico;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
