// How a computer driver follows the route and changes lanes.

#include "driving/computer/configuracion_navegacion_ia.hpp"
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/detectores_trigger.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/etiquetas.hpp"
#include "driving/pits/gestor_paradas_ia.hpp"
#include "driving/player/control_coche_player.hpp"
#include "platform/physics/body.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "state/herramientas.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

constexpr float retardo_adelantar = 5;  // s between two looks at the car ahead.

// A stuck car is put back only where the player cannot see it.
constexpr float kTiempoAtascado = 10;          // s
constexpr float kDistanciaRecuperacion = 400;  // m

// A lane change takes longer the faster the car goes.
constexpr float kCambioCarrilParado = 0.1f, kCambioCarrilLanzado = 4;  // s
constexpr float kVelocidadLanzadoKmH = 300;

}  // namespace

// The target must be computed first, as the later steps all read it. The waypoint changes last, so
// the next one takes effect on the following frame.
void ControlMonoplazaIA::SeguirRuta() {
  CalcularObjetivo();
  RecuperarSiAtascado();
  maniobrar_ = posicion_relativa_a_waypoint_.z < 0;
  if (!maniobrar_) DecidirFrenada();

  const float alcance = Referencias::script_conf_navegacion_ia->GetDistanciaMinimaPunto();
  // Reach is measured to the point in the car's lane, not to the waypoint's centre, so a car in a
  // side lane is not held back by its offset.
  if (Herramientas::DistanciaDentroRango(object().position(), posicion_objetivo_, alcance)) {
    active_waypoint = active_waypoint->CalcularSiguienteWaypoint(
        object(), referencias->script_gestor_paradas_ia->GetEfectuarParada());
  }
}

// Halfway from the centre to the left lane, with lanes 4 m apart, the blend is -0.5 and the target
// lies 2 m left of the waypoint.
void ControlMonoplazaIA::CalcularObjetivo() {
  const float carril = Lerp(float(carril_anterior_), float(carril_actual_), progreso_cambio_carril_);
  const float desvio = carril * Referencias::script_conf_navegacion_ia->GetDistanciaEntreCarriles();
  posicion_objetivo_ = active_waypoint->object().ToWorldPoint(kRight * desvio);
  // The target takes the car's own height, so that a rise or dip in the road does not distort the
  // direction to it.
  posicion_relativa_a_waypoint_ =
      object().ToLocalPoint({posicion_objetivo_.x, object().position().y, posicion_objetivo_.z});
}

// The timer runs while the waypoint stays the same and the body is not frozen. It goes on counting
// with the player nearby, so a car stuck for long is moved as soon as the player is more than 400
// m away.
void ControlMonoplazaIA::RecuperarSiAtascado() {
  const bool sin_avanzar = !referencias->rigidbody_ia->frozen() && active_waypoint.get() == waypoint_anterior_.get();
  tiempo_mismo_wp_ = sin_avanzar ? tiempo_mismo_wp_ + Time::delta() : 0;
  waypoint_anterior_ = active_waypoint;
  if (tiempo_mismo_wp_ <= kTiempoAtascado || distancia_al_player <= kDistanciaRecuperacion) return;
  object().SetPose(active_waypoint->object().pose());
  tiempo_mismo_wp_ = 0;
}

// With the default limits a car braking for a point lets go once it is down to 40 m/s, even if the
// point is still ahead.
void ControlMonoplazaIA::DecidirFrenada() {
  const ConfiguracionNavegacionIA& navegacion = *Referencias::script_conf_navegacion_ia;
  if (!active_waypoint->GetWaypointPuntoFrenada() || velocidad_rigidbody <= navegacion.GetVelocidadMinimaFrenada() ||
      !Herramientas::DistanciaDentroRango(object().position(), posicion_objetivo_, navegacion.GetDistanciaFrenada())) {
    frenar = false;
  } else if (lap > 1 || !active_waypoint->GetNoFrenarPrimeraVuelta()) {
    frenar = true;
  }
}

// Refreshed every frame because the detector picks a car only on entry or exit, while the gap and
// speed keep changing. The player's speed comes from its own script, a rival's from the grid by
// tag.
void ControlMonoplazaIA::MedirCocheDelante() {
  objeto_coche_delante_ = referencias->script_detector_trigger_frontal->GetCocheDelante();
  if (!objeto_coche_delante_) return;
  distancia_coche_delante_ = glm::distance(object().position(), objeto_coche_delante_->position());
  if (objeto_coche_delante_->tag() == kTagPlayer) {
    velocidad_coche_delante_ = Referencias::script_coche_player->velocidad_rigidbody;
  } else if (const auto* otro =
                 Referencias::script_gestionador_parrilla->GetScriptCocheSegunTag(*objeto_coche_delante_)) {
    velocidad_coche_delante_ = otro->velocidad_rigidbody;
  }
}

// Nothing is tried while a pass is under way, the car ahead is as fast, or another car is
// alongside.
void ControlMonoplazaIA::IntentarAdelantar() {
  if (!tiempo_adelantar_.Esperar(retardo_adelantar)) return;
  if (adelantando_ || !objeto_coche_delante_ || velocidad_coche_delante_ >= velocidad_rigidbody ||
      referencias->script_detector_trigger_lateral->GetCochesCerca() > 0) {
    return;
  }
  // Set before the lane change, which clears it again when the destination is the centre. It
  // therefore stays set only for a move to the left lane.
  adelantando_ = true;
  CambioDeCarril(carril_actual_ == kCarrilCentral ? kCarrilIzquierdo : kCarrilCentral);
}

// The delay was drawn once, between 5 and 10 s, when the car was created. If a neighbour blocks
// the way the time keeps adding up, and the car returns as soon as the side is free. In the pit
// lane it returns without waiting for either.
void ControlMonoplazaIA::ComprobarVueltaACarrilCentral() {
  if (carril_actual_ == kCarrilCentral) return;
  tiempo_vuelta_a_carril_central_ += Time::delta();
  const bool hay_hueco = referencias->script_detector_trigger_lateral->GetCochesCerca() == 0;
  if (en_pitlane || (tiempo_vuelta_a_carril_central_ > retardo_vuelta_carril_central_ && hay_hueco)) {
    VueltaACarrilCentral();
    tiempo_vuelta_a_carril_central_ = 0;
  }
}

// Asking for the present lane must not restart the move, or the target would jump back to the lane
// left before.
void ControlMonoplazaIA::CambioDeCarril(int carril) {
  if (carril == kCarrilCentral) adelantando_ = false;
  if (carril == carril_actual_) return;
  carril_anterior_ = std::exchange(carril_actual_, carril);
  progreso_cambio_carril_ = 0;
}

// At 150 km/h the change takes 2.05 s, halfway between 0.1 and 4, so each frame advances by its
// share of that time.
void ControlMonoplazaIA::AvanzarCambioDeCarril() {
  const float duracion =
      Lerp(kCambioCarrilParado, kCambioCarrilLanzado, velocidad_rigidbody_km_h / kVelocidadLanzadoKmH);
  progreso_cambio_carril_ = MoveTowards(progreso_cambio_carril_, 1, Time::delta() / duracion);
}

}  // namespace pelvanto
