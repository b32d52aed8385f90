/*
 * Turns the climate, the night and rain flags and the climate's elapsed time into two icons and a
 * rounded-down minute count, all within the constructor.
 */
#include "race/weather/prevision_tiempo.hpp"

#include <cmath>

namespace pelvanto {

PrevisionTiempo::PrevisionTiempo(Clima clima, bool noche, bool lloviendo, float tiempo_actual_clima)
    : minutos(MinutosMostrados(tiempo_actual_clima)) {
  // A rainy climate is tested first, so it hides the night icon.
  if (clima == Clima::lluvioso) {
    actual = lloviendo ? kLluvia : kNublado;
    previsto = lloviendo ? kNublado : kLluvia;
  } else if (noche) {
    actual = previsto = kNoche;
  }
}

int PrevisionTiempo::MinutosMostrados(float segundos) {
  constexpr float kSegundosPorMinuto = 12;
  return int(std::floor(segundos / kSegundosPorMinuto));
}

}  // namespace pelvanto
