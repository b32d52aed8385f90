// The four control schemes.

#include "driving/controls/controles.hpp"
#include "driving/controls/logica_boton.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/ui/button.hpp"
#include "race/hud/giro_imagen_volante.hpp"
#include "state/referencias.hpp"
#include "state/setup/parametros_coche.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr float kZonaMuerta = 0.05f;
constexpr float kDuracionContravolante = 0.15f;  // s

/// -1, 0 or 1.
int LeerEje(std::string_view nombre) {
  const float valor = Input::Axis(nombre);
  // The difference of the two comparisons is the sign outside the dead zone: 0.3 gives 1 - 0 = 1,
  // -0.3 gives 0 - 1 = -1 and 0.02 gives 0.
  return (valor > kZonaMuerta) - (valor < -kZonaMuerta);
}

// A null object gives a null button, which Botones::Leer treats as not pressed.
LogicaBoton* BotonDe(const Object* objeto) { return objeto ? objeto->Get<LogicaBoton>() : nullptr; }

}  // namespace

int ControlCochePlayer::Botones::Leer() const {
  // The first button wins when both are held. The pairs are stored as accelerator and brake, or
  // left and right, so 1 means accelerate or left.
  if (primero && primero->GetPulsado()) return 1;
  return segundo && segundo->GetPulsado() ? -1 : 0;
}

void ControlCochePlayer::TomarControles() {
  // On a PC the saved scheme is ignored, which keeps LeerControles on ControlBotonesPC.
  control_seleccionado =
      VariablesGlobales::google_pc ? kControlBotones : VariablesGlobalesOpciones::GetControlSeleccionadoGuardado();
  sensibilidad_controles = VariablesGlobalesOpciones::GetSensibilidadControlesGuardado();

  const Controles& controles = *Referencias::script_controles;
  script_volante_ui_ = controles.GetControlVolante()->Get<GiroImagenVolante>();
  pedales_ = {BotonDe(controles.GetBotonAcelerador()), BotonDe(controles.GetBotonFreno())};
  pedales_acelerometro_1_ = {BotonDe(controles.GetBotonAceleradorAcelerometro_1()),
                             BotonDe(controles.GetBotonFrenoAcelerometro_1())};
  botones_giro_ = {BotonDe(controles.GetBotonIzquierda()), BotonDe(controles.GetBotonDerecha())};
  botones_volante_ = {BotonDe(controles.GetBotonIzquierdaVolante()), BotonDe(controles.GetBotonDerechaVolante())};

  EstablecerBotonERSActivo(false);
  if (Button* boton_ers = controles.GetBotonERS()) {
    if (coche_seleccionado == kModeloNascar) boton_ers->object().SetActive(false);
    boton_ers->on_click.Subscribe(this, &ControlCochePlayer::BotonERS);
  }
}

void ControlCochePlayer::LeerControles() {
  switch (control_seleccionado) {
    case kControlBotones: return VariablesGlobales::google_pc ? ControlBotonesPC() : ControlBotonesTouch();
    case kControlAcelerometro: return ControlAcelerometroTouch(pedales_);
    case kControlVolante: return ControlVolanteJoystickTouch();
    case kControlAcelerometro1: return ControlAcelerometroTouch(pedales_acelerometro_1_);
  }
}

void ControlCochePlayer::ControlBotonesPC() {
  const int vertical = LeerEje("Vertical");
  boton_acelerador_pulsado = vertical > 0 || Input::Held(Key::kMouseRight);
  // The brake counts only while the accelerator is up, so holding both accelerates and input_motor
  // is 1, 0 or -1.
  boton_freno_pulsado = !boton_acelerador_pulsado && (vertical < 0 || Input::Held(Key::kMouseLeft));
  input_motor = boton_acelerador_pulsado - boton_freno_pulsado;
  GiroGradual(LeerEje("Horizontal"));
  if (Input::Pressed(Key::kE) || Input::ButtonPressed("ERS")) BotonERS();
}

