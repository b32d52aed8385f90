#include "race/grid/resultado_clasificacion.hpp"

#include "state/variables_globales.hpp"

namespace pelvanto {

void ResultadoClasificacion::Guardar() {
  ronda_ = VariablesGlobales::GetCircuitoActual();
  for (const Piloto& piloto : VariablesGlobales::array_pilotos) {
    filas_[piloto.indice_piloto] = {piloto.array_tiempos_clasificacion_piloto, piloto.mejor_tiempo_clasificacion_piloto,
                                    piloto.posicion_clasificacion};
  }
}

bool ResultadoClasificacion::Restaurar() {
  if (ronda_ != VariablesGlobales::GetCircuitoActual()) return false;
  for (Piloto& piloto : VariablesGlobales::array_pilotos) {
    const Fila& fila = filas_[piloto.indice_piloto];
    piloto.array_tiempos_clasificacion_piloto = fila.tiempos;
    piloto.mejor_tiempo_clasificacion_piloto = fila.mejor_tiempo;
    piloto.posicion_clasificacion = piloto.posicion_carrera = fila.posicion;
  }
  return true;
}

}  // namespace pelvanto
