/*
 * Runs a computer car frame by frame: it measures the motion, times the lap, follows the route,
 * then sets drag, steering and thrust. The route step leaves behind the target point, the braking
 * flag and the car ahead, which the drag and steering steps read, so it has to come before them.
 * Thrust is only worked out per frame and is applied in the physics step. Until the start is
 * allowed the route is not followed and thrust stays at zero. A fatal hit arrives as a message and
 * marks the driver as retired, which cuts the thrust from then on.
 */
#include "driving/computer/control_monoplaza_ia.hpp"

#include "driving/computer/configuracion_navegacion_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/contacts/colisionador_ia.hpp"
#include "driving/contacts/impacto.hpp"
#include "driving/drag_coche.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/adherencia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/world.hpp"
#include "presentation/effects/efectos_monoplaza_ia.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/setup/parametros_coche.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

/// By the overtaking option: the narrower, the closer it dares to pass. Metres.
constexpr std::array kAnchoDetectorFrontal{5.6f, 4.8f, 4.0f};
constexpr float kLargoDetectorFrontal = 30;

constexpr float kMinimoFueraDelCentro = 5, kMaximoFueraDelCentro = 10;  // s
constexpr float kAlturaCentroDeMasa = -0.55f;                           // m
constexpr int kReglajeMedio = 1;
constexpr float kDragFueraDePista = 0.5f;

}  // namespace

// Reads the car's parameters and body through `referencias`, so that hub must have filled its
// handles before this runs.
void ControlMonoplazaIA::OnCreate() {
  AjustesAgresividadIA();
  retardo_vuelta_carril_central_ = Random::Rules().Range(kMinimoFueraDelCentro, kMaximoFueraDelCentro);
  active_waypoint = world().Find<Waypoint>(waypoint_string);
  indicador->SetLocalPosition(kUp * altura_indicador);
  const Vec3& centro = referencias->script_parametros_ia->GetCentroMasa();
  // Only the height is overridden; the fore-and-aft and sideways position come from the car's
  // parameters.
  referencias->rigidbody_ia->SetCenterOfMass({centro.x, kAlturaCentroDeMasa, centro.z});
}

void ControlMonoplazaIA::AjustesAgresividadIA() {
  // The option must be 0, 1 or 2, since `at` throws beyond the table.
  const float ancho = kAnchoDetectorFrontal.at(VariablesGlobalesOpciones::GetAgresividadIASeleccionada());
  detector_frontal->SetLocalScale({ancho, 1, kLargoDetectorFrontal});
}

// The torque and gear settings are looked up by the player's selected car, so rivals run with the
// figures of that same model. `piloto` has to be set before the drag divisor, which reads its race
// position.
void ControlMonoplazaIA::OnStart() {
  piloto = VariablesGlobales::GetPilotoSegunTag(object().tag());
  piloto->ResetearTiemposSectores();
  objeto_minimap_ = world().Find("ObjetoMiniMap" + object().tag());
  engine_torque = VariablesGlobalesCoches::array_engine_torque_coches.at(Referencias::coche_seleccionado);
  reglajes_marchas_ = Configuracion::EstablecerReglajesMarchas(Referencias::coche_seleccionado, kReglajeMedio);
  ActualizarDivisorDrag();
}

// Detail is chosen from the distance measured on the previous frame, as the new one is taken
// further down.
void ControlMonoplazaIA::OnFrame() {
  const bool salida_permitida = Referencias::script_gestionar_salida->salidaPermitida;

  MedirMovimiento(*referencias->rigidbody_ia);
  ActualizarDetalle();
  if (salida_permitida) Cronometrar();
  // Timing can end in VueltaCompletada, which deactivates the car, so the rest of the frame must
  // not run.
  if (!running()) return;  // That was its last lap.
  if (tiempo_ejecucion_bloque_codigo_.Esperar(kPeriodoDivisorDrag)) {
    ActualizarDivisorDrag();
    marcha_actual = ElegirMarcha(reglajes_marchas_);
  }
  distancia_al_player = glm::distance(object().position(), Referencias::player->position());

  if (salida_permitida) {
    SeguirRuta();
    MedirCocheDelante();
    IntentarAdelantar();
    ComprobarVueltaACarrilCentral();
    AvanzarCambioDeCarril();
  }
  EstablecerDrag();
  Girar();

  if (!salida_permitida || piloto->abandono) {
    empuje = 0;
  } else {
    // A lower gear ratio gives more thrust for the same torque. Braking swaps this for a fixed
    // thrust, while the slowing itself comes from the drag.
    empuje =
        frenar ? kEmpujeFrenada : float(engine_torque) / referencias->script_parametros_ia->GetGearRatio(marcha_actual);
  }
}

void ControlMonoplazaIA::OnPhysicsStep() { AplicarEmpuje(*referencias->script_adherencia_ia); }

