#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class EntradaPitStop;
class GestionadorParrilla;
class GestionPenalizacion;
class GUICarrera;

/// The referee of a single-player session: counts the player's laps, ends the session and leaves the circuit. It also
/// opens and closes the in-race menus, which is all it does in an online duel.
class GameLogic : public Component {
 public:
  Handle<Object> gui_principal;
  Handle<Object> menu_pausa;
  Handle<Object> menu_estrategia;
  Handle<Object> menu_ajustes_standard;
  Handle<Object> menu_ajustes_simulacion;
  Handle<Object> menu_pitstop;
  Handle<Object> panel_mensaje_asistencias_activadas;

  float tiempo_total_carrera = 0;  ///< The race clock: seconds since the scene began.
  bool final_carrera = false;
  int numero_vueltas_carrera = 0;
  int lap = 1;  ///< The player's.

  // Written by the player's controller.
  int contador_vuelta = 1;
  float tiempo_final_vuelta = 0;  ///< s
  bool actualiza_vuelta = false;

  float GetTiempoTotalCarrera() const { return tiempo_total_carrera; }
  int GetLap() const { return lap; }
  bool GetFinalCarrera() const { return final_carrera; }
  void SetTiempoFinalVuelta(float tiempo) { tiempo_final_vuelta = tiempo; }
  void ActualizarContadorVuelta(int contador) { contador_vuelta = contador; }
  /// The player has completed a lap, in `tiempo_final_vuelta`.
  void ActualizarVuelta() { actualiza_vuelta = true; }

  /// Back to the HUD, or to the wheel change during a stop, with time running.
  void BotonCerrarMenus();
  /// False goes straight to the wheel change.
  void AbrirMenuNeumaticos(bool mostrar_menu_neumaticos);
  void BotonMenuAjustesCoche();
  void AbrirPanelMensajeAsistenciasActivadas();

  /// Sends the retired drivers to the back, in roster order.
  static void ReordenarPosicionesPorAbandono();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void RegistrarVuelta();
  void RegistrarVueltaEntrenamiento(int vuelta);
  void RegistrarVueltaClasificacion(int vuelta);
  bool ComprobarVueltaRapida();

  void GestionarFinalEntrenamiento();
  void GestionarFinalClasificacion();
  void GestionarFinalCarrera();
  void AnunciarColisionCritica();
  Routine EsperarReposicionamientoYFinalizar();
  Routine Finalizar();

  Routine MensajeInicioClasificacion();
  Routine MensajeInicioAsistencias();
  void MostrarSolo(Object* menu);

  Handle<GUICarrera> script_informacion_gui_carrera_;
  Handle<EntradaPitStop> script_entrada_pitstop_;
  Handle<GestionadorParrilla> script_gestionador_parrilla_;
  Handle<GestionPenalizacion> script_penalizacion_;
};

}  // namespace pelvanto
