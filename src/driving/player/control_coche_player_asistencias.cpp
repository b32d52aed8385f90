// The brake and steering assists, which follow the computer drivers' waypoints.

#include "driving/computer/waypoint.hpp"
#include "driving/player/control_coche_player.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr int kWaypointsPorFrame = 3;
constexpr float distancia_minima_waypoint = 20;  // m
constexpr float kAnchoDePaso = 30;               // m either side of a waypoint that counts as passing it.

constexpr float distancia_frenada_asistida = 50;         // m
constexpr float velocidad_minima_frenada_asistida = 40;  // m/s

constexpr float intensidad_asistencia = 0.25f;
// Per second: the player takes over at once, and the assist creeps back.
constexpr float kRitmoDeCesion = 15;
constexpr float kRitmoDeRetorno = 0.4f;
constexpr float kDistanciaMinimaAsistencia = 0.1f;  // m
// Beyond this the waypoint lies behind the car: the assist, a fraction of the lock, cannot turn it round and would
// only hold it against a wall; turning back is the player's to do.
constexpr float kRumboMaximoAsistencia = 90;  // degrees
// From a pit-lane entry point to a little past the nose of the pit wall, where the lane is taken or not.
constexpr float kAccesoBoxes = 140;  // m

/// From one object to another, ignoring height.
Vec3 EnPlano(const Object& desde, const Object& hasta) { return (hasta.position() - desde.position()) * Vec3(1, 0, 1); }

bool Alcanzado(const Waypoint& waypoint, const Object& coche) {
  const Vec3 al_coche = EnPlano(waypoint.object(), coche);
  if (glm::length(al_coche) <= distancia_minima_waypoint) return true;
  const Vec3 ruta = Normalized(EnPlano(waypoint.object(), waypoint.next->object()));
  return glm::dot(al_coche, ruta) > 0 && std::abs(glm::cross(al_coche, ruta).y) < kAnchoDePaso;
}

}  // namespace

void ControlCochePlayer::ActualizarAsistenciasConduccion() {
  asistencia_direccion = VariablesGlobalesOpciones::GetAsistenciaDireccion() == 1;
  asistencia_frenado = VariablesGlobalesOpciones::GetAsistenciaFrenado() == 1;
}

bool ControlCochePlayer::AsistenciasDisponibles() const {
  return !VariablesGlobales::es_circuito_nascar && waypoint_activo &&
         Referencias::script_gestionar_salida->salidaPermitida && !pit_stop && !EstaEnPitlane() &&
         velocidad_rigidbody_vectorial.z > 0;
}

void ControlCochePlayer::ActualizarWaypointPlayer() {
  if (entrada_boxes_ && glm::length(EnPlano(entrada_boxes_->object(), object())) > kAccesoBoxes) entrada_boxes_ = {};
  for (int i = 0; i < kWaypointsPorFrame; ++i) {
    if (!waypoint_activo || !waypoint_activo->next || !Alcanzado(*waypoint_activo, object())) return;
    SeguirEntradaBoxes(*waypoint_activo);
    waypoint_activo = waypoint_activo->CalcularSiguienteWaypointPlayer();
  }
}

/// Notes the side that the pit lane leaves to, reading it where the lane is clear of the road.
void ControlCochePlayer::SeguirEntradaBoxes(Waypoint& pasado) {
  if (!pasado.es_punto_entrada_pitlane || !pasado.waypoint_pitlane) return;
  const Waypoint* carril = pasado.waypoint_pitlane;
  while (carril->next && glm::length(EnPlano(pasado.object(), carril->object())) < kAccesoBoxes) carril = carril->next;
  lado_boxes_ = glm::dot(EnPlano(pasado.object(), carril->object()), pasado.object().right()) > 0 ? 1.0f : -1.0f;
  entrada_boxes_ = &pasado;
}

/// Up to the pit wall the steering assist keeps to the racing line, but never turns a car away from the pit lane:
/// a player who steers for it is let in.
bool ControlCochePlayer::ApartaDeBoxes(float rumbo) const { return entrada_boxes_ && rumbo * lado_boxes_ < 0; }

void ControlCochePlayer::GestionarAsistenciaFrenado() {
  frenada_asistida = asistencia_frenado && AsistenciasDisponibles() && waypoint_activo->GetWaypointPuntoFrenada() &&
                     glm::length(EnPlano(object(), waypoint_activo->object())) <= distancia_frenada_asistida &&
                     velocidad_rigidbody > velocidad_minima_frenada_asistida;
}

void ControlCochePlayer::GestionarAsistenciaDireccion() {
  if (!asistencia_direccion || !AsistenciasDisponibles()) {
    factor_asistencia_actual_ = 0;
    return;
  }
  const Vec3 al_waypoint = EnPlano(object(), waypoint_activo->object());
  if (glm::length(al_waypoint) < kDistanciaMinimaAsistencia) return;
  // Measured in the plane: on a slope the car's pitch would count as a turn.
  const float rumbo = SignedAngle(object().forward() * Vec3(1, 0, 1), al_waypoint, kUp);
  if (std::abs(rumbo) > kRumboMaximoAsistencia) {
    factor_asistencia_actual_ = 0;
    return;
  }

  const float libre = 1 - std::min(std::abs(input_giro) / std::max(std::abs(input_giro_maximo), 0.001f), 1.0f);
  const float objetivo = libre * libre * libre;
  const float ritmo = objetivo < factor_asistencia_actual_ ? kRitmoDeCesion : kRitmoDeRetorno;
  factor_asistencia_actual_ = MoveTowards(factor_asistencia_actual_, objetivo, ritmo * Time::delta());

  if (ApartaDeBoxes(rumbo)) return;
  const float limite = std::max(AnguloGiroMaximo(), 0.01f);
  const float peso = std::min(factor_asistencia_actual_, objetivo) * intensidad_asistencia;
  GirarRuedas(Lerp(rueda_delantera_izquierda_->steer_angle, std::clamp(rumbo, -limite, limite), peso));
}

}  // namespace pelvanto
