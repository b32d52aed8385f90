/*
 * Turns the player's input into steering, drag, thrust and boost. OnFrame measures the car, reads
 * the controls and then works through gears, wheels, waypoint, assists, drag and thrust, in an
 * order where later steps use what earlier ones set. OnPhysicsStep applies the resulting thrust
 * and the torque that turns the car from walls. Both rely on the references, front wheels and gear
 * table that Iniciar fills in. Drag and thrust share one test for braking, Frenando, which covers
 * the pedal and the assist alike.
 */
#include "driving/player/control_coche_player.hpp"

#include "driving/computer/waypoint.hpp"
#include "driving/contacts/colisionador.hpp"
#include "driving/controls/controles.hpp"
#include "driving/drag_coche.hpp"
#include "driving/etiquetas.hpp"
#include "driving/player/ers.hpp"
#include "driving/player/rebufo.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/adherencia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/setup/parametros_coche.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

/// Damping off the track, by difficulty.
constexpr std::array kDragFueraDePista{0.2f, 0.35f, 0.5f, 0.5f};

// Degrees added to full lock, by preset.
constexpr std::array kModificadorAjusteSuspension{0.5f, -0.5f, 0.0f};
constexpr std::array kModificadorAjusteAerodinamica{-0.5f, 0.5f, 0.0f};

constexpr float kVelocidadMarchaAtrasRapida = 40;  // m/s
constexpr float kEmpujeMarchaAtrasRapida = -400;
constexpr float kRecargaTrasReducir = 0.3f;  // s

constexpr float kAlturaRayoMuro = 0.5f;  // m
constexpr float kAlcanceRayoMuro = 10;   // m
constexpr float kParMuroAUnMetro = 150000;
constexpr float kParMuroMaximo = 100000;
constexpr float kEjeMinimo = 1e-5f;

}  // namespace

void ControlCochePlayer::Iniciar() {
  referencias_ = Get<ReferenciasPlayer>();
  piloto = &Jugador();
  piloto->ResetearTiemposSectores();
  ObtenerTiemposSectoresIAEnClasificacion();

  coche_seleccionado = VariablesGlobalesCoches::GetCocheSeleccionado();
  EstablecerMejorasCoche(coche_seleccionado);
  referencias_->rigidbody_player->SetCenterOfMass(referencias_->script_parametros_player->GetCentroMasa());
  rueda_delantera_izquierda_ = referencias_->script_adherencia_player->GetWheelColliderDelanteroIzquierdo();
  rueda_delantera_derecha_ = referencias_->script_adherencia_player->GetWheelColliderDelanteroDerecho();

  // Comes after the model and its upgrades are set, because ActualizarDivisorDrag passes both on
  // with this base.
  divisor_drag_base = DragCoche::GetDivisorDragBaseCoche(coche_seleccionado, Referencias::conduccion_seleccionada);
  ActualizarDivisorDrag();
  engine_torque = VariablesGlobalesCoches::array_engine_torque_coches.at(coche_seleccionado);
  SetArrayReglajesMarchas(coche_seleccionado, Referencias::conduccion_seleccionada == kConduccionSimulacion
                                                  ? Configuracion::GetAjustesRelacionMarchasGuardado(coche_seleccionado)
                                                  : Configuracion::GetAjustesTransmisionGuardado(coche_seleccionado));

  TomarControles();
  waypoint_activo = world().Find<Waypoint>(kPrimerWaypoint);
  ActualizarAsistenciasConduccion();
}

void ControlCochePlayer::OnFrame() {
  if (!es_jugador_local) return;
  const bool salida_permitida = Referencias::script_gestionar_salida->salidaPermitida;

  MedirMovimiento(*referencias_->rigidbody_player);
  if (salida_permitida) CalcularTiempoVuelta();
  // Slipstream and fitted tyres change during the race, so the divisor is worked out again at
  // intervals.
  if (tiempo_ejecucion_bloque_codigo_.Esperar(kPeriodoDivisorDrag)) ActualizarDivisorDrag();

  LeerControles();
  CambioDeMarchas();
  // Sets the player's own angle first: the steering assist blends from the angle it finds on the
  // wheels, and a later call here would wipe out its work.
  GirarRuedas(input_giro * AnguloGiroMaximo());
  // The waypoint moves on before the assists measure their distance to it, and the braking assist
  // decides before drag and thrust ask whether the car is braking.
  ActualizarWaypointPlayer();
  GestionarAsistenciaFrenado();
  CorregirDireccionLevemente();
  GestionarAsistenciaDireccion();
  EstablecerDrag();

  // Asked for again in each frame while the boost is switched on. RecargarERS can cancel it later
  // in the same frame, so after braking the boost resumes without another press.
  if (boton_ERS_activado) referencias_->script_ers->SetDescargarEnergia(true);
  // Charging is off by default; CalcularEmpuje switches it back on in the frames that earn it.
  if (coche_seleccionado != kModeloNascar) referencias_->script_ers->SetCargarEnergia(false);
  if (!salida_permitida) return;

  // Must follow LeerControles and precede CalcularEmpuje. The zero counts as coasting, so except
  // in the NASCAR model the boost recharges during the stop.
  if (pit_stop) input_motor = 0;
  CalcularEmpuje();
  if (VariablesGlobales::impacto_mortal) empuje = 0;
}

