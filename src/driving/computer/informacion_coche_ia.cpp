/*
 * Answers questions about a computer car by forwarding each to the component that holds the value.
 * Nothing is cached here, so a reading is as fresh as its owner's last update. The hub in
 * `referencias` must be set and filled before the first call.
 */
#include "driving/computer/informacion_coche_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/contacts/colisionador_ia.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/tyres/neumaticos.hpp"

namespace pelvanto {

float InformacionCocheIA::GetVelocidad() const { return referencias->script_control_coche_ia->velocidad_rigidbody; }

// Built on GetVelocidad, so both speeds agree: 10 m/s reads as 36 km/h.
float InformacionCocheIA::GetVelocidadKM_H() const { return GetVelocidad() * kMsAKmH; }

float InformacionCocheIA::GetDistanciaRecorrida() const {
  return referencias->script_control_coche_ia->distancia_recorrida;
}

Vec3 InformacionCocheIA::GetVelocidadVectorial() const {
  return referencias->script_control_coche_ia->velocidad_rigidbody_vectorial;
}

// The pointer is borrowed from the hub's handle, so the caller must not delete it.
Adherencia* InformacionCocheIA::GetAdherencia() const { return referencias->script_adherencia_ia; }

ParametrosCoche* InformacionCocheIA::GetParametrosCoche() const { return referencias->script_parametros_ia; }

// Reports contact with the player, not with walls or other rivals.
bool InformacionCocheIA::GetImpactando() const { return referencias->script_colisionador_ia->GetImpactoConPlayer(); }

TipoNeumatico InformacionCocheIA::GetNeumaticoMontado() const {
  return referencias->script_neumatico->neumaticos_montados;
}

float InformacionCocheIA::GetEstadoNeumaticos() const { return referencias->script_neumatico->GetEstadoNeumaticos(); }

// ControlMonoplazaIA measures this once per frame, and it is 0 until the first measurement.
float InformacionCocheIA::GetDistanciaAlPlayer() const {
  return referencias->script_control_coche_ia->distancia_al_player;
}

TipoSuperficie InformacionCocheIA::GetSuperficie() const {
  return referencias->script_detector_superficie_ia->superficie;
}

bool InformacionCocheIA::GetFueraDePista() const { return referencias->script_detector_superficie_ia->fuera_de_pista; }

bool InformacionCocheIA::GetSobreSuelo() const { return referencias->script_detector_superficie_ia->sobre_suelo; }

}  // namespace pelvanto
