/*
 * Decides afresh at each contact step whether sparks fly and from which side, and puts them out
 * when a wall contact ends.
 */
#include "driving/contacts/particulas_roce.hpp"

#include "platform/physics/physics.hpp"
#include "platform/render/particle_system.hpp"

namespace pelvanto {

void ParticulasRoce::OnCreate() {
  if (!rb) rb = object().GetInParents<Body>();
  StopSparks();
}

void ParticulasRoce::StopSparks() { sparks->emitting = false; }

void ParticulasRoce::OnContactStay(const Contact& contacto) {
  // Touching anything but a wall also puts the sparks out, even if a wall contact had lit them.
  if (contacto.other->tag() != wallTag || glm::length(rb->velocity()) < speedThreshold) return StopSparks();
  const bool derecha = object().ToLocalPoint(contacto.points.front().point).x > 0;
  sparks->object().SetPosition((derecha ? sparksRight : sparksLeft)->position());
  sparks->emitting = true;
}

void ParticulasRoce::OnContactEnd(const Contact& contacto) {
  if (contacto.other->tag() == wallTag) StopSparks();
}

}  // namespace pelvanto
