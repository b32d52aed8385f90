/*
 * Gathers the handles to the components of a player's car, so that they can reach each other
 * through one place. They are looked up on creation; in a network duel the spawn then tags the car
 * and announces it. Components must read these handles only after OnCreate has run.
 */
#include "driving/player/referencias_player.hpp"

#include "driving/contacts/choque_irreparable.hpp"
#include "driving/contacts/colisionador.hpp"
#include "driving/etiquetas.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/ers.hpp"
#include "driving/player/rebufo.hpp"
#include "driving/player/rpm.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/adherencia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/physics/body.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "state/referencias.hpp"
#include "state/setup/parametros_coche.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void ReferenciasPlayer::OnCreate() {
  script_control_coche_player = Get<ControlCochePlayer>();
  script_neumaticos_player = Get<Neumaticos>();
  script_rpm_player = Get<RPM>();
  script_colisionador_player = Get<Colisionador>();
  script_parametros_player = Get<ParametrosCoche>();
  script_adherencia_player = Get<Adherencia>();
  script_efectos_coche_player = Get<EfectosCoche>();
  rigidbody_player = Get<Body>();
  script_rebufo_player = Get<Rebufo>();
  script_choque_irreparable_player = Get<ChoqueIrreparable>();
  script_detector_superficie_player = Get<DetectorSuperficie>();
  script_ers = Get<ERS>();
}

void ReferenciasPlayer::OnNetworkSpawn() {
  // The same code runs for either car of a duel: ownership decides the tag, the registration and
  // which of the first two signals is raised.
  const bool es_propio = network_object()->is_local_player();
  // To everything that looks at tags, the opponent is one more computer car.
  object().SetTag(es_propio ? kTagPlayer : VariablesGlobales::array_tags_ia[0]);
  // This comes before the signals, so that listeners run with the player already registered.
  if (es_propio) Referencias::SetPlayer(object());
  (es_propio ? OnJugadorLocalListo : OnJugadorNoLocalListo).Emit(object());
  OnCualquierJugadorListo.Emit(object());
}

}  // namespace pelvanto
