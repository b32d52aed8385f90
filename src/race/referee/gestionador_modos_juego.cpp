/*
 * Fits a circuit scene to the game mode: OnCreate settles the scripts that serve the computer
 * cars, and OnStart the HUD and the online parts.
 */
#include "race/referee/gestionador_modos_juego.hpp"

#include "multiplayer/cars/sincronizacion_coche.hpp"
#include "platform/scene/world.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void GestionadorModosJuego::OnCreate() {
  for (Component* script :
       {script_gestionador_sonidos_ia, script_control_luces_traseras, script_indicador_vehiculos_ia}) {
    // A scene may leave any of these unassigned.
    if (script) script->SetEnabled(EsModoCarrera());
  }
  objeto_multijugador_ = world().Find("GameLogicMultijugador");
}

void GestionadorModosJuego::OnStart() {
  const bool online = VariablesGlobales::EsMultijugador();
  // Only ever hides the panel; for other cars it stays as the scene has it.
  if (Referencias::coche_seleccionado == kModeloNascar) Activar({hud_ers}, false);
  Activar({objeto_multijugador_, HUD_multijugador}, online);
  Activar({minimap}, !online);
  Activar({listado_tiempos, boton_listado_tiempos},
          !online && VariablesGlobales::modo_juego != TipoModoJuego::Entrenamiento);
  Activar({hud_drs}, EsModoCarrera());
  if (online) return;
  // Outside an online duel the player's car has nobody to synchronise with.
  Referencias::script_network_player->SetEnabled(false);
  Referencias::script_sincronizacion_coche_player->SetEnabled(false);
}

}  // namespace pelvanto
