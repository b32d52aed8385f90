/*
 * Turns the distance driven into a scroll value, with speed capped, and writes it to the body
 * parts that exist.
 */
#include "presentation/effects/cubemap_scroller.hpp"

namespace pelvanto {

void CubemapScroller::OnFrame() {
  constexpr float kVuelta = 10000;
  if (!es_jugador_local) return;
  scrollValue_ += std::min(coche().velocidad_rigidbody, maxSpeedForEffect) * scrollSpeedFactor * Time::delta();
  // Wrapping keeps the float small enough for tiny frame steps to register.
  if (scrollValue_ > kVuelta) scrollValue_ -= kVuelta;
  for (MeshRenderer* parte : partes_carroceria) {
    if (parte) parte->overrides.Set(materialPropertyName, scrollValue_);
  }
}

}  // namespace pelvanto
