/*
 * Gathers the widgets, colours and textures of the race screen with the calls that change them.
 * Continuous readings such as lap, chrono, speed, gear and revs are pulled in OnFrame, while
 * single events such as a DRS change arrive through the public methods. OnCreate hides the notices
 * before other components start, OnStart writes the first texts, and the car's readings wait until
 * VincularCoche has found it. Small private copies of the last state let a frame skip work when
 * nothing has changed.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.hpp"
#include "platform/scene/component.hpp"
#include "state/constantes.hpp"
#include "state/corrutina.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

// Declared and not included: the class holds them by Handle or takes them by reference, so code
// that includes this header need not pull in their headers.
class AudioSource;
class CanvasGroup;
class ControlCochePlayer;
class GameLogic;
class Image;
class Label;
class Neumaticos;
class Piloto;
class RPM;
class Rect;
class WorldText;

/// The race HUD. It owns no rule: each frame it reads the player's car and the standings, and everything else is pushed
/// into it through `Referencias::script_gui_carrera`. Positions count from 0 unless they say otherwise.
class GUICarrera : public Component {
 public:
  /// Indices of array_colores_sectores.
  enum ColorSector { kSectorLento, kSectorMejorPersonal, kSectorMejorAbsoluto, kSectorNeutro };

  // The car.

  Handle<Label> texto_velocimetro, texto_marcha, texto_indicador_numerico_rpm;
  // barra_rpm is driven by its fill amount, recomputed with the numeric indicators.
  Handle<Image> barra_rpm, barra_ers;
  Handle<Label> texto_porcentaje_ers;
  // Two separate elements: hud_drs follows the state passed to ActivarHUDDrs, while info_drs is a
  // hint for the first lap of a race.
  Handle<Object> hud_drs, info_drs;
  Handle<Label> guitext_drs;
  Handle<Object> panel_asistencias;
  Handle<Image> icono_asistencia_direccion, icono_asistencia_frenado;
  Color color_asistencia_activada = kWhite;
  // The same white at a quarter of its opacity. It also marks an assist that is switched on while
  // the car is in the pit lane.
  Color color_asistencia_desactivada = kWhite.WithAlpha(0.25f);

  void ActualizarBarraERS(float energia_electrica, float energia_maxima);
  // Has no effect on the stock car. Each call with true plays the activation sound, so call it on
  // a change and not every frame.
  void ActivarHUDDrs(bool b, std::string_view t);
  // Call it after an assist option changes: the options are read here and at the start, not in
  // each frame.
  void ActualizarHUDAsistencias();

  // Laps and sectors.

  Handle<GameLogic> script_gamelogic;
  Handle<Label> texto_vuelta, texto_tiempo_vuelta_actual, texto_mejor_tiempo_vuelta;
  // One box for each of the three sectors.
  std::array<Handle<Image>, 3> array_fondos_sectores;
  // Indexed by ColorSector, so the order of the colours must follow that enumeration.
  std::array<Color, 4> array_colores_sectores;

  void ActualizarHUDMejorTiempoVuelta(std::string_view tiempo_vuelta);
  /// All three boxes turn neutral 5 s after the last sector's colour is set.
  void EstablecerDatosSectores(int sector, int color);

  // Tyres and weather.

  Handle<Label> texto_porcentaje_desagaste;
  // imagen_tipo_neumatico_montado first shows the starting tyre, set in OnStart from the global
  // selection.
  Handle<Image> imagen_tipo_neumatico_montado, imagen_tiempo_actual, imagen_tiempo_previsto;
  Handle<Object> objeto_texto_aviso_estado_neumatico;
  Handle<Label> texto_aviso_estado_neumatico, porcentaje_pista_mojada, texto_tiempo_previsto;
  /// By PrevisionTiempo::Icono.
  std::array<TexturePtr, 4> array_texturas_tiempo_meteorologico;
  /// By TipoNeumatico.
  std::array<TexturePtr, 6> array_texturas_tipo_neumatico_montado;

  // Takes the TipoNeumatico cast to int, which must lie within
  // array_texturas_tipo_neumatico_montado.
  void EstablecerSpriteNeumaticoMontado(int indice_neumatico);
  void ActualizarInformacionEstadoNeumaticos(std::string_view mensaje, float modificador_agarre);
  void ActualizarInformacionEstadoPista(float porcentaje);
  void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo, float tiempo_actual_clima);

  // Messages.

  Handle<Object> mensaje_central;
  Handle<Label> texto_mensaje_central;
  Handle<Object> panel_penalizacion_carrera, panel_penalizacion_clasificacion;
  Handle<Label> mensaje_limites_pista;
  Handle<Object> panel_mensaje_pitstop_ia;
  Handle<Label> texto_nombre_piloto, texto_numero_paradas;
  Handle<Image> imagen_icono_piloto, imagen_icono_neumatico;
  Handle<Object> hud_radio, hud_texto_voces;
  Handle<Label> texto_voces;

  /// For `t` seconds of game time.
  void MostrarMensajeCentral(std::string_view texto, float t);
  void ActivarHUDFinalCarrera(int pos, bool abandono_player);
  void ActivarHUDFinalClasificacion(int pos);
  void MostrarMensajePenalizacionCarrera(std::string_view mensaje, bool activar_sonido);
  void MostrarMensajePenalizacionClasificacion();
  void DesactivarMensajePenalizacionClasificacion();
  /// Dropped while another such notice shows.
  void MostrarMensajePitstopIA(std::string_view nom_p, int num_p, TexturePtr icon_p, TexturePtr icon_n);
  void MostrarHudRadio(std::string_view texto);
  // Also called from OnCreate, so it has to work before OnStart and before the car is bound.
  void OcultarHudRadio();
  void MostrarHudComentarista(std::string_view texto);
  void OcultarHudComentarista();

  // The standings, a row for each position.

  template <class T>
  using Filas = std::array<Handle<T>, kNumeroPilotos>;

  Handle<CanvasGroup> panel_listado_tiempos;
  Handle<Image> boton_ocultar_panel_listado_tiempos;
  /// While the panel is shown, and while it is hidden.
  std::array<TexturePtr, 2> sprite_boton_ocultar_listado_oculto;
  // Switched off in qualifying.
  Handle<Object> boton_gap;
  Filas<Label> array_textos_listado_posiciones, array_textos_listado_nombres, array_textos_listado_tiempos;
  Filas<Image> array_fondos_listado_tiempos, array_neumaticos_listado, array_iconos_equipo_listado;
  Color color_listado_ia, color_listado_player, color_texto_listado_ia, color_texto_casilla_player;

  // Called on every frame in races and qualifying, so work added to it is paid for at frame rate.
  void EstablecerListadoDatos(TipoListado tipo);
  /// Between lap times and gaps.
  void CambiarModoListado();
  void BotonOcultarPanelListado();

  // The online duel.

  Handle<Object> mensaje_inicio_multijugador, mensaje_central_multijugador, boton_salida_cliente;
  Handle<Label> texto_mensaje_inicio_multijugador, texto_posicion_multijugador;
  Handle<Label> titulo_mensaje_central_multijugador, tiempos_mensaje_central_multijugador;
  Handle<Label> info_desconexion_mensaje_central_multijugador, nombres_jugadores, nombre_jugador_local;
  Handle<Image> icono_posicion_multijugador;
  std::array<TexturePtr, 2> sprites_posicion_multijugador;
  std::vector<Handle<Object>> huds_desactivar_final_carrera_multijugador;

  void MostarEsperandoJugadores(bool b);
  void MostrarInicioMultijugador(bool b, std::string_view texto);
  /// Here and below `posicion` is 1 or 2.
  void MostrarPosicionFinalMultijugador(std::string_view tiempos, std::string_view info_desconexion, int posicion);
  void EstablecerHUDPosicionMultijugador(int posicion);
  void ActivarBotonSalidaCliente(bool estado);
  void BotonSalidaCliente();

 private:
  /// What a driver's row showed at the last refresh in race order.
  struct CopiaPiloto {
    // Laps count from 1, the same value that GestionadorParrilla gives each driver at the start.
    int vuelta = 1;
    int posicion = 0;
    float gap = 0;
  };

  // Passed to corrutina_listado_ when it is built.
  static constexpr float kPeriodoListado = 5;  // s

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // False while there is no player's car. On success it fills the car's handles and the wheel
  // displays.
  bool VincularCoche();
  // Needs a bound car: it reads the control and rev scripts without testing them.
  void EstablecerIndicadoresNumericosHUD();
  void EstablecerVuelta();
  void IniciarHUDAsistencias();
  void ActualizarEstadoPitlane(bool estado);
  void EstablecerColorIconosAsistencias();

  bool HayCambiosEnListado() const;
  void EscribirFila(const Piloto& piloto, TipoListado tipo);
  void VerificarGAPsErroneos();

  // Found by object name in OnCreate, so the scene must contain "SonidoActivacionDRS".
  Handle<AudioSource> sonido_activacion_drs_;
  // Either may stay empty when the car's wheel lacks that display.
  Handle<WorldText> texto_velocimetro_volante_, texto_marcha_volante_;
  Handle<RPM> script_rpm_;
  // Doubles as the sign that the car is bound: while it is empty, OnFrame tries VincularCoche
  // again.
  Handle<ControlCochePlayer> script_control_coche_player_;
  Handle<Neumaticos> script_neumaticos_;

  // Read once in OnCreate, so a later change of the option does not alter the total on the screen.
  int numero_vueltas_seleccionadas_ = 0;
  // Zero is no real lap, which makes the first comparison in EstablecerVuelta differ.
  int vuelta_actual_ = 0;
  Corrutina corrutina_indicadores_;
  Corrutina corrutina_mensaje_pitstop_ia_;
  // True while the pit stop notice is up; OnFrame clears it as it hides the panel.
  bool mostrando_mensaje_pitstop_ia_ = false;
  bool estado_asistencia_direccion_ = false;
  bool estado_asistencia_frenado_ = false;
  // The last pit lane state seen. It starts false, so a car that begins in the pit lane triggers a
  // recolouring on its first bound frame.
  bool en_pitlane_ = false;

  bool modo_gap_ = false;
  Corrutina corrutina_listado_{kPeriodoListado};
  std::array<CopiaPiloto, kNumeroPilotos> copias_pilotos_;
  // Starts at zero for every driver.
  std::array<float, kNumeroPilotos> array_gap_comprobacion_{};
};

}  // namespace pelvanto
