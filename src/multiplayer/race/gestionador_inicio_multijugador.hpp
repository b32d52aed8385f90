#pragma once

#include <set>

#include "platform/net/network_object.hpp"

namespace pelvanto {

/// The duel's start gate. Once every client has loaded the circuit and has a car, the server fixes one instant on its
/// clock, and each machine starts its lights then.
class GestionadorInicioMultijugador : public NetworkComponent {
 public:
  float startDelaySeconds = 3;

 private:
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;

  void OnLoadComplete(ClientId clientId, const std::string& sceneName);
  void OnClientDisconnected(ClientId clientId);
  void VerificarJugadoresListos(Object& coche);
  void TryDispararInicio();
  void Programar(double startAt) { Start(EsperarGestorYProgramar(startAt)); }
  Routine EsperarGestorYProgramar(double startAt);

  NetworkVariable<double> startAtNV{this};
  NetworkVariable<bool> goNV{this};
  ClientRpc<double> RpcIniciarSemaforoClientRpc{this, &GestionadorInicioMultijugador::Programar};

  std::string escenaObjetivo_;
  std::set<ClientId> jugadoresListos_, escenasCargadas_;
  bool startEnviado_ = false;
  bool semaforoProgramado_ = false;
};

/// Shows the two drivers' names when a duel's scene opens.
class IntroMultijugador : public Component {
 public:
  float duracion = 3;  ///< s

 private:
  void OnStart() override { Start(RutinaMostrarVS()); }
  Routine RutinaMostrarVS();
};

}  // namespace pelvanto
