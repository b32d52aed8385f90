#pragma once

#include "platform/core/signal.hpp"
#include "platform/net/network_object.hpp"

namespace pelvanto {

class Adherencia;
class Body;
class ChoqueIrreparable;
class Colisionador;
class ControlCochePlayer;
class DetectorSuperficie;
class EfectosCoche;
class ERS;
class Neumaticos;
class ParametrosCoche;
class Rebufo;
class RPM;

/// The hub through which the components of a player's car reach each other. It comes first on the car.
class ReferenciasPlayer : public NetworkComponent {
 public:
  // Raised in an online duel only, with the car that has just appeared.
  static inline Signal<Object&> OnJugadorLocalListo;
  static inline Signal<Object&> OnJugadorNoLocalListo;
  static inline Signal<Object&> OnCualquierJugadorListo;

  Handle<ControlCochePlayer> script_control_coche_player;
  Handle<Neumaticos> script_neumaticos_player;
  Handle<RPM> script_rpm_player;
  Handle<Colisionador> script_colisionador_player;
  Handle<ParametrosCoche> script_parametros_player;
  Handle<Adherencia> script_adherencia_player;
  Handle<EfectosCoche> script_efectos_coche_player;
  Handle<Body> rigidbody_player;
  Handle<Rebufo> script_rebufo_player;
  Handle<ChoqueIrreparable> script_choque_irreparable_player;
  Handle<DetectorSuperficie> script_detector_superficie_player;
  Handle<ERS> script_ers;

 private:
  void OnCreate() override;
  /// Tags a duel's car, registers it when it is ours, then raises the events.
  void OnNetworkSpawn() override;
};

}  // namespace pelvanto
