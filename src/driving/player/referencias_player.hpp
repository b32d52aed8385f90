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

  ControlCochePlayer* GetScriptControlCochePlayer() const { return script_control_coche_player; }
  Neumaticos* GetScriptNeumaticosPlayer() const { return script_neumaticos_player; }
  RPM* GetScriptRPMPlayer() const { return script_rpm_player; }
  Colisionador* GetScriptColisionadorPlayer() const { return script_colisionador_player; }
  ParametrosCoche* GetScriptParametrosCochePlayer() const { return script_parametros_player; }
  Adherencia* GetScriptAdherenciaPlayer() const { return script_adherencia_player; }
  EfectosCoche* GetScriptEfectosMonoplazaPlayer() const { return script_efectos_coche_player; }
  Body* GetRigidbodyPlayer() const { return rigidbody_player; }
  Rebufo* GetScriptRebufoPlayer() const { return script_rebufo_player; }
  ChoqueIrreparable* GetScriptChoqueIrreparablePlayer() const { return script_choque_irreparable_player; }
  DetectorSuperficie* GetScriptDetectorSuperficie() const { return script_detector_superficie_player; }
  ERS* GetScriptERS() const { return script_ers; }

 private:
  void OnCreate() override;
  /// Tags a duel's car, registers it when it is ours, then raises the events.
  void OnNetworkSpawn() override;
};

}  // namespace pelvanto
