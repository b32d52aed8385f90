/*
 * Drives the rain from the weather in the global state, which is polled each frame outside
 * multiplayer. The particle group goes on as soon as it rains and off some seconds after the rain
 * ends, while the downpour has its own delayed start and early stop. The group's object follows
 * the player's car, and the car's change of position gives the lean. Separately, a tunnel's
 * trigger switches a whole object found by name.
 */
#include "presentation/rain/lluvia.hpp"

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using Estado = VariablesGlobales;

constexpr float kUltimasGotas = 10;        // s
constexpr float kVelocidadMinima = 0.01f;  // m/s

}  // namespace

void Lluvia::OnStart() {
  const bool aguacero = !Estado::EsMultijugador() && Estado::lloviendo && Estado::lluvia_intensa;
  ActivarGrupoParticulasLluvia(aguacero);
  padreActivoPreviamente_ = aguacero;
  // In single player without a downpour, the object keeps the state the scene gave it.
  if (aguacero || Estado::EsMultijugador()) lluvia_intensa->SetActive(aguacero);
}

void Lluvia::OnFrame() {
  if (Estado::EsMultijugador()) return;
  if (Referencias::player) SeguirCoche();
  if (Estado::lloviendo && !grupo_particulas->active()) {
    ActivarGrupoParticulasLluvia(true);
    padreActivoPreviamente_ = true;
  }
  ActualizarLluviaIntensa();
  // The IsRunning test lets one shutdown be pending at a time; without it, each frame of those ten
  // seconds would queue another.
  if (padreActivoPreviamente_ && !Estado::lloviendo && !IsRunning(apagado_)) {
    apagado_ = CallLater(kUltimasGotas, [this] { DesactivarPadre(); });
  }
}

void Lluvia::SeguirCoche() {
  const Vec3 posicion = Referencias::player->position();
  object().SetPosition(posicion);
  // The exchange stores the new position while handing back the last one, so this must run once a
  // frame for the division by the frame time to give a speed.
  const Vec3 velocidad = (posicion - std::exchange(ultima_posicion_, posicion)) / Time::delta();
  ActualizarInclinacionLluvia(*grupo_particulas, velocidad, velocidad_maxima, inclinacion_maxima);
}

void Lluvia::ActualizarLluviaIntensa() {
  const float restante = Estado::tiempo_actual_clima;
  if (lluvia_intensa->active_self()) {
    if (restante > 0 && restante <= anticipacion_apagado) lluvia_intensa->SetActive(false);
  } else if (Estado::lloviendo && Estado::lluvia_intensa && !lluviaTransicionando_ &&
             restante > tiempo_espera_lluvia_intensa) {
    // The weather must have more time left than the wait itself, or the downpour would come after
    // the rain had ended.
    Start(ActivarLluviaIntensaConTransicion(tiempo_espera_lluvia_intensa));
  }
}

Routine Lluvia::ActivarLluviaIntensaConTransicion(float espera) {
  // Held through the wait, this stops ActualizarLluviaIntensa from starting another routine on the
  // next frame.
  lluviaTransicionando_ = true;
  co_await Seconds(espera);
  // Checked again because the weather moves on during the wait: a spell with 15 s left at the
  // start has about 5 now, within the 10 s of early stop, and gets no downpour.
  if (Estado::lluvia_intensa && Estado::tiempo_actual_clima > anticipacion_apagado) lluvia_intensa->SetActive(true);
  lluviaTransicionando_ = false;
}

void Lluvia::ActivarGrupoParticulasLluvia(bool activar) { grupo_particulas->SetActive(activar); }

void Lluvia::DesactivarPadre() {
  padreActivoPreviamente_ = false;
  ActivarGrupoParticulasLluvia(false);
}

void Lluvia::ActualizarInclinacionLluvia(Object& particulas, const Vec3& velocidad, float velocidad_plena,
                                         float inclinacion_plena) {
  const float rapidez = std::hypot(velocidad.x, velocidad.z);
  // A frame time of zero makes the speed infinite or NaN, and a parked car would divide by almost
  // nothing below; both leave the rain upright.
  const bool avanza = std::isfinite(rapidez) && rapidez >= kVelocidadMinima;
  const float grados = Clamp01(rapidez / velocidad_plena) * inclinacion_plena;
  // The axis is horizontal and at right angles to the motion. With the defaults, 10 m/s along z is
  // half of 20, so the lean is 12.5 degrees about x.
  particulas.SetLocalRotation(avanza ? FromEuler(Vec3(velocidad.z, 0, -velocidad.x) * (grados / rapidez)) : Quat{});
}

void Tunel::OnStart() { lluvia_ = world().Find("ObjetoDesactivacionTunel"); }

void Tunel::OnTriggerEnter(Collider& otro) {
  if (otro.object().tag() != "Player") return;
  if (!lluvia_) return Log::Warning("No se asignó el script Lluvia en el inspector.");
  lluvia_->SetActive(false);
}

void Tunel::OnTriggerExit(Collider& otro) {
  if (otro.object().tag() == "Player" && lluvia_) lluvia_->SetActive(true);
}

}  // namespace pelvanto
