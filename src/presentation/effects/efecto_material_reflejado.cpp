/*
 * Each frame eases an offset towards one set by the body's local velocity and the game time, and
 * writes it to the material beside the unchanged scale.
 */
#include "presentation/effects/efecto_material_reflejado.hpp"

#include "platform/core/time.hpp"
#include "platform/physics/body.hpp"

namespace pelvanto {

void EfectoMaterialReflejado::OnCreate() {
  rigidbody_ = Get<Body>();
  tiling_ = textureName == property::kDetail ? property::kDetailTiling : property::kTiling;
}

void EfectoMaterialReflejado::OnFrame() {
  const Vec3 velocidad = object().ToLocalDirection(rigidbody_->velocity());
  const Vec2 targetOffset = Vec2(velocidad.x, velocidad.z) * scrollMultiplier * -float(Time::now() * scrollSpeed);
  offset_ = Lerp(offset_, targetOffset, smoothness * Time::delta());
  const Vec2 escala = material_coche->Get(tiling_, Vec4(1));
  // Only the fraction is written; offset_ keeps its whole value, so the easing sees no jump at a
  // wrap.
  material_coche->Set(tiling_, Vec4(escala, glm::fract(offset_)));
}

}  // namespace pelvanto
