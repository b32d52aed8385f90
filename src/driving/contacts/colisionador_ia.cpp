/*
 * Marks a computer car as hit when the player strikes it hard, damps its spin after contacts with
 * cars, and lets both effects lapse from the frame update.
 */
#include "driving/contacts/colisionador_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/contacts/impacto.hpp"
#include "driving/etiquetas.hpp"
#include "platform/physics/physics.hpp"

namespace pelvanto {
namespace {

constexpr float kDistanciaFinImpacto = 6;  // m
constexpr float kCosenoMismoSentido = 0.7f;
constexpr float kEmpujonLateral = 0.3f;  // m/s at every step

}  // namespace

void ColisionadorIA::OnFrame() {
  if (impacto_con_player && !impacto_critico &&
      (corrutina_reestablecer_impactando_.Esperar(tiempo_espera_reestablecer_impactando) ||
       referencias->script_control_coche_ia->GetDistanciaAlPlayer() > kDistanciaFinImpacto)) {
    impacto_con_player = false;
  }
  limitador_.Actualizar(*referencias->rigidbody_ia);
}

void ColisionadorIA::OnContactBegin(const Contact& contacto) {
  // The relative velocity is taken whole rather than along the normal, so a glancing blow counts
  // too.
  if (contacto.other->tag() != kTagPlayer || glm::length(contacto.relative_velocity) < velocidad_considerada_impacto)
    return;
  impacto_con_player = true;
  limitador_.LimitarAngularTemporal(*referencias->rigidbody_ia);
}

void ColisionadorIA::OnContactStay(const Contact& contacto) {
  if (!EsCoche(*contacto.other)) return;
  limitador_.LimitarAngularTemporal(*referencias->rigidbody_ia);

  const Vec3 normal = Normalized(contacto.points.front().normal);
  // The headings may differ by about 45 degrees, and the normal may lie within about 53 degrees of
  // either side; the absolute value covers left and right alike.
  if (glm::dot(object().forward(), contacto.other->forward()) > kCosenoMismoSentido &&
      std::abs(glm::dot(normal, object().right())) > kCosenoContactoLateral) {
    // A velocity change ignores mass and repeats while the contact lasts, so ten steps along the
    // same normal add 3 m/s.
    referencias->rigidbody_ia->AddForce(normal * kEmpujonLateral, ForceMode::kVelocityChange);
  }
}

}  // namespace pelvanto
