/*
 * Every half second of game time looks for the nearest active computer car at least 10 m ahead,
 * shows its tag if it is within 30 m, and hides the rest. The search returns the distance and
 * leaves the index in a member.
 */
#include "presentation/effects/gestionador_indicador_vehiculos_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

constexpr float kPeriodo = 0.5f;  // s

// Metres.
constexpr float kAlcanceBusqueda = 5000;
constexpr float kAdelantoMinimo = 10;
constexpr float kDistanciaMaxima = 30;

}  // namespace

float GestionadorIndicadorVehiculosIA::BuscarMasCercano() {
  float distancia = kAlcanceBusqueda;
  for (int i = 0; const ControlMonoplazaIA* coche : script_gestionador_parrilla->array_scripts_control_monoplaza_ia) {
    // Ahead is measured along the player's own z axis: a car 12 m away but only 8 m ahead is
    // passed over.
    if (coche->distancia_al_player < distancia && coche->object().active() &&
        Referencias::player->ToLocalPoint(coche->object().position()).z >= kAdelantoMinimo) {
      distancia = coche->distancia_al_player;
      indice_array_monoplaza_mas_cercano_ = i;
    }
    ++i;
  }
  return distancia;
}

void GestionadorIndicadorVehiculosIA::OnLateFrame() {
  // The search writes the index only on a hit; without one it returns 5000, which fails the 30 m
  // test.
  indice_array_monoplaza_mas_cercano_ = kNinguno;
  retardo_ejecucion_codigo_ += Time::delta();
  if (retardo_ejecucion_codigo_ < kPeriodo) return;
  retardo_ejecucion_codigo_ = 0;

  const int mostrado = BuscarMasCercano() < kDistanciaMaxima ? indice_array_monoplaza_mas_cercano_ : kNinguno;
  for (int i = 0; const ControlMonoplazaIA* coche : script_gestionador_parrilla->array_scripts_control_monoplaza_ia) {
    coche->indicador->SetActive(i++ == mostrado);
  }
}

}  // namespace pelvanto
