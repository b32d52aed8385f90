/*
 * Answers questions about the player's car by passing each on to the component that knows. Speed,
 * distance, throttle and boost come from the controller, tyre data from the tyre component, and
 * surface and ground contact from the surface detector. No value is kept here, only the handle to
 * the hub, so an answer is as fresh as its source. The hub must have filled its own handles before
 * a getter is called.
 */
#include "driving/player/informacion_coche_player.hpp"

#include "driving/contacts/colisionador.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/neumaticos.hpp"

namespace pelvanto {

// The getters use this handle without a check, so they must not be called before this has run.
void InformacionCochePlayer::OnCreate() { referencias_ = Get<ReferenciasPlayer>(); }

float InformacionCochePlayer::GetVelocidad() const {
  return referencias_->script_control_coche_player->GetVelocidadRigidbody();
}

float InformacionCochePlayer::GetVelocidadKM_H() const {
  return referencias_->script_control_coche_player->GetVelocidadRigidbody_KmH();
}

float InformacionCochePlayer::GetDistanciaRecorrida() const {
  return referencias_->script_control_coche_player->GetDistanciaRecorrida();
}

Vec3 InformacionCochePlayer::GetVelocidadVectorial() const {
  return referencias_->script_control_coche_player->GetVelocidadRigidbodyVectorial();
}

Adherencia* InformacionCochePlayer::GetAdherencia() const { return referencias_->script_adherencia_player; }

ParametrosCoche* InformacionCochePlayer::GetParametrosCoche() const { return referencias_->script_parametros_player; }

bool InformacionCochePlayer::GetImpactando() const {
  return referencias_->script_colisionador_player->GetImpactoConIA();
}

float InformacionCochePlayer::GetInputMotor() const {
  return referencias_->script_control_coche_player->GetInputMotor();
}

TipoNeumatico InformacionCochePlayer::GetNeumaticoMontado() const {
  return referencias_->script_neumaticos_player->GetNeumaticosMontados();
}

float InformacionCochePlayer::GetEstadoNeumaticos() const {
  return referencias_->script_neumaticos_player->GetEstadoNeumaticos();
}

TipoSuperficie InformacionCochePlayer::GetSuperficie() const {
  return referencias_->script_detector_superficie_player->GetSuperficie();
}

// This can be a held value: the detector changes it only while all four wheels are on known
// ground.
bool InformacionCochePlayer::GetFueraDePista() const {
  return referencias_->script_detector_superficie_player->GetFueraDePista();
}

bool InformacionCochePlayer::GetSobreSuelo() const {
  return referencias_->script_detector_superficie_player->GetSobreSuelo();
}

bool InformacionCochePlayer::GetERSActivado() const {
  return referencias_->script_control_coche_player->GetBotonERSActivado();
}

}  // namespace pelvanto
