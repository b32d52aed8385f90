/*
 * Picks the props a circuit shows at start and animates others each frame, from the frame time or
 * the clock.
 */
#include "presentation/track/decorados.hpp"

#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"
#include "race/aspecto_circuito.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void ElementosPitlane::OnStart() {
  const std::optional<int> torre = AspectoDe(world().scene_name()).torre_pitlane;
  // An empty optional equals no index, so a circuit without a tower hides all four.
  for (int i = 0; i < int(array_torres_pitlane.size()); ++i) array_torres_pitlane[i]->SetActive(i == torre);
}

void Parrilla::OnStart() {
  if (!VariablesGlobales::es_circuito_nascar) return;
  for (const Handle<Object>& linea : lineas_parrilla) linea->SetActive(false);
}

void Rotor::OnFrame() { object().Rotate(AngleAxis(velocidad_rotacion * Time::delta(), kUp)); }

void RotorPivot::OnFrame() {
  const Quat giro = AngleAxis(velocidad_rotacion * Time::delta(), kUp);
  const Vec3 centro = pivot->position();
  // Turning both offset and orientation keeps the same side towards the pivot. Normalising stops
  // rounding errors from building up in the quaternion.
  object().SetPose({centro + giro * (object().position() - centro), glm::normalize(giro * object().rotation())});
}

void GiroPeriodico::OnFrame() {
  object().SetLocalRotation(FromEuler(0, angulo_maximo * float(std::sin(Time::now() * velocidad_rotacion)), 0));
}

// Only the fraction is kept: 3 s at 0.5 gives 1.5, so the offset is 0.5.
void IndicadorCurva::OnFrame() { mat->Set(property::kTiling, Vec4(1, 1, 0, std::fmod(Time::now() * scrollSpeed, 1))); }

}  // namespace pelvanto