void ControlCochePlayer::OnPhysicsStep() {
  if (!es_jugador_local) return;
  SistemaMantenerDireccion();
  AplicarEmpuje(*referencias_->script_adherencia_player);
}

// Engine and gears.

void ControlCochePlayer::EstablecerMejorasCoche(int coche) {
  for (int mejora = 0; mejora < kNumeroMejoras; ++mejora) {
    // Adds to a sum that starts at 0 and is not cleared here, so Iniciar calls this once.
    mejoras += VariablesGlobalesCoches::GetNivelMejoraCoche(coche, mejora);
  }
}

void ControlCochePlayer::SetArrayReglajesMarchas(int indice_coche, int indice_reglajes) {
  array_reglajes_marchas_ = Configuracion::EstablecerReglajesMarchas(indice_coche, indice_reglajes);
}

void ControlCochePlayer::CambioDeMarchas() {
  const int marcha = ElegirMarcha(array_reglajes_marchas_);
  if (marcha != marcha_actual) referencias_->script_efectos_coche_player->FuegoEscape();
  // True just for the frame of the change, since the next line makes both gears equal. It has to
  // be worked out before that.
  reduciendo_ = marcha < marcha_actual && coche_seleccionado != kModeloNascar;
  marcha_actual = marcha;
}

bool ControlCochePlayer::Frenando() const {
  // The wheel's direction tells braking from reversing, as both use the same pedal: once the wheel
  // no longer rolls forward, a negative input means reverse.
  return rueda_delantera_derecha_->rpm() > 0 && (input_motor < 0 || frenada_asistida);
}

void ControlCochePlayer::CalcularEmpuje() {
  // Braking is tested before contact with a computer car, so the brakes still work in a collision.
  // At exactly 0 rpm with the pedal held neither of the first two cases applies, and without
  // contact the last one gives a negative thrust that starts the car backwards: torque 3000 and
  // ratio 2 give -1500.
  if (Frenando()) {
    empuje = kEmpujeFrenada;
    RecargarERS();
  } else if (rueda_delantera_derecha_->rpm() < 0 && input_motor < 0) {
    empuje = velocidad_rigidbody > kVelocidadMarchaAtrasRapida ? kEmpujeMarchaAtrasRapida : kEmpujeFrenada;
  } else if (referencias_->script_colisionador_player->impacto_con_ia) {
    empuje = 0;
  } else {
    empuje = float(engine_torque * input_motor) / referencias_->script_parametros_player->GetGearRatio(marcha_actual);
  }

  if (input_motor == 0 && coche_seleccionado != kModeloNascar) RecargarERS();
  // The downshift shows for a single frame, so a timer stretches it: at 60 frames a second, 0.3 s
  // is about 18 frames of charging.
  if (input_motor > 0 && reduciendo_) tiempo_recarga_reduccion_acelerando_ = kRecargaTrasReducir;
  if (tiempo_recarga_reduccion_acelerando_ > 0) {
    RecargarERS();
    tiempo_recarga_reduccion_acelerando_ -= Time::delta();
  }
}

// Boost.

void ControlCochePlayer::RecargarERS() {
  // Discharging stops before charging starts, so the two are not requested together.
  referencias_->script_ers->SetDescargarEnergia(false);
  referencias_->script_ers->SetCargarEnergia(true);
}

void ControlCochePlayer::EstablecerBotonERSActivo(bool activo) {
  boton_ERS_activado = activo;
  referencias_->script_ers->SetDescargarEnergia(activo);
  if (const Button* boton = Referencias::script_controles->GetBotonERS()) {
    boton->Get<Image>()->color = activo ? color_ERS_activado : color_ERS_desactivado;
  }
}

