/*
 * Runs the player's pit stop as a chain of a trigger, timed routines and button presses. The
 * trigger starts SetActivarCambioNeumaticos, which opens the tyre menu, holds the car and, after
 * two waits, shows a removal button for each wheel. From there the buttons drive it: removing a
 * wheel swaps its button for the fitting one, and fitting the last wheel calls FinalizarPitStop,
 * which releases the car. The flag en_parada spans the whole stop and keeps the trigger from
 * starting a second one.
 */
#include "driving/pits/entrada_pit_stop.hpp"

#include <fmt/core.h>

#include "driving/etiquetas.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/cars/material_neumaticos_player.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/game_logic.hpp"
#include "state/herramientas.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

// Seconds.
constexpr float kEsperaCambioNeumaticos = 1;
// Added to the wait above, so the buttons appear two seconds after the stop begins.
constexpr float kEsperaBotones = 1;
// Counted from the end of the stop, not from the car's arrival.
constexpr float kTiempoDesarmado = 20;
constexpr float kMargenPantalla = 24;  // Canvas units between a wheel's button and the edge of the screen.

bool EligeCompuesto() { return Referencias::coche_seleccionado != kModeloNascar; }

bool EnVistaDeCabina() { return Referencias::script_cambio_camara->EnCabina(); }

/// A wheel that the view leaves out, as a narrow window does, has its button at the edge of the screen.
Vec2 DentroDeLaPantalla(const Vec2& posicion, const Rect& canvas, const Rect& boton) {
  // Positions count from the canvas centre. A canvas 1920 wide with a button 100 wide gives 960 -
  // 50 - 24 = 886, so x stays within -886..886. The max with 0 keeps the lower limit from passing
  // the upper one on a tiny canvas, which clamp does not allow.
  const Vec2 limite = glm::max(canvas.size() / 2.0f - boton.size() / 2.0f - kMargenPantalla, Vec2(0));
  return glm::clamp(posicion, -limite, limite);
}

}  // namespace

void TriggerPitStopPlayer::OnTriggerEnter(Collider& otro) {
  if (VariablesGlobales::EsMultijugador() || otro.object().tag() != kTagPlayer) return;
  EntradaPitStop& parada = *Referencias::script_entrada_pitstop;
  if (!parada.GetEnParada()) parada.Start(parada.SetActivarCambioNeumaticos(kEsperaCambioNeumaticos));
}

// Found now, while both are still active.
void EntradaPitStop::OnCreate() {
  camara_exterior_ = world().Find<Camera>("ObjetoCamaraExterior");
  camara_cabina_ = world().Find<Camera>("ObjetoCamaraCabina");
}

void EntradaPitStop::OnStart() {
  // In multiplayer the wheels and the collider stay unset; the trigger turns multiplayer away too,
  // so it starts no stop that would need them.
  if (VariablesGlobales::EsMultijugador()) return;
  for (int i = 0; i < kNumeroRuedas; ++i) {
    array_ruedas_monoplaza_[i] = Referencias::player->FindDescendant(fmt::format("MeshRuedaMonoplaza_{}", i));
  }
  collider_trigger_ = world().Find<Collider>("TriggerPitStopPlayer");
}

Routine EntradaPitStop::SetActivarCambioNeumaticos(float segundos) {
  Referencias::script_gamelogic->AbrirMenuNeumaticos(EligeCompuesto());
  // The freeze holds the body, while SetPitStop makes the car's control drop the throttle and
  // withhold the driving assists.
  Referencias::rigidbody_player->SetFrozen(true);
  Referencias::script_coche_player->SetPitStop(true);
  en_parada = true;
  co_await Seconds(segundos);
  co_await SituarGUIRuedas(kEsperaBotones);
}