// The first near element stands for both lists, so they must be switched together and nowhere
// else. At 150 m the mesh shows with the far set, at 20 m with the near set, and at 250 m it is
// hidden with its detail left as it was. With no near elements the far ones are never touched.
void ControlMonoplazaIA::ActualizarDetalle() {
  const bool visible = distancia_al_player <= kDistanciaVisible;
  const bool cerca = distancia_al_player <= kDistanciaDetalle;
  if (grupo_mesh->active_self() != visible) grupo_mesh->SetActive(visible);
  if (!visible || array_elementos_coche_cerca.empty() || array_elementos_coche_cerca[0]->active_self() == cerca) return;
  for (Object* elemento : array_elementos_coche_cerca) elemento->SetActive(cerca);
  for (Object* elemento : array_elementos_coche_lejos) elemento->SetActive(!cerca);
}

void ControlMonoplazaIA::ActualizarDivisorDrag() {
  divisor_drag_resultante = DragCoche::GetDivisorDragAplicable({
      .divisor_drag_base = divisor_drag_base,
      .posicion_player = Referencias::script_piloto_player->posicion_carrera,
      .posicion_ia = piloto->posicion_carrera,
      .distancia_al_player = distancia_al_player,
      .coche_seleccionado = Referencias::coche_seleccionado,
      .mejoras = Referencias::script_coche_player->GetMejorasCoche(),  // The field keeps up with the player's upgrades.
      .neumaticos_montados = referencias->script_neumatico->neumaticos_montados,
      .conduccion_seleccionada = Referencias::conduccion_seleccionada,
      .dificultad_seleccionada = Referencias::nivel_dificultad_seleccionada,
  });
}

// Off the track or in the pit lane the surface adds to the speed drag. Damping behind another car
// does not add: the larger wins, so 0.6 of drag with 0.5 of damping stays 0.6, and with 2 becomes
// 2. While braking, the waypoint's braking drag replaces the whole sum unless the damping is
// stronger.
void ControlMonoplazaIA::EstablecerDrag() {
  float drag = DragPorVelocidad();
  const TipoSuperficie superficie = referencias->script_detector_superficie_ia->superficie;
  if (superficie == TipoSuperficie::Base) drag += kDragFueraDePista;
  if (superficie == TipoSuperficie::AsfaltoPitlane) drag += kDragPitlane;

  // Without a car ahead the stored gap and speed are left over from an earlier one, so they must
  // not be used.
  const float aproximacion = objeto_coche_delante_
                                 ? Referencias::script_conf_navegacion_ia->DragAproximacion(
                                       distancia_coche_delante_, velocidad_rigidbody, velocidad_coche_delante_)
                                 : 0;
  const float frenada = DragCoche::array_drag_frenada_ia.at(int(active_waypoint->GetIntensidadFrenada()));
  drag = frenar && aproximacion <= frenada ? frenada : std::max(drag, aproximacion);
  AplicarDrag(*referencias->rigidbody_ia, drag, piloto->abandono);
}

// The sideways part of the unit vector to the target is the sine of the angle to it. A target 3 m
// right and 4 m ahead gives 0.6, which a limit of 0.4 at the present speed cuts to 0.4. A target
// behind the car gives no steering at all.
void ControlMonoplazaIA::Girar() {
  const float limite = VariablesGlobalesCoches::GetInputGiroMaximo(
      velocidad_rigidbody, float(referencias->script_parametros_ia->GetVelocidadComienzoReduccionGiro()));
  input_giro = maniobrar_ ? 0 : std::clamp(Normalized(posicion_relativa_a_waypoint_).x, -limite, limite);

  const Adherencia& ruedas = *referencias->script_adherencia_ia;
  ruedas.GetWheelColliderDelanteroDerecho()->steer_angle = ruedas.GetWheelColliderDelanteroIzquierdo()->steer_angle =
      input_giro * VariablesGlobalesCoches::giro_maximo_ia;
}

// In a five-lap race the car stays while `lap` is 5 and leaves, with its map marker, when it
// reaches 6.
void ControlMonoplazaIA::VueltaCompletada() {
  if (lap <= VariablesGlobalesOpciones::GetNumeroVueltasCarrera()) return;
  if (objeto_minimap_) objeto_minimap_->SetActive(false);
  object().SetActive(false);
}

// The player's Colisionador sends this to the car it has hit fatally.
void ControlMonoplazaIA::OnMessage(std::string_view nombre, const std::any&) {
  if (nombre == kMensajeImpactoMortal) ImpactoMortal();
}

void ControlMonoplazaIA::ImpactoMortal() {
  piloto->SetAbandono(true);
  referencias->script_efectos_coche_ia->ActivarParticulasCocheReventado();
  referencias->script_colisionador_ia->SetImpactoCritico();
}

}  // namespace pelvanto
