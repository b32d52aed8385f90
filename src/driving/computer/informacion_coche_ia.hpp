/*
 * Gives computer cars the common car-information interface, so that callers can query them through
 * the base type without knowing who drives.
 */
#pragma once

#include "driving/interfaz_informacion_coche.hpp"

namespace pelvanto {

// The declaration is enough here because the getters that follow the handle are defined in the
// source file.
class ReferenciasIA;

/// A computer car reports no throttle and has no boost.
class InformacionCocheIA : public InterfazInformacionCoche {
 public:
  // Must point at the car's hub before a forwarding getter is called; the constant ones do not
  // need it.
  Handle<ReferenciasIA> referencias;

  float GetVelocidad() const override;
  float GetVelocidadKM_H() const override;
  float GetDistanciaRecorrida() const override;
  Vec3 GetVelocidadVectorial() const override;
  Adherencia* GetAdherencia() const override;
  ParametrosCoche* GetParametrosCoche() const override;
  bool GetImpactando() const override;
  float GetInputMotor() const override { return 0; }
  TipoCoche GetTipoCoche() const override { return TipoCoche::ia; }
  TipoNeumatico GetNeumaticoMontado() const override;
  float GetEstadoNeumaticos() const override;
  float GetDistanciaAlPlayer() const override;
  TipoSuperficie GetSuperficie() const override;
  bool GetFueraDePista() const override;
  bool GetSobreSuelo() const override;
  bool GetERSActivado() const override { return false; }
};

}  // namespace pelvanto
