/*
 * Lets code that works with any car, such as the surface and track limit detectors, ask about the
 * player's car through the common interface. The car's type and its distance to the player are
 * fixed here; the other getters go through the hub, whose handle is taken in OnCreate.
 */
#pragma once

#include "driving/interfaz_informacion_coche.hpp"

namespace pelvanto {

class ReferenciasPlayer;

class InformacionCochePlayer : public InterfazInformacionCoche {
 public:
  float GetVelocidad() const override;
  float GetVelocidadKM_H() const override;
  float GetDistanciaRecorrida() const override;
  Vec3 GetVelocidadVectorial() const override;
  Adherencia* GetAdherencia() const override;
  ParametrosCoche* GetParametrosCoche() const override;
  bool GetImpactando() const override;
  float GetInputMotor() const override;
  TipoCoche GetTipoCoche() const override { return TipoCoche::player; }
  TipoNeumatico GetNeumaticoMontado() const override;
  float GetEstadoNeumaticos() const override;
  float GetDistanciaAlPlayer() const override { return 0; }
  TipoSuperficie GetSuperficie() const override;
  bool GetFueraDePista() const override;
  bool GetSobreSuelo() const override;
  bool GetERSActivado() const override;

 private:
  void OnCreate() override;

  Handle<ReferenciasPlayer> referencias_;
};

}  // namespace pelvanto
