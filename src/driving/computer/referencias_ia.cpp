/*
 * Looks up the parts of a computer car once, at creation, and keeps them for the other components
 * to share.
 */
#include "driving/computer/referencias_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/detectores_trigger.hpp"
#include "driving/contacts/colisionador_ia.hpp"
#include "driving/pits/gestor_paradas_ia.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/adherencia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "presentation/cars/material_neumaticos_ia.hpp"
#include "presentation/effects/efectos_monoplaza_ia.hpp"
#include "state/setup/parametros_coche.hpp"

namespace pelvanto {

// Must run before the components that use the hub while being created, such as ControlMonoplazaIA,
// which reads the parameters and the body in its own OnCreate.
void ReferenciasIA::OnCreate() {
  script_control_coche_ia = Get<ControlMonoplazaIA>();
  script_gestor_paradas_ia = Get<GestorParadasIA>();
  script_neumatico = Get<Neumaticos>();
  script_colisionador_ia = Get<ColisionadorIA>();
  script_parametros_ia = Get<ParametrosCoche>();
  script_adherencia_ia = Get<Adherencia>();
  script_efectos_coche_ia = Get<EfectosMonoplazaIA>();
  // The two trigger detectors sit on child objects, so they are searched for below the car rather
  // than on it.
  script_detector_trigger_lateral = object().GetInChildren<DetectorTriggerLateral>();
  script_material_neumaticos_ia = Get<MaterialNeumaticosIA>();
  script_detector_trigger_frontal = object().GetInChildren<DetectorTriggerFrontal>();
  rigidbody_ia = Get<Body>();
  script_detector_superficie_ia = Get<DetectorSuperficie>();
}

}  // namespace pelvanto