Routine EntradaPitStop::SituarGUIRuedas(float segundos) {
  co_await Seconds(segundos);
  for (int i = 0; i < kNumeroRuedas; ++i) {
    // The order matters: in the cockpit view a rear button is placed from a front one, which has a
    // lower index and so already has its final position.
    const Vec2 posicion =
        DentroDeLaPantalla(PosicionBoton(i), *rect_canvas, *array_gui_quitar_rueda_monoplaza[i]->Get<Rect>());
    array_gui_quitar_rueda_monoplaza[i]->Get<Rect>()->SetLocalPosition(posicion);
    // Both buttons share one place, so the fitting button appears just where the removal button
    // was pressed.
    array_gui_colocar_rueda_monoplaza[i]->Get<Rect>()->SetLocalPosition(posicion);
    array_gui_quitar_rueda_monoplaza[i]->SetActive(true);
  }
}

Vec2 EntradaPitStop::PosicionBoton(int indice) const {
  if (EnVistaDeCabina() && !EsDelantera(indice)) {
    // The rear wheels cannot be seen from the cockpit: their buttons go inboard of the front ones, and above.
    const Rect& delantero = *array_gui_quitar_rueda_monoplaza[indice - kTraseraDerecha]->Get<Rect>();
    // One button width inwards and one up: a right front button 80 wide at (300, -100) puts the
    // rear one at (220, -20).
    return delantero.local_position() + delantero.size().x * Vec2(EsDerecha(indice) ? -1 : 1, 1);
  }
  return Herramientas::PosicionarUIRelativoObjeto3D(
      EnVistaDeCabina() ? *camara_cabina_ : *camara_exterior_, array_ruedas_monoplaza_[indice]->position(),
      *rect_canvas, *array_gui_quitar_rueda_monoplaza[indice]->Get<Rect>(), false, false);
}

void EntradaPitStop::BotonQuitarRueda(int indice) {
  array_ruedas_monoplaza_.at(indice)->SetActive(false);
  Herramientas::ActivarSonido(*sound_atornillador);
  ActivarBotonesColocarRuedas(indice);
}

void EntradaPitStop::ActivarBotonesColocarRuedas(int indice) {
  array_gui_quitar_rueda_monoplaza[indice]->SetActive(false);
  array_gui_colocar_rueda_monoplaza[indice]->SetActive(true);
}

void EntradaPitStop::BotonColocarRueda(int indice) {
  array_ruedas_monoplaza_.at(indice)->SetActive(true);
  Herramientas::ActivarSonido(*sound_atornillador);
  array_gui_colocar_rueda_monoplaza[indice]->SetActive(false);

  // The compound is fitted once, with the first wheel, when the count goes from 0 to 1. The count
  // must return to 0 after the last wheel, or the next stop would neither fit a compound nor end
  // at the right wheel.
  if (++ruedas_cambiadas_ == 1 && EligeCompuesto()) MontarCompuesto();
  if (ruedas_cambiadas_ < kNumeroRuedas) return;
  ruedas_cambiadas_ = 0;
  FinalizarPitStop();
}

void EntradaPitStop::MontarCompuesto() {
  Referencias::script_neumaticos_player->SetNeumaticosMontados(VariablesGlobalesCoches::neumaticos_seleccionados);
  Referencias::script_material_neumaticos_player->EstablecerTexturaNeumaticos(
      VariablesGlobalesCoches::neumaticos_seleccionados);
}

void EntradaPitStop::FinalizarPitStop() {
  const TipoNeumatico neumatico = VariablesGlobalesCoches::neumaticos_seleccionados;
  // Once en_parada is false, the disabled collider is what keeps a car still in the box from
  // starting another stop.
  Start(DesactivarTrigger(kTiempoDesarmado));
  Referencias::script_neumaticos_player->RestaurarEstadoNeumaticos();
  Referencias::script_gui_carrera->EstablecerSpriteNeumaticoMontado(int(neumatico));
  Referencias::rigidbody_player->SetFrozen(false);
  Referencias::script_piloto_player->AgregarParada(neumatico, Referencias::script_gamelogic->GetLap());
  Referencias::script_coche_player->SetPitStop(false);
  en_parada = false;
  Referencias::script_gamelogic->BotonCerrarMenus();
}

Routine EntradaPitStop::DesactivarTrigger(float segundos) {
  collider_trigger_->SetEnabled(false);
  co_await Seconds(segundos);
  collider_trigger_->SetEnabled(true);
}

}  // namespace pelvanto
