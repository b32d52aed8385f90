/*
 * Lights each shift lamp when the car's speed passes the current gear's setting less that lamp's
 * lead.
 */
#include "presentation/cockpit/rpm_volante.hpp"

#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {

void RPMVolante::OnFrame() {
  constexpr std::array kAntelacionKmH{20, 10, 5};
  if (!es_jugador_local) return;
  const int marcha = coche().marcha_actual;
  for (std::size_t i = 0; i < array_luces.size(); ++i) {
    // For a gear set to 100 km/h the lamps light above 80, 90 and 95. In the last gear they all
    // stay off.
    array_luces[i]->SetEnabled(!coche().EsUltimaMarcha(marcha) &&
                               coche().velocidad_rigidbody_km_h >
                                   float(coche().GetReglajeMarcha(marcha) - kAntelacionKmH[i]));
  }
}

}  // namespace pelvanto
