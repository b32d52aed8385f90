/*
 * Switches two driving hints each frame from the state of the player's car and the referee.
 */
#include "race/hud/ayuda_conduccion.hpp"

#include "driving/player/control_coche_player.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/core/time.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

// The keys stay until the player has found the throttle.
constexpr float kVelocidadEnMarcha = 10;  // m/s
// Time above kVelocidadEnMarcha adds up and is not reset by slowing down: 3 s, a stop and 1 s more
// hide the keys for good.
constexpr float kDuracionTeclas = 4;      // s

bool ConvieneParar() {
  const GameLogic& arbitro = *Referencias::script_gamelogic;
  if (!Referencias::script_gestionar_salida->salidaPermitida || arbitro.final_carrera) return false;
  // No stop is advised on the last lap: in a race of 5 laps the notice goes at lap 5.
  if (EsModoCarrera() && arbitro.lap >= arbitro.numero_vueltas_carrera) return false;
  return Referencias::script_neumaticos_player->efectuar_parada;
}

}  // namespace

void AyudaConduccion::OnFrame() {
  const ControlCochePlayer* coche = Referencias::script_coche_player;
  // Until the car exists both panels stay as they are.
  if (!coche) return;
  if (coche->velocidad_rigidbody > kVelocidadEnMarcha) tiempo_en_marcha_ += Time::delta();
  Activar({panel_teclas}, tiempo_en_marcha_ < kDuracionTeclas);
  if (aviso_parada) aviso_parada->SetActive(ConvieneParar());
}

}  // namespace pelvanto
