#pragma once

#include <array>

#include "platform/net/network_object.hpp"

namespace pelvanto {

/// Counts, on the server, the checkpoints that each of a duel's two cars has passed. Laps, the lead and the finish
/// follow from the counts.
class GestionadorPosicionesMultijugador : public NetworkComponent {
 public:
  static inline Handle<GestionadorPosicionesMultijugador> Instance;

  int posicionadoresPorVuelta = 10;

  // These two do nothing on a client.

  /// The host has slot 0 and the guest slot 1.
  void RegistrarJugadorIndice(int indice, ClientId clientId);
  void RegistrarPasoPorOwner(ClientId ownerClientId);

  /// By the server's own count.
  int VueltasCompletadas(ClientId clientId) const;
  /// 1 or 2.
  static void PintarPosicionLocal(int miPosicion);

 private:
  static constexpr ClientId kNadie = ~ClientId();

  void OnCreate() override { Instance = this; }
  void AgregarProgreso(int indice);
  void RecibirVueltaCompletada();
  void RecibirOrden(ClientId primeroClientId, ClientId segundoClientId);

  ClientRpc<> RpcAvisarVueltaCompletadaClientRpc{this, &GestionadorPosicionesMultijugador::RecibirVueltaCompletada};
  ClientRpc<ClientId, ClientId> RpcActualizarHUDClientRpc{this, &GestionadorPosicionesMultijugador::RecibirOrden};

  std::array<int, 2> posicionadores_jugadores_{};
  std::array<ClientId, 2> indiceToClientId_{kNadie, kNadie};
  int liderIndice_ = -1;
};

}  // namespace pelvanto
