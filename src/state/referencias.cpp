/*
 * Fills the static registry through which race code finds the scene's components, the player's car
 * and the options. OnCreate looks up the scene objects, copies the options and puts the selected
 * car's set-up in force. The car's own entries are filled separately, by SetPlayer, so they are
 * not ready merely because the scene's are.
 */
#include "state/referencias.hpp"

#include "driving/computer/configuracion_navegacion_ia.hpp"
#include "driving/controls/controles.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/ers.hpp"
#include "driving/track/detector_limite_pista.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "multiplayer/cars/sincronizacion_coche.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/body.hpp"
#include "platform/scene/world.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/cameras/gestion_retrovisores.hpp"
#include "presentation/cars/material_neumaticos_player.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "race/radio/gestionador_sonidos_player.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/weather/clima_carrera.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

/// Points `campo` at the component of its type on `objeto`, if both exist.
template <class T>
void Tomar(Handle<T>& campo, const Object* objeto) {
  // Assigns in both cases: the fields are static and outlive a scene, so a missing component must
  // clear what an earlier one left there.
  campo = objeto ? objeto->Get<T>() : nullptr;
}

}  // namespace

void Referencias::SetPlayer(Object& coche) {
  // A second call replaces the whole set of entries, and parts that the new car lacks become empty
  // instead of still pointing at the old car.
  player = coche;
  Tomar(rigidbody_player, &coche);
  Tomar(script_neumaticos_player, &coche);
  Tomar(script_coche_player, &coche);
  Tomar(script_efectos_coche_player, &coche);
  Tomar(script_limites_pista_player, &coche);
  Tomar(script_detector_superficie_coche_player, &coche);
  Tomar(script_material_neumaticos_player, &coche);
  Tomar(script_ers_player, &coche);
  Tomar(script_network_player, &coche);
  Tomar(script_sincronizacion_coche_player, &coche);
  Tomar(script_gestion_retrovisores_player, &coche);
  Tomar(script_sonido_motor_player, &coche);
  // Looked up by the fixed tag and not by the tag of `coche`, so it is the roster's "Player"
  // whichever object is passed.
  script_piloto_player = VariablesGlobales::GetPilotoSegunTag("Player");
}

void Referencias::OnCreate() {
  BuscarComponentesEscena();
  CopiarOpciones();
}

void Referencias::BuscarComponentesEscena() {
  objeto_gamelogic = world().Find("GameLogic");
  // Only warns: the lookups below then leave their fields empty, and code that uses them has to
  // cope with that.
  if (!objeto_gamelogic) Log::Warning("The scene {} has no object called GameLogic", world().scene_name());
  Tomar(script_gamelogic, objeto_gamelogic);
  Tomar(script_gamelogic_multijugador, world().Find("GameLogicMultijugador"));
  Tomar(script_gui_carrera, objeto_gamelogic);
  Tomar(script_cambio_camara, objeto_gamelogic);
  Tomar(script_gestionador_radio, objeto_gamelogic);
  Tomar(script_gestionar_salida, objeto_gamelogic);
  Tomar(script_gestionador_parrilla, objeto_gamelogic);
  Tomar(script_entrada_pitstop, objeto_gamelogic);
  Tomar(script_controles, objeto_gamelogic);
  Tomar(script_conf_navegacion_ia, objeto_gamelogic);
  Tomar(script_clima_carrera, objeto_gamelogic);
  // Lives on its own object, so it can be found even when "GameLogic" is absent.
  Tomar(script_calidad_grafica, world().Find("OpcionesGraficas"));
}

void Referencias::CopiarOpciones() {
  nivel_grafico_guardado = VariablesGlobalesOpciones::GetGraficosSeleccionadoGuardado();
  // Difficulty depends on the game mode, which must therefore be set before the scene creates this
  // component. The copies do not follow later changes to the options.
  nivel_dificultad_seleccionada = VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego);
  opcion_penalizaciones = VariablesGlobalesOpciones::GetOpcionPenalizaciones();
  // Must come before the set-up is loaded below, which uses this field to choose the car model.
  coche_seleccionado = VariablesGlobalesCoches::GetCocheSeleccionado();
  conduccion_seleccionada = VariablesGlobalesOpciones::GetConduccionSeleccionada();
  // The set-up in force may be another model's: one tuned and not chosen, a duel's, or the car before a restore.
  Configuracion::AsignacionValoresAjustesCoche(coche_seleccionado);
}

}  // namespace pelvanto