// Drag.

void ControlCochePlayer::ActualizarDivisorDrag() {
  divisor_drag_resultante = DragCoche::GetDivisorDragAplicable({
      .divisor_drag_base = divisor_drag_base,
      .es_player = true,
      .coche_seleccionado = coche_seleccionado,
      .mejoras = mejoras,
      .aplicar_rebufo = referencias_->script_rebufo_player->GetAplicarRebufo(),
      .neumaticos_montados = referencias_->script_neumaticos_player->neumaticos_montados,
      .conduccion_seleccionada = Referencias::conduccion_seleccionada,
      .dificultad_seleccionada = Referencias::nivel_dificultad_seleccionada,
  });
}

bool ControlCochePlayer::EstaEnPitlane() const {
  return referencias_->script_detector_superficie_player->superficie == TipoSuperficie::AsfaltoPitlane;
}

void ControlCochePlayer::EstablecerDrag() {
  float drag = EstaEnPitlane() ? kDragPitlane : 0;
  // Off the track the difficulty's damping replaces the pit-lane value instead of adding to it.
  if (referencias_->script_detector_superficie_player->superficie == TipoSuperficie::Base) {
    drag = kDragFueraDePista.at(Referencias::nivel_dificultad_seleccionada);
  }

  if (Frenando()) {
    // Converted before halving, so that an odd setting keeps its half: 5 gives 2.5, not 2.
    drag += float(Configuracion::EstablecerFrenos(Referencias::conduccion_seleccionada)) / 2;
  } else if (input_motor == 0 && !frenada_asistida) {
    // Engine braking grows with speed: with a setting of 100, coasting at 60 m/s adds 0.6 and at
    // 30 m/s 0.3.
    drag += velocidad_rigidbody / float(Configuracion::EstablecerFrenoMotor(Referencias::conduccion_seleccionada));
  } else {
    drag += DragPorVelocidad();
  }
  AplicarDrag(*referencias_->rigidbody_player, drag, VariablesGlobales::impacto_mortal);
}

// Steering.

float ControlCochePlayer::AnguloGiroMaximo() const {
  // A base lock of 20 with suspension preset 0 and aerodynamic preset 1 gives 20 + 0.5 + 0.5 = 21
  // degrees; preset 0 in both cancels out.
  return float(referencias_->script_parametros_player->GetAnguloGiro()) +
         kModificadorAjusteSuspension.at(Configuracion::indice_ajustes_suspension) +
         kModificadorAjusteAerodinamica.at(Configuracion::indice_ajustes_aerodinamica);
}

void ControlCochePlayer::GirarRuedas(float angulo) {
  rueda_delantera_izquierda_->steer_angle = rueda_delantera_derecha_->steer_angle = angulo;
}

float ControlCochePlayer::GetGiroDireccionRealNormalizado() const {
  // Covers calls made before Iniciar has found the wheels, and a lock of 0, which could not be
  // divided by.
  if (!rueda_delantera_izquierda_ || AnguloGiroMaximo() <= 0) return 0;
  return std::clamp(rueda_delantera_izquierda_->steer_angle / AnguloGiroMaximo(), -1.0f, 1.0f);
}

/// Turns the nose from a wall ahead, towards running along it.
void ControlCochePlayer::SistemaMantenerDireccion() {
  const Vec3 frente = object().forward();
  // The mask limits the ray to the wall layer, so cars and road surface do not set off the
  // correction.
  const auto muro = world().Use<Physics>().Raycast(object().position() + kUp * kAlturaRayoMuro, frente,
                                                   kAlcanceRayoMuro, MaskOf(kCapaMuro));
  if (!muro) return;
  // Only the sign matters. Facing (0, 0, 1) with a wall normal of (0.6, 0, -0.8) gives a positive
  // y, and a torque that swings the nose towards +x, the side the normal leans to.
  const float sentido = Normalized(glm::cross(frente, muro->normal)).y;
  // Square on to the wall neither side is nearer to running along it, so no torque is applied.
  if (std::abs(sentido) <= kEjeMinimo) return;
  // Rises as the wall nears: 15000 at 10 m, 50000 at 3 m, and held at 100000 from 1.5 m inwards,
  // where the quotient would grow without bound.
  const float par = std::min(kParMuroAUnMetro / muro->distance, kParMuroMaximo);
  referencias_->rigidbody_player->AddTorque(kUp * std::copysign(par, sentido));
}

}  // namespace pelvanto
