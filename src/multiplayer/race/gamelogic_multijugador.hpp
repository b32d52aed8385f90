#pragma once

#include <map>

#include "platform/net/network_object.hpp"

namespace pelvanto {

/// The referee of an online duel. The server times the laps on its own clock and decides the result; however the duel
/// ends, each machine shows its result and then leaves the session for the in-between scene.
class GamelogicMultijugador : public NetworkComponent {
 public:
  // This machine's race, reset by every circuit scene.
  static inline bool final_carrera = false;
  static inline int lap = 1;
  static inline float tiempo_crono_local = 0;  ///< s

  /// A host that finds itself alone on the grid wins.
  bool autoWinSiFaltaRivalAlEntrar = true;

  void OnLapCompletedFromServer();
  void RegistrarLlegadaServidor(ClientId ganador);

  void HostAbandonaPartidaDesdeUI();
  void ClienteAbandonaPartidaDesdeUI();
  void LogicaBotonSalirCliente();

 private:
  static constexpr float DELAY_FIN_NORMAL = 7;  // s
  static constexpr float DELAY_POR_DESCONEXION = 5;
  static constexpr float DELAY_AUTOGANAR = 5;
  static constexpr float DELAY_CLIENTE_SIN_HOST = 5;

  /// One driver's laps on the server's clock, in seconds.
  struct Vueltas {
    float inicio = 0;
    float mejor = 0;  ///< 0 without one.
    int completadas = 0;

    void Anotar(float ahora);
  };

  // gamelogic_multijugador.cpp: the race.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnNetworkSpawn() override;
  void OnFrame() override;
  void IniciarCarreraServidor();
  float TiempoTotal() const;
  void RecibirSalida();
  void RecibirVuelta(ClientId cliente, float lapTimeClient);
  void RecibirLlegada(ClientId cliente, float lapTimeClient);
  void RecibirResultadoConDatos(int miPosicion, bool incluirTiempoTotal, float tiempoTotal, float mejorVueltaPropia,
                                bool esGanador);
  void RecibirResultado(int miPosicion, const std::string& tiempos, const std::string& desconexion);
  void MostrarResultado(int posicion, std::string_view tiempos, std::string_view desconexion);

  // gamelogic_multijugador_final.cpp: its other ends, and the way back.
  void OnDestroy() override;
  Routine AutoganarSiNoHayRivalTrasCarga();
  void OnClientDisconnectedAnySide(ClientId clientId);
  void OnClientStoppedHandler(bool isHost);
  void RecibirAbandono(ClientId cliente, NetworkId playerNetId);
  void TerminarCliente(int posicion, std::string_view motivo);
  void TerminarServidor(float delaySegundos);
  Routine FinalizarCliente(float delay);
  Routine FinalizarServidor(float delaySegundos);
  void ServerCleanupNetworkObjects();
  Routine ShutdownAfterSceneLoaded();
  Routine ClientExitWatchdog();
  void DejarSesion();
  void SalirEnSolitario();

  using Yo = GamelogicMultijugador;
  ClientRpc<> SyncStartClientRpc{this, &Yo::RecibirSalida};
  ServerRpc<float> ReportLapTimeServerRpc{this, &Yo::RecibirVuelta, Caller::kAnyClient};
  ServerRpc<float> ReportFinishServerRpc{this, &Yo::RecibirLlegada, Caller::kAnyClient};
  ClientRpc<int, bool, float, float, bool> RpcMostrarResultadoConDatosClientRpc{this, &Yo::RecibirResultadoConDatos};
  ClientRpc<int, std::string, std::string> RpcMostrarResultadoClientRpc{this, &Yo::RecibirResultado};
  ServerRpc<NetworkId> NotificarAbandonoServerRpc{this, &Yo::RecibirAbandono, Caller::kAnyClient};

  static constexpr char kSinTiempos[] = "Total time: <color=yellow>—</color>\nBest lap: <color=yellow>—</color>";

  bool es_jugador_local_ = false;
  bool finalizacion_en_progreso_ = false;
  bool de_salida_ = false;
  bool carreraIniciada_ = false;
  float tInicioCarreraServidor_ = 0;
  std::map<ClientId, Vueltas> vueltasPorJugador_;
};

}  // namespace pelvanto
