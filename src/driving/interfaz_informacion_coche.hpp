#pragma once

#include "platform/scene/component.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class Adherencia;
class ParametrosCoche;

/// One car, read-only. Through it the same tyres, detectors and effects serve the player's car and the computer's.
class InterfazInformacionCoche : public Component {
 public:
  /// m/s
  virtual float GetVelocidad() const = 0;
  virtual float GetVelocidadKM_H() const = 0;
  /// m
  virtual float GetDistanciaRecorrida() const = 0;
  /// m/s in the car's own axes.
  virtual Vec3 GetVelocidadVectorial() const = 0;
  virtual Adherencia* GetAdherencia() const = 0;
  virtual ParametrosCoche* GetParametrosCoche() const = 0;
  /// It is in a contact that suspends its grip.
  virtual bool GetImpactando() const = 0;
  /// -1, 0 or 1.
  virtual float GetInputMotor() const = 0;
  virtual TipoCoche GetTipoCoche() const = 0;
  virtual TipoNeumatico GetNeumaticoMontado() const = 0;
  /// 100 new .. 0 worn out.
  virtual float GetEstadoNeumaticos() const = 0;
  /// m
  virtual float GetDistanciaAlPlayer() const = 0;
  virtual TipoSuperficie GetSuperficie() const = 0;
  virtual bool GetFueraDePista() const = 0;
  /// No wheel is in the air.
  virtual bool GetSobreSuelo() const = 0;
  virtual bool GetERSActivado() const = 0;
};

}  // namespace pelvanto
