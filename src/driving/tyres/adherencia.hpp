#pragma once

#include <array>

#include "driving/componente_coche_local.hpp"
#include "driving/ruedas.hpp"
#include "driving/tyres/curva_de_friccion.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class InterfazInformacionCoche;

/// Holds a car's four wheels and turns its tyres' grip factor into their friction.
class Adherencia : public ComponenteCocheLocal {
 public:
  std::array<Handle<WheelCollider>, kNumeroRuedas> array_wheel_colliders;  ///< By IndiceRueda.
  CurvaDeFriccion configuracion_conduccion_arcade;
  CurvaDeFriccion configuracion_conduccion_simulacion;
  float altura_suspension = 0.05f;            ///< m of travel
  float sideways_slip_minimo_derrape = 0.3f;  ///< From here on a wheel counts as skidding.

  WheelCollider* GetWheelColliderDelanteroDerecho() const { return array_wheel_colliders[kDelanteraDerecha]; }
  WheelCollider* GetWheelColliderDelanteroIzquierdo() const { return array_wheel_colliders[kDelanteraIzquierda]; }

  /// `modificador_agarre` is 0..1.
  void EstablecerParametrosWheelColliders(float modificador_agarre, TipoCoche tipo_coche);
  /// Travel in metres and springs in N/m.
  void ModificarSuspension(float altura_delantera, float altura_trasera, float dureza_delantera, float dureza_trasera);

 private:
  void Iniciar() override;
  void ParametrosInicialesWheelColliders();
  void ActualizarCurvaDefriccionPlayer(float modificador_agarre);
  void ActualizarCurvaDefriccionIA(float modificador_agarre);
  float AgarreLateralPlayer(int rueda, float agarre_lateral) const;
  float PerdidaPorCompuesto() const;

  Handle<InterfazInformacionCoche> info_coche_;
  CurvaDeFriccion configuracion_actual_;
  // What a computer car's wheels were last set to.
  float modificador_agarre_actual_ = 0;
  float modificador_agarre_frontal_actual_ = 0;
};

}  // namespace pelvanto
