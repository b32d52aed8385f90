/*
 * Looks the ratio up in the table of the selected car model, whatever instance it is called on;
 * at() throws past the end, so gear 5 exists on a single-seater but not on the stock car.
 */
#include "state/setup/parametros_coche.hpp"

#include "state/constantes.hpp"
#include "state/referencias.hpp"
#include "state/setup/reglajes_marchas.hpp"

namespace pelvanto {

float ParametrosCoche::GetGearRatio(int marcha) const {
  return Referencias::coche_seleccionado == kModeloNascar ? ReglajesMarchasNascar::array_gear_ratio.at(marcha)
                                                          : ReglajesMarchas::array_gear_ratio.at(marcha);
}

}  // namespace pelvanto
