#pragma once

#include "state/enumeraciones.hpp"

namespace pelvanto {

/// The forecast, as every screen shows it.
struct PrevisionTiempo {
  /// Places in a screen's four weather pictures.
  enum Icono { kDespejado, kNublado, kLluvia, kNoche, kIconos };

  PrevisionTiempo(Clima clima, bool noche, bool lloviendo, float tiempo_actual_clima);

  /// The weather runs five times as fast as the race: a shown minute is 12 s.
  static int MinutosMostrados(float segundos);

  Icono actual = kDespejado;
  Icono previsto = kDespejado;
  int minutos = 0;
};

}  // namespace pelvanto
