/*
 * Sets the field of view once at the start, and goes on changing it in each frame only if the
 * dynamic option is on. The throttle is smoothed first and the resulting angle again, each with
 * its own velocity kept between frames.
 */
#include "presentation/cameras/gestion_fov.hpp"

#include "driving/player/control_coche_player.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void GestionFOV::OnStart() {
  constexpr int kMayorAjuste = 60;  // Degrees, whatever is stored.
  camara_ = Get<Camera>();
  fov_dinamico_activado_ = VariablesGlobalesOpciones::GetFOVDinamico() == 1;
  const int ajuste = std::clamp(VariablesGlobalesOpciones::GetEstadoEfectoFOV(), 0, kMayorAjuste);
  // The stored adjustment counts only without the dynamic option; at most it makes 60 into 120
  // degrees.
  camara_->field_of_view = fov_base + float(fov_dinamico_activado_ ? 0 : ajuste);
}

void GestionFOV::OnFrame() {
  const ControlCochePlayer* coche = Referencias::script_coche_player;
  if (!fov_dinamico_activado_ || !coche) return;
  const float dt = Time::delta();
  const bool en_marcha = coche->velocidad_rigidbody > velocidad_minima_para_fov;
  const float acelerador = en_marcha ? float(std::abs(coche->input_motor)) : 0;
  input_motor_suavizado_ =
      SmoothDamp(input_motor_suavizado_, acelerador, velocidad_suavizado_input_, tiempo_suavizado_input, dt);

  const float t = Clamp01(coche->velocidad_rigidbody / velocidad_maxima);
  // Speed counts by its square: 50 m/s adds 3.75 degrees, and a smoothed throttle of 1 adds 5
  // more.
  const float ampliacion = en_marcha ? incremento_fov_max * t * t + input_motor_suavizado_ * extra_fov_aceleracion : 0;
  camara_->field_of_view =
      SmoothDamp(camara_->field_of_view, fov_base + ampliacion, velocidad_suavizado_fov_, tiempo_suavizado_fov, dt);
}

}  // namespace pelvanto
