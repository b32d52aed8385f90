/*
 * Points the elbow at the hand after the frame's other updates, then optionally twists it with the
 * steering wheel and stretches it to reach.
 */
#include "presentation/cockpit/sistema_ik.hpp"

namespace pelvanto {

void SistemaIK::OnLateFrame() {
  Object& codo = *punto_origen;
  const Object* padre = codo.parent();
  codo.LookAt(punto_fin->position(), padre ? padre->up() : kUp);
  if (aplicar_rotacion_z_desde_volante) codo.Rotate(AngleAxis(ToEuler(volante->local_rotation()).z, kForward));
  if (!modificar_escala) return;

  const float distancia = glm::distance(codo.position(), punto_fin->position());
  // Dividing by the parent's scale cancels what the elbow inherits: a distance of 0.3, a length of
  // 0.25 and a parent scale of 2 give 0.6.
  codo.SetLocalScale({Vec2(codo.local_scale()), distancia / factor_corrector_escalas / (padre ? padre->scale().z : 1)});
}

}  // namespace pelvanto
