#pragma once

#include <array>

#include "driving/componente_coche_local.hpp"
#include "driving/ruedas.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "state/corrutina.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class Adherencia;

/// What a car stands on, by the tags of the colliders under its wheels. The player's looks at every physics step, a
/// computer car's once a second.
class DetectorSuperficie : public ComponenteCocheLocal {
 public:
  Handle<Object> sombra;  ///< Hidden while the car flies; optional.

  TipoSuperficie superficie = TipoSuperficie::Asfalto;
  bool fuera_de_pista = false;  ///< No wheel is on the track or the pit lane; kerbs do not count.
  bool sobre_suelo = false;
  int ruedas_piano = 0;
  int ruedas_sin_contacto = 0;  ///< In the air, or on something that is not ground.

  TipoSuperficie GetSuperficie() const { return superficie; }
  bool GetFueraDePista() const { return fuera_de_pista; }
  bool GetSobreSuelo() const { return sobre_suelo; }
  bool GetRuedasSobrePianos() const { return ruedas_piano > 0; }
  int GetNumeroRuedasSinContactoSuelo() const { return ruedas_sin_contacto; }

  /// The last contact of a wheel; its collider is empty while the wheel is in the air.
  const WheelHit& GetWheelHit(int rueda) const { return ground_hits_[rueda]; }
  const WheelHit& GetWheelHitTraseroDerecho() const { return GetWheelHit(kTraseraDerecha); }
  const WheelHit& GetWheelHitTraseroIzquierdo() const { return GetWheelHit(kTraseraIzquierda); }

 private:
  void Iniciar() override;
  void OnPhysicsStep() override;
  void ActualizarGroutHits();
  void ComprobarSuperficie();
  void ComprobarContactoSuelo();
  int RuedasSobre(std::string_view tag) const;

  Handle<Adherencia> adherencia_;
  std::array<WheelHit, kNumeroRuedas> ground_hits_;
  Corrutina tiempo_actualizacion_detectores_;
  float retardo_actualizacion_detectores_ = 0;
};

}  // namespace pelvanto
