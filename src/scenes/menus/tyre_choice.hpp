#pragma once

#include "race/strategy/menu_estrategia.hpp"
#include "scenes/kit/widgets.hpp"

namespace pelvanto {

struct TyreChoice {
  kit::Box root;
  MenuEstrategia& menu;
  /// `name` + "Cerrar" and "BotonAceptarNeumaticos", for the scene to wire.
  std::array<kit::Widget<Button>, 2> ways_out;
};

/// A hidden dialog with the five compounds, as the buttons "BotonNeumatico0" to "BotonNeumatico4".
TyreChoice AddTyreChoice(kit::Box canvas, const std::string& name);

}  // namespace pelvanto
