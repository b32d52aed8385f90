/*
 * Declares the duel menu's component: the widgets it drives, its button and network handlers, and
 * the remote calls that link the two machines. A name travels from a client to the server, while
 * settings, status lines and the switch for the controls travel from the server to the clients.
 * Each call is bound at construction to the private method that receives it.
 */
#pragma once

#include "platform/net/network_object.hpp"

namespace pelvanto {

class AudioSource;
class Button;
class Dropdown;
class InputField;
class Label;

/// The duel menu: one player creates a lobby and chooses the race, the other joins by its code. Once both are connected
/// it hands the settings over and loads the circuit on both machines.
class MenuMultijugador : public NetworkComponent {
 public:
  // The race code relies on two as well: the standings take the other driver's slot as 1 - leader,
  // and a finishing position must be 1 or 2. Raising this alone makes no room for a third driver.
  static constexpr int MAX_PLAYERS = 2;

  Handle<InputField> codigoInput;
  Handle<Label> codigoTexto, textoEstado, textoError;
  Handle<Button> boton_crear_duelo, boton_iniciar_duelo, boton_unirse_duelo;
  Handle<Object> panel_botones_seleccion, panel_crear_duelo, panel_unirse_duelo;
  Handle<Dropdown> drop_circuitos, drop_conduccion, drop_coches, drop_color_coches;
  Handle<AudioSource> sonido_boton;

  void BotonAbrirPanelCrearPartida();
  void BotonAbrirPanelUnirsePartida();
  void OnClickCrear();
  void OnClickUnirse();
  void OnClickIniciarDuelo();
  void BotonAtras();
  void BotonDiscord();

  void ActualizarCircuito();
  void ActualizarCoches();
  void ActualizarColorCoches();
  void ActualizarConduccion();

 private:
  /// A status hides those of lower priority.
  enum Priority { P_LOBBY = 0, P_STARTING = 10, P_HOSTREADY = 20, P_CONNECTED = 25, P_LOADING = 30, P_ERROR = 100 };

  void OnStart() override;
  void OnNetworkSpawn() override;

  void EstablecerValoresDrop();
  void MostrarPanel(Object& panel);
  void HookRelayManagerEvents();
  void SetStatus(const std::string& msg, int priority, bool broadcast = false);
  void ApplyStatus(const std::string& msg, int priority);
  void MostrarError(const std::string& mensaje);
  void BeginAttempt();
  void ToggleUIInteractable(bool enabled);
  void EnsureNetworkIdle();

  void HandleLobbyCreatedCode(const std::string& code);
  void HandleLobbyJoined();
  void HandleLobbyPlayers(int conectados, int max);
  void HandleStatus(const std::string& msg);
  void HandleError(const std::string& err);
  void HandleHostStarted();
  void HandleBothPlayersReady();
  Routine CargarCircuito();
  void OnJugadorConectado(ClientId clientId);
  void OnJugadorDesconectado(ClientId clientId);
  void ReportConnected();

  void RecibirNombre(ClientId remitente, const std::string& nombreCliente);
  void RecibirAjustes(int penal, int indice_coche, int indice_color_coche, int conduccionValue,
                      const std::string& nombreHost);
  // The priority arrives as a plain int, so its type does not confine it to the values of
  // Priority.
  void RecibirEstado(const std::string& msg, int priority);

  ServerRpc<std::string> ReportClientNameServerRpc{this, &MenuMultijugador::RecibirNombre, Caller::kAnyClient};
  // The four ints share a type, so swapped arguments would still compile; keep the order of
  // RecibirAjustes.
  ClientRpc<int, int, int, int, std::string> SendSettingsClientRpc{this, &MenuMultijugador::RecibirAjustes};
  ClientRpc<std::string, int> UpdateEstadoClientRpc{this, &MenuMultijugador::RecibirEstado};
  ClientRpc<bool> ToggleUIClientRpc{this, &MenuMultijugador::ToggleUIInteractable};

  // Starts below P_LOBBY, so that even the lowest status outranks it.
  int currentStatusPriority_ = -1;
  std::string nombreEscenaJuego_;
  bool creando_ = false;
  bool uniendo_ = false;
  bool partidaEnCurso_ = false;
  bool escenaCargada_ = false;
  bool nombreRecibido_ = false;
};

}  // namespace pelvanto
