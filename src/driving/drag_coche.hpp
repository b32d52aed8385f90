#pragma once

#include <array>

#include "state/enumeraciones.hpp"

namespace pelvanto {

class Neumaticos;

/// Top speeds. A car's linear damping is its speed over a divisor, so the larger the divisor, the faster the car.
class DragCoche {
 public:
  /// The damping of a computer car that brakes, by IntensidadFrenada.
  static constexpr std::array array_drag_frenada_ia{0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

  /// All that decides the divisor in force, apart from the set-up.
  struct Situacion {
    int divisor_drag_base = 0;
    bool es_player = false;
    int posicion_player = 0;
    int posicion_ia = 0;
    float distancia_al_player = 0;  ///< m
    int coche_seleccionado = 0;
    int mejoras = 0;
    bool aplicar_rebufo = false;
    TipoNeumatico neumaticos_montados{};
    int conduccion_seleccionada = 0;
    int dificultad_seleccionada = 0;
  };

  static int GetDivisorDragBaseCoche(int indice_coche, int conduccion);
  /// 300..2000.
  static int GetDivisorDragAplicable(const Situacion& situacion);
  /// The handicap that a computer car keeps for a whole race. Drawn at random on an oval.
  static int GetModificadorDragIA(int indice_coche, int posicion_parrilla, int dificultad, bool es_circuito_ovalo);

  /// 25 with the wing at its lowest, -25 at its highest.
  static int CalcularDragAerodinamicoSimulacion(float ajuste_aleron, float valor_min, float valor_max);
  /// What the compound takes off.
  static int GetModificadorDragNeumaticos(TipoNeumatico neumatico, int conduccion);
  /// On the two easy difficulties a computer car that leads the player waits for them.
  static int ModificadorDivisorDragSegunDistanciaPlayer(int coche_seleccionado, int dificultad,
                                                        int posicion_carrera_player, int posicion_carrera_ia,
                                                        float distancia_al_player);
};

}  // namespace pelvanto
