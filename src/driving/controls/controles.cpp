/*
 * Shows the on-screen controls of the saved scheme at start, or of one passed in later, and tells
 * the camera's tilt effect which scheme applies.
 */
#include "driving/controls/controles.hpp"

#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/cameras/control_camara_acelerometro.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void Controles::OnStart() { ActualizarControles(VariablesGlobalesOpciones::GetControlSeleccionadoGuardado()); }

void Controles::ActualizarControles(int control) {
  const bool tactil = !VariablesGlobales::google_pc;
  // This precedes the range check, so on a touch device even an unknown value reaches the camera.
  Referencias::script_cambio_camara->script_control_camara_acelerometro->ActualizarEfectoGiroAcelerometro(
      tactil ? control : kControlBotones);
  // On touch an unknown value leaves the layout as it was. A personal computer goes on regardless,
  // since every group below has to be hidden there.
  if (tactil && (control < kControlBotones || control > kControlAcelerometro1)) return;

  Activar({boton_acelerador, boton_frenar}, tactil && control != kControlAcelerometro1);
  Activar({boton_acelerador_acelerometro_1, boton_frenar_acelerometro_1}, tactil && control == kControlAcelerometro1);
  Activar({boton_derecha, boton_izquierda}, tactil && control == kControlBotones);
  Activar({volante, boton_derecha_volante, boton_izquierda_volante}, tactil && control == kControlVolante);
}

}  // namespace pelvanto
