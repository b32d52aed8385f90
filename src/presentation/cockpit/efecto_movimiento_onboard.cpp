/*
 * Each frame in a cockpit view, the car's speed selects either the driving or the idle motion,
 * which updates the stored helmet lean and the two vibrations. The results are then written to the
 * helmet, its vibrating part and the steering wheel. The camera comes last, because its turn is
 * derived from the lean just computed. Outside the cockpit nothing advances, so the motion resumes
 * from where it stopped.
 */
#include "presentation/cockpit/efecto_movimiento_onboard.hpp"

#include "platform/core/random.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

// m/s
constexpr float kVelocidadReposo = 10;
constexpr float kVelocidadInclinacionPlena = 100;

constexpr float kDesfaseIdleZ = 1.2f;  // rad

}  // namespace

// Draws a new random goal about x and z once per interval and moves towards it every frame, so the
// shake has no jumps. With a smoothing of 14 and a frame of 0.02 s, it covers 28% of the remaining
// distance.
void EfectoMovimientoOnboard::Vibracion::Agitar(float intervalo, const Vec3& amplitud, float suavizado) {
  tiempo_cambio += Time::delta();
  if (tiempo_cambio >= intervalo) {
    tiempo_cambio = 0;
    objetivo = amplitud * Vec3{Random::Cosmetic().Range(-1, 1), 0, Random::Cosmetic().Range(-1, 1)};
  }
  actual = Lerp(actual, objetivo, suavizado * Time::delta());
}

// Only the current angles return to zero. The goal and timer are kept, so a later shake first
// heads for the old goal until its interval runs out.
void EfectoMovimientoOnboard::Vibracion::Calmar(float suavizado) {
  actual = Lerp(actual, Vec3(), suavizado * Time::delta());
}

void EfectoMovimientoOnboard::Iniciar() {
  ComponenteCabina::Iniciar();
  activar_efecto_camara_cockpit = VariablesGlobalesOpciones::GetEfectoCockpit() == 1;
  // The rest pose is read once, before any turn is applied, and every later camera rotation is
  // built on it.
  reposo_camara_ = objetivo_camara_cabina->local_rotation();
}

void EfectoMovimientoOnboard::OnFrame() {
  if (!es_jugador_local || !Referencias::script_cambio_camara->EnCabina()) return;
  const bool en_marcha = coche().velocidad_rigidbody > kVelocidadReposo;
  en_marcha ? MoverEnMarcha() : MoverEnReposo();
  casco->SetLocalRotation(FromEuler(inclinacion_actual_casco_x_, 0, inclinacion_actual_casco_z_));
  casco_hijo->SetLocalRotation(FromEuler(vibracion_casco_.actual));
  volante->SetLocalRotation(FromEuler(vibracion_volante_.actual));

  const bool girando = en_marcha && std::abs(coche().input_giro) > umbral_giro_objetivo_camara;
  // At 50 m/s with a steering input of 0.5, the lean settles at -5 degrees, and the multiplier of
  // 3 turns that into a camera goal of 15. Below the steering threshold or the resting speed the
  // goal is 0, which brings the camera back.
  GirarCamara(girando ? -inclinacion_actual_casco_z_ * multiplicador_objetivo_camara_y : 0);
}

void EfectoMovimientoOnboard::MoverEnMarcha() {
  const float fuerza = Clamp01(coche().velocidad_rigidbody / kVelocidadInclinacionPlena);
  inclinacion_actual_casco_z_ =
      Lerp(inclinacion_actual_casco_z_, -fuerza * coche().input_giro * inclinacion_max_casco_z,
           velocidad_suavizado_casco_z * Time::delta());
  inclinacion_actual_casco_x_ =
      Lerp(inclinacion_actual_casco_x_, -fuerza * coche().GetInputMotor() * inclinacion_max_casco_x,
           velocidad_suavizado_casco_x * Time::delta());
  vibracion_casco_.Agitar(intervalo_cambio_vibracion_casco, {amplitud_vibracion_casco_x, 0, amplitud_vibracion_casco_z},
                          suavizado_vibracion_casco);
  vibracion_volante_.Agitar(intervalo_cambio_vibracion_volante, {0, 0, amplitud_vibracion_volante_z},
                            suavizado_vibracion_volante);
}

void EfectoMovimientoOnboard::MoverEnReposo() {
  const float paso = velocidad_suavizado_idle_casco * Time::delta();
  const auto vaiven = [](float frecuencia, float desfase) {
    // The phase offset keeps the x and z sways from peaking together, even where their frequencies
    // match.
    return float(std::sin(Time::now() * frecuencia + desfase));
  };
  // Idling moves the same lean values as driving does, so a change between the two blends instead
  // of snapping.
  inclinacion_actual_casco_x_ =
      Lerp(inclinacion_actual_casco_x_, amplitud_idle_casco_x * vaiven(frecuencia_idle_casco_x, 0), paso);
  inclinacion_actual_casco_z_ =
      Lerp(inclinacion_actual_casco_z_, amplitud_idle_casco_z * vaiven(frecuencia_idle_casco_z, kDesfaseIdleZ), paso);
  vibracion_casco_.Calmar(suavizado_vibracion_casco);
  vibracion_volante_.Calmar(suavizado_vibracion_volante);
}

void EfectoMovimientoOnboard::GirarCamara(float objetivo) {
  // A frame with no elapsed time gives the damping no step to work with.
  if (Time::delta() <= 0) return;
  rotacion_actual_objetivo_camara_y_ =
      SmoothDamp(rotacion_actual_objetivo_camara_y_, objetivo, velocidad_actual_objetivo_camara_y_,
                 tiempo_suavizado_objetivo_camara_y, Time::delta(), velocidad_maxima_objetivo_camara_y);
  // The option blocks only the write to the camera; the damped angle keeps following its goal.
  if (!activar_efecto_camara_cockpit) return;
  // The turn is applied on the left of the rest pose, so it goes about the parent's up axis and
  // keeps the camera's downward tilt.
  objetivo_camara_cabina->SetLocalRotation(AngleAxis(rotacion_actual_objetivo_camara_y_, kUp) * reposo_camara_);
}

}  // namespace pelvanto
