/*
 * Derives the local player's engine revs each frame from the car's state. Before the start is
 * allowed they follow the throttle alone; afterwards they come from gear and speed, except while
 * spinning wheels wind them up. The last step clamps the result to the model's range.
 */
#include "driving/player/rpm.hpp"

#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/track/detector_superficie.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/constantes.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

struct Motor {
  float rpm_maximas;
  float subida_en_parrilla;  // A second.
  float escala_velocidad;
  bool patina;
};

constexpr Motor kMonoplaza{16000, 20000, 1.1f, true};
constexpr Motor kNascar{9000, 16000, 0.65f, false};

constexpr std::array array_ratios_segun_marcha{3.0f, 2.4f, 2.0f, 1.7f, 1.5f, 1.35f, 1.2f, 1.05f};
constexpr float kCaidaPorFrame = 0.1f;
constexpr float kDeslizamientoAlPatinar = 0.5f;
constexpr float kSubidaAlPatinar = 1.1f, kSubidasPorSegundo = 5;

}  // namespace

void RPM::Iniciar() { referencias_ = Get<ReferenciasPlayer>(); }

bool RPM::Patinando() const {
  const DetectorSuperficie& suelo = *referencias_->script_detector_superficie_player;
  return std::abs(suelo.GetWheelHitTraseroDerecho().sideways_slip) > kDeslizamientoAlPatinar ||
         std::abs(suelo.GetWheelHitTraseroIzquierdo().sideways_slip) > kDeslizamientoAlPatinar;
}

void RPM::OnFrame() {
  if (!es_jugador_local) return;
  const ControlCochePlayer& coche = *referencias_->script_control_coche_player;
  const Motor& motor = Referencias::coche_seleccionado == kModeloNascar ? kNascar : kMonoplaza;
  const bool acelerando = coche.input_motor > 0;

  if (!Referencias::script_gestionar_salida->salidaPermitida) {
    // Without throttle a tenth is lost each frame, so 10000 falls to 9000, then 8100.
    rpm += acelerando ? motor.subida_en_parrilla * Time::delta() : -rpm * kCaidaPorFrame;
  } else if (motor.patina && acelerando && Patinando()) {
    // The exponent scales with the frame's time, so a full second multiplies the revs by 1.1^5,
    // about 1.61, at any frame rate.
    rpm *= std::pow(kSubidaAlPatinar, kSubidasPorSegundo * Time::delta());
  } else {
    // With the first ratio at 30 m/s, kMonoplaza gives 3 * 30 * 1.1 = 99, squared 9801. at()
    // throws for a gear outside the table.
    const float raiz =
        array_ratios_segun_marcha.at(coche.marcha_actual) * coche.velocidad_rigidbody * motor.escala_velocidad;
    rpm = raiz * raiz;
  }
  rpm = std::clamp(rpm, 0.0f, motor.rpm_maximas);
}

}  // namespace pelvanto
