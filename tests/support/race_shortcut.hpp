#pragma once

#include "menus/shell/escenas.hpp"
#include "race/referee/game_logic.hpp"
#include "rig/lib/session.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

/// Ends the race under way at once, with the player in `position` and the others in roster order, and goes on to its
/// summary.
inline void SkipToTheFlag(rig::Session& session, int position) {
  constexpr float kLongStep = 0.25f;
  const Handle<GameLogic> referee = Referencias::script_gamelogic;
  referee->lap = referee->numero_vueltas_carrera + 1;
  while (referee) session.engine().Tick(kLongStep);

  for (Piloto& driver : VariablesGlobales::array_pilotos)
    driver.posicion_carrera = driver.indice_piloto - (driver.indice_piloto <= position);
  Jugador().posicion_carrera = position;
  session.AwaitScene(escenas::kResumen, 40);
}

}  // namespace pelvanto