void ControlCochePlayer::ControlBotonesTouch() {
  input_motor = pedales_.Leer();
  // Botones::Leer gives 1 for the left button while GiroGradual takes 1 as right, hence the minus
  // sign.
  GiroGradual(-botones_giro_.Leer());
}

void ControlCochePlayer::ControlVolanteJoystickTouch() {
  input_motor = pedales_.Leer();
  // GiroGradual must run first, since it sets the two flags copied below. Its false result, on
  // release or a change of side, resets the wheel's picture.
  const bool girando = GiroGradual(-botones_volante_.Leer());
  script_volante_ui_->giro_derecha = boton_derecha_pulsado;
  script_volante_ui_->giro_izquierda = boton_izquierda_pulsado;
  if (!girando) script_volante_ui_->Resetear();
}

void ControlCochePlayer::ControlAcelerometroTouch(const Botones& pedales) {
  // The limit is refreshed before the clamp that uses it. It is stored unsigned here, whereas
  // GiroGradual gives it the sign of the turn.
  input_giro_maximo = LimiteGiro();
  input_giro = std::clamp(EntradaAcelerometro() * sensibilidad_controles, -input_giro_maximo, input_giro_maximo);
  input_motor = pedales.Leer();
}

float ControlCochePlayer::EntradaAcelerometro() {
  const float inclinacion = Input::tilt().x;
  boton_derecha_pulsado = inclinacion > 0;
  boton_izquierda_pulsado = inclinacion < 0;
  // The tilt is squared with its sign kept, so small tilts steer finely: 0.1 gives 0.02, 0.5 gives
  // 0.5 and -0.5 gives -0.5.
  return 2 * inclinacion * std::abs(inclinacion);
}

/// Winds the steering on towards `direccion` (-1 left, 1 right). Returns false when it snaps to the centre instead:
/// on release, and in the first frame of the other side.
bool ControlCochePlayer::GiroGradual(int direccion) {
  boton_derecha_pulsado = direccion > 0;
  boton_izquierda_pulsado = direccion < 0;
  if (direccion == 0) {
    input_giro = 0;
    return false;
  }

  // The new side is stored and compared with the last one in a single step. A release returns
  // before this, so the last side is remembered: left, release, then right still spends its first
  // frame at 0.
  const bool cambio_direccion = std::exchange(direccion_actual_, direccion) == -direccion;
  const float limite = LimiteGiro();
  // Sensitivity acts as steering per second: 2 over a frame of 0.02 s adds 0.04.
  const float paso = float(direccion) * sensibilidad_controles * Time::delta();
  input_giro_maximo = float(direccion) * limite;
  input_giro = cambio_direccion ? 0 : std::clamp(input_giro + paso, -limite, limite);
  return !cambio_direccion;
}

float ControlCochePlayer::LimiteGiro() const {
  return VariablesGlobalesCoches::GetInputGiroMaximo(
      velocidad_rigidbody, float(referencias_->script_parametros_player->GetVelocidadComienzoReduccionGiro()));
}

/// A dab of opposite lock when the steering is released, which stops the car turning.
void ControlCochePlayer::CorregirDireccionLevemente() {
  if (control_seleccionado == kControlVolante) return;
  // While the player steers, the wheel's angle is recorded each frame. Once the input is 0 with a
  // nonzero angle on record, the timed correction below starts from that angle.
  if (input_giro != 0 || giro_actual_ == 0) {
    giro_actual_ = rueda_delantera_izquierda_->steer_angle;
    return;
  }
  retardo_detener_enderezar_direccion_ += Time::delta();
  if (retardo_detener_enderezar_direccion_ < kDuracionContravolante) {
    // A recorded angle of 10 with a divisor of 5 asks for -2.
    GirarRuedas(-giro_actual_ / referencias_->script_parametros_player->GetDivisorEnderezarDireccion());
  } else {
    retardo_detener_enderezar_direccion_ = giro_actual_ = 0;
  }
}

}  // namespace pelvanto
