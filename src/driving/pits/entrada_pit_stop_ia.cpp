/*
 * Takes one computer car through its stop from the moment it enters the trigger. OnTriggerEnter
 * keeps the car's references for the later steps, holds the car in place, has the tyres fitted and
 * starts the wait. FinalizarPitStop lets it go once the time is up and the way ahead is clear, and
 * a last routine arms the trigger again. The collider is off from arrival until then.
 */
#include "driving/pits/entrada_pit_stop_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/detectores_trigger.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/pits/gestor_paradas_ia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/physics/physics.hpp"
#include "presentation/cars/material_neumaticos_ia.hpp"
#include "race/hud/gui_carrera.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

constexpr float kDistanciaDespejada = 15;  // m
// Counted from the car's release, so it has time to leave the trigger.
constexpr float kTiempoDesarmado = 10;     // s

}  // namespace

void EntradaPitStopIA::OnStart() {
  tiempo_parada_ = VariablesGlobalesCoches::GetTiempoParada(Referencias::nivel_dificultad_seleccionada);
  este_collider_ = Get<Collider>();
}

void EntradaPitStopIA::OnTriggerEnter(Collider& otro) {
  Object& coche = otro.object();
  if (VariablesGlobales::EsMultijugador() || coche.tag() != tag_ia) return;
  referencias_ = coche.Get<ReferenciasIA>();

  referencias_->rigidbody_ia->SetFrozen(true);
  // Takes the box's x and z but keeps the car's own height, so the box object need not stand at
  // wheel level.
  coche.SetPosition({object().position().x, coche.position().y, object().position().z});
  este_collider_->SetEnabled(false);
  // Counted before the tyres are fitted, because the HUD message sent there shows the number with
  // this stop included.
  ++referencias_->script_control_coche_ia->numero_paradas;
  MontarNeumaticos();
  Start(FinalizarPitStop(tiempo_parada_));
}

void EntradaPitStopIA::MontarNeumaticos() {
  const TipoNeumatico neumatico = referencias_->script_gestor_paradas_ia->GetNeumaticosAMontarEnProximaParadaIA();
  referencias_->script_neumatico->SetNeumaticosMontados(neumatico);
  MaterialNeumaticosIA& material = *referencias_->script_material_neumaticos_ia;
  material.EstablecerTexturaNeumaticosIA(neumatico);
  const ControlMonoplazaIA& control = *referencias_->script_control_coche_ia;
  GUICarrera& hud = *Referencias::script_gui_carrera;
  hud.MostrarMensajePitstopIA(control.piloto->nombre_piloto, control.numero_paradas, control.piloto->icono_piloto,
                              material.GetSpritesNeumaticosMontadosIA(neumatico));
}

bool EntradaPitStopIA::SalidaDespejada() const {
  return referencias_->script_detector_trigger_frontal->GetDistanciaCocheDelante() > kDistanciaDespejada;
}

Routine EntradaPitStopIA::FinalizarPitStop(float segundos) {
  co_await Seconds(segundos);
  // The clearance is looked at only after the service time, and has no time limit: a car standing
  // 15 m ahead or nearer holds this one.
  co_await Until([this] { return SalidaDespejada(); });

  ControlMonoplazaIA& control = *referencias_->script_control_coche_ia;
  referencias_->rigidbody_ia->SetFrozen(false);
  control.SetEnPitlane(false);
  referencias_->script_neumatico->RestaurarEstadoNeumaticos();
  // GestorParadasIA writes this flag again at its next decision from what the tyres report, so
  // they are renewed first.
  referencias_->script_gestor_paradas_ia->SetEfectuarParada(false);
  control.piloto->AgregarParada(referencias_->script_neumatico->neumaticos_montados, control.GetLapIA());
  Start(RestablecerColliderDetector(kTiempoDesarmado));
}

Routine EntradaPitStopIA::RestablecerColliderDetector(float segundos) {
  co_await Seconds(segundos);
  este_collider_->SetEnabled(true);
}

}  // namespace pelvanto
