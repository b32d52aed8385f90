/*
 * Holds one handle to each part of a computer car, so that its components need not search for one
 * another.
 */
#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

// Forward declarations keep this widely shared header light; a source file that uses a part must
// include that part's own header.
class Adherencia;
class Body;
class ColisionadorIA;
class ControlMonoplazaIA;
class DetectorSuperficie;
class DetectorTriggerFrontal;
class DetectorTriggerLateral;
class EfectosMonoplazaIA;
class GestorParadasIA;
class MaterialNeumaticosIA;
class Neumaticos;
class ParametrosCoche;

/// The hub through which the components of a computer car reach each other. It comes first on the car.
class ReferenciasIA : public Component {
 public:
  // The handles are filled in OnCreate and must not be followed before it has run.
  Handle<ControlMonoplazaIA> script_control_coche_ia;
  Handle<GestorParadasIA> script_gestor_paradas_ia;
  Handle<Neumaticos> script_neumatico;
  Handle<ColisionadorIA> script_colisionador_ia;
  Handle<ParametrosCoche> script_parametros_ia;
  Handle<Adherencia> script_adherencia_ia;
  Handle<EfectosMonoplazaIA> script_efectos_coche_ia;
  Handle<DetectorTriggerLateral> script_detector_trigger_lateral;
  Handle<DetectorTriggerFrontal> script_detector_trigger_frontal;
  Handle<MaterialNeumaticosIA> script_material_neumaticos_ia;
  Handle<Body> rigidbody_ia;
  Handle<DetectorSuperficie> script_detector_superficie_ia;

 private:
  void OnCreate() override;
};

}  // namespace pelvanto
