#pragma once

#include "race/strategy/menu_estrategia.hpp"
#include "scenes/kit/widgets.hpp"

namespace pelvanto {

/// The five compounds side by side in `row`, as the buttons "BotonNeumatico0" to "BotonNeumatico4". Their logic and
/// their texts go on `panel`.
MenuEstrategia& AddTyreChoice(kit::Box panel, kit::Box row, kit::Widget<Label> title);

}  // namespace pelvanto
