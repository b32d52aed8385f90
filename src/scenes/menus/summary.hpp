#pragma once

#include "localisation/binders/texto_escena_resumen_carrera.hpp"
#include "menus/results/logica_escena_resumen_carrera.hpp"
#include "scenes/menus/menu_parts.hpp"

namespace pelvanto {

/// The summary while it is being built.
struct Summary {
  kit::MenuScreen screen;
  LogicaEscenaResumenCarrera& logica;
  TextoEscenaResumenCarrera& textos;

  /// The primary action of a page.
  void AddWayOn(kit::Box page) const;
};

// Each adds one panel, and wires it.
void AddPracticeTable(const Summary& summary);
void AddQualifyingTable(const Summary& summary);
void AddPenaltyTable(const Summary& summary);
void AddPitStopChart(const Summary& summary);

}  // namespace pelvanto
