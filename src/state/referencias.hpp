#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class Body;
class CambioCamara;
class ClimaCarrera;
class ConfiguracionNavegacionIA;
class ControlCochePlayer;
class Controles;
class DetectorLimitePista;
class DetectorSuperficie;
class ERS;
class EfectosCoche;
class EntradaPitStop;
class GUICarrera;
class GameLogic;
class GamelogicMultijugador;
class GestionCalidadGrafica;
class GestionRetrovisores;
class GestionadorParrilla;
class GestionadorRadio;
class GestionadorSonidosPlayer;
class GestionarSalida;
class MaterialNeumaticosPlayer;
class NetworkObject;
class Neumaticos;
class Piloto;
class SincronizacionCoche;

/// How race code reaches the circuit scene's main components and the player's car. A circuit scene adds it before any
/// other component, so the registry is full when they are created. Whatever the scene or the car lacks reads as empty.
class Referencias : public Component {
 public:
  // The player's car; online, this machine's own.

  static inline Handle<Object> player;
  static inline Piloto* script_piloto_player = nullptr;
  static inline Handle<Body> rigidbody_player;
  static inline Handle<Neumaticos> script_neumaticos_player;
  static inline Handle<ControlCochePlayer> script_coche_player;
  static inline Handle<EfectosCoche> script_efectos_coche_player;
  static inline Handle<DetectorLimitePista> script_limites_pista_player;
  static inline Handle<MaterialNeumaticosPlayer> script_material_neumaticos_player;
  static inline Handle<NetworkObject> script_network_player;
  static inline Handle<SincronizacionCoche> script_sincronizacion_coche_player;
  static inline Handle<DetectorSuperficie> script_detector_superficie_coche_player;
  static inline Handle<ERS> script_ers_player;
  static inline Handle<GestionRetrovisores> script_gestion_retrovisores_player;
  static inline Handle<GestionadorSonidosPlayer> script_sonido_motor_player;

  static void SetPlayer(Object& coche);

  // The object "GameLogic" and its components.

  static inline Handle<Object> objeto_gamelogic;
  static inline Handle<GameLogic> script_gamelogic;
  static inline Handle<GUICarrera> script_gui_carrera;
  static inline Handle<CambioCamara> script_cambio_camara;
  static inline Handle<GestionarSalida> script_gestionar_salida;
  static inline Handle<GestionadorParrilla> script_gestionador_parrilla;
  static inline Handle<ClimaCarrera> script_clima_carrera;
  static inline Handle<EntradaPitStop> script_entrada_pitstop;
  static inline Handle<Controles> script_controles;
  static inline Handle<ConfiguracionNavegacionIA> script_conf_navegacion_ia;
  static inline Handle<GestionadorRadio> script_gestionador_radio;

  /// On the object "GameLogicMultijugador".
  static inline Handle<GamelogicMultijugador> script_gamelogic_multijugador;
  /// On the object "OpcionesGraficas".
  static inline Handle<GestionCalidadGrafica> script_calidad_grafica;

  // The options as they stood when the scene loaded.

  static inline int nivel_grafico_guardado = 0;
  static inline int nivel_dificultad_seleccionada = 0;
  static inline int opcion_penalizaciones = 0;
  static inline int coche_seleccionado = 0;
  static inline int conduccion_seleccionada = 0;

 private:
  void OnCreate() override;
  void BuscarComponentesEscena();
  static void CopiarOpciones();
};

}  // namespace pelvanto
