#pragma once

#include "localisation/binders/textos_garaje.hpp"
#include "menus/garage/logica_escena_seleccion_coche.hpp"
#include "scenes/garage/garage_parts.hpp"

namespace pelvanto {

/// What the garage's views are built on and wired to.
struct Garage {
  /// Of the performance bars, which stand at the foot of the left column.
  static constexpr float kBarsHeight = 368;

  const kit::MenuScreen& screen;
  LogicaEscenaSeleccionCoche& logica;
  TextoEscenaConfiguracionMonoplaza& textos;
};

void AddUpgrades(const Garage& garage);
void AddLiveryEditor(const Garage& garage);

}  // namespace pelvanto
