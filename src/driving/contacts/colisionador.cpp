/*
 * Turns the contacts of the local player's car into consequences: sound, steadying forces, a push
 * off walls, or the end of the race. The relative speed of a new contact decides which reactions
 * apply, while lasting contacts are sorted by the tag of what is touched. A hit on a computer car
 * raises a flag that OnFrame lowers after a delay. On cars not driven here the callbacks return at
 * once.
 */
#include "driving/contacts/colisionador.hpp"

#include "driving/contacts/choque_irreparable.hpp"
#include "driving/contacts/impacto.hpp"
#include "driving/etiquetas.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/track/detector_superficie.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/physics.hpp"
#include "race/referee/game_logic.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

// Relative speeds, m/s.
constexpr float kVelocidadGolpe = 20;  // From here it is heard, and free to spin the car.
constexpr float kVelocidadEstabilizar = 10;

constexpr float kAceleracionEstabilizadora = 10;  // m/s²
constexpr float fuerza_repulsion_muro = 2;        // m/s
constexpr float vel_min_para_repulsion = 5;       // m/s
constexpr float kTonoImpacto = 0.5f, kVolumenImpacto = 0.5f;

}  // namespace

void Colisionador::Iniciar() {
  referencias_ = Get<ReferenciasPlayer>();
  sonido_impacto->pitch = kTonoImpacto;
  sonido_impacto->volume = kVolumenImpacto;
  sonido_impacto->play_on_enable = false;
  // Each pair is the largest impulse and the largest relative speed survived. With {35000, 70} a
  // rival hit at 75 m/s is fatal even with an impulse of 30000; a wall hit with the same figures
  // is not, as speed counts only against rivals.
  switch (VariablesGlobalesCoches::GetResistenciaCoche()) {
    case 0: resistencia_ = {50000, 80}; break;
    case 1: resistencia_ = {35000, 70}; break;
    default: resistencia_ = {20000, 60};
  }
}

void Colisionador::OnFrame() {
  if (!es_jugador_local) return;
  // After a fatal crash the flag is no longer lowered.
  if (impacto_con_ia && !VariablesGlobales::impacto_mortal &&
      corrutina_reestablecer_impactando_con_ia_.Esperar(tiempo_espera_reestablecer_impactando)) {
    impacto_con_ia = false;
  }
  limitador_.Actualizar(*referencias_->rigidbody_player);
}

// The thresholds overlap. A touch at 15 m/s steadies the car and limits its spin in silence, while
// one at 25 m/s steadies it, makes a sound and leaves it free to spin.
void Colisionador::OnContactBegin(const Contact& contacto) {
  if (!es_jugador_local) return;
  const float velocidad = glm::length(contacto.relative_velocity);
  if (velocidad >= velocidad_considerada_impacto) ProcesarImpacto(contacto);
  if (velocidad >= kVelocidadEstabilizar) AplicarFuerzaEstabilizadora();
  if (velocidad >= kVelocidadGolpe) {
    EfectoSonidoImpacto();
  } else {
    limitador_.LimitarAngularTemporal(*referencias_->rigidbody_player);
  }
}

void Colisionador::OnContactStay(const Contact& contacto) {
  if (!es_jugador_local) return;
  Body& rigidbody = *referencias_->rigidbody_player;
  const std::string& tag = contacto.other->tag();
  if (tag == kTagMuro) {
    limitador_.LimitarAngularTemporal(rigidbody);
    RepelerContactoLateralMuro(contacto);
  } else if (tag != kTagBase && tag != kTagCarretera) {
    if (glm::length(contacto.relative_velocity) < kVelocidadGolpe) limitador_.LimitarAngularTemporal(rigidbody);
    AplicarFuerzaEstabilizadora();
  }
}

void Colisionador::ProcesarImpacto(const Contact& contacto) {
  const bool con_ia = VariablesGlobales::ComprobarTagIA(*contacto.other);
  const bool mortal = glm::length(contacto.impulse) > resistencia_.fuerza_maxima_permitida ||
                      (con_ia && glm::length(contacto.relative_velocity) > resistencia_.vel_relativa_maxima_permitida);
  // Once the race is over or a fatal crash has happened, even a severe hit counts as an ordinary
  // one.
  if (!mortal || Referencias::script_gamelogic->GetFinalCarrera() || VariablesGlobales::impacto_mortal) {
    if (con_ia) impacto_con_ia = true;
    return;
  }
  // In multiplayer a hit of fatal strength neither retires the car nor damages it.
  if (VariablesGlobales::EsMultijugador()) return;

  // Enabling this component is what starts its smoke routine.
  referencias_->script_choque_irreparable_player->SetEnabled(true);
  // The message carries a pointer to the contact, so receivers should copy what they need rather
  // than keep it.
  object().SendMessage(kMensajeAplicarDestrozo, &contacto);
  ImpactoMortal();
  if (con_ia) contacto.other->SendMessage(kMensajeImpactoMortal);
}

void Colisionador::ImpactoMortal() {
  VariablesGlobales::impacto_mortal = true;
  Jugador().SetAbandono(true);
}

void Colisionador::EfectoSonidoImpacto() {
  if (sonido_impacto->object().active()) sonido_impacto->PlayOneShot(sonido_impacto->clip);
}

/// Presses a car that has lifted a wheel back down.
void Colisionador::AplicarFuerzaEstabilizadora() {
  // With every wheel on the ground no force is needed.
  if (referencias_->script_detector_superficie_player->GetNumeroRuedasSinContactoSuelo() == 0) return;
  Log::Info("FUERZA ESTABILIZADORA");
  Body& rigidbody = *referencias_->rigidbody_player;
  // Multiplying by the mass gives the same 10 m/s² for a car of whatever weight, along the car's
  // own down axis.
  rigidbody.AddForce(-object().up() * kAceleracionEstabilizadora * rigidbody.mass);
}

void Colisionador::RepelerContactoLateralMuro(const Contact& contacto) {
  if (referencias_->script_control_coche_player->velocidad_rigidbody < vel_min_para_repulsion) return;
  const Vec3 normal = Normalized(contacto.points.front().normal);
  // This is 1 when the wall is square to the car's side and 0 when it is hit head-on, so frontal
  // contacts are left out and glancing ones pushed less.
  const float lateralidad = std::abs(glm::dot(normal, object().right()));
  if (lateralidad < kCosenoContactoLateral) return;
  // A velocity change ignores mass: at a lateral share of 0.9 the car gains 1.8 m/s away from the
  // wall.
  referencias_->rigidbody_player->AddForce(normal * lateralidad * fuerza_repulsion_muro, ForceMode::kVelocityChange);
  Log::Info("REPULSION");
}

}  // namespace pelvanto
