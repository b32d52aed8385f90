/*
 * Rolls the object about its forward axis, by the device's tilt or by the car's steering input.
 * The limit is taken from the stored scheme at creation and can be replaced later, while each late
 * frame reads the source from the car's current scheme.
 */
#include "presentation/cameras/control_camara_acelerometro.hpp"

#include "driving/player/control_coche_player.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

bool UsaAcelerometro(int control) { return control == 1 || control == 3; }

}  // namespace

// Before any first frame, so that the scheme which the on-screen controls then lay out has the last word.
void ControlCamaraAcelerometro::OnCreate() {
  ActualizarEfectoGiroAcelerometro(VariablesGlobalesOpciones::GetControlSeleccionadoGuardado());
}

void ControlCamaraAcelerometro::ActualizarEfectoGiroAcelerometro(int c) {
  maxima_inclinacion_ = UsaAcelerometro(c) ? maxima_inclinacion_acelerometro : maxima_inclinacion_botones;
}

void ControlCamaraAcelerometro::OnLateFrame() {
  const ControlCochePlayer* coche = Referencias::script_coche_player;
  if (!coche) return;
  const float giro = UsaAcelerometro(coche->control_seleccionado) ? Input::tilt().x : coche->input_giro;
  // Half the limit is reached at an input of 1: a limit of 40 gives -20 degrees.
  const Quat inclinada = FromEuler(0, 0, giro * -0.5f * maxima_inclinacion_);
  // Covers a share of the remaining angle, about a twelfth in a frame of 1/60 s.
  object().SetLocalRotation(Slerp(object().local_rotation(), inclinada, smooth * Time::delta()));
}

}  // namespace pelvanto
