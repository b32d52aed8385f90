#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "state/cache_textos.hpp"
#include "state/constantes.hpp"
#include "state/enumeraciones.hpp"
#include "state/records/equipo.hpp"
#include "state/records/piloto.hpp"

namespace pelvanto {

class Object;

/// What the whole game shares from one scene to the next: the mode, the roster, the weather, the season and the
/// balance. Fields last as long as the process; Get and Set go to the preferences store, and neither saves it.
class VariablesGlobales {
 public:
  // The edition and the menus.

  /// The personal-computer edition: keyboard controls in place of touch.
  static inline bool google_pc = false;
  static inline bool venimos_de_configuracion_monoplaza = false;
  static inline bool venimos_de_menu_principal = false;
  static inline Quat rotacion_camara_menus{1, 0, 0, 0};
  static inline Vec3 posicion_camara_menus{0, 1, 0};

  // Ready-made texts.

  static CacheTextos<450> array_enteros_string;
  static CacheTextos<18000> array_rpm_string;
  static CacheTextos<101> array_porcentajes;
  static CacheTextos<6000> array_gaps_cache;
  /// "+0.00" to "+59.99".
  static const std::string& ObtenerGapFormateado(float gap);

  // The session.

  static inline TipoModoJuego modo_juego = TipoModoJuego::CampeonatoDelMundo;
  static inline TipoCircuito tipo_circuito = TipoCircuito::circuito_carreras;
  static inline int indice_circuito_entrenamiento = 0;
  static inline int indice_circuito_carrera_rapida = 0;
  /// The chosen circuit is an oval.
  static inline bool es_circuito_nascar = false;
  static inline bool impacto_mortal = false;
  /// This round's qualifying is done.
  static inline bool clasificacion_efectuada = false;
  /// Seconds; kSinTiempo until a lap is set.
  static inline float tiempo_vuelta_rapida = 0;
  /// When the leader passed each checkpoint, on the race clock.
  static inline std::vector<float> lista_tiempos_posicionadores_lider;
  static inline std::array<int, 3> array_indice_pilotos_ganadores{0, 1, 2};

  static constexpr int numero_vueltas_clasificacion = kVueltasClasificacion;
  static constexpr std::array array_vueltas_carrera{3, 5, 10, 20, 40};
  /// Points by 0-based finishing position.
  static constexpr std::array<int, kNumeroPilotos> array_puntuaciones_asignables{25, 18, 15, 12, 10, 8, 6, 4, 2, 1};

  static bool EsMultijugador() { return modo_juego == TipoModoJuego::Multijugador; }
  /// The circuit of the current mode; always 0 in an online duel.
  static int ObtenerIndiceCircuito();
  /// Clears every driver's race counters and marks the round's qualifying as done.
  static void LimpiarDatosClasificacion();

  // The weather.

  static inline Clima clima = Clima::despejado;
  static inline bool lloviendo = false;
  static inline bool lluvia_intensa = false;
  /// Seconds left of the current dry or wet spell.
  static inline float tiempo_actual_clima = 0;
  /// 0..100.
  static inline float porcentaje_pista_mojada = 0;
  static inline bool pista_seca = false;
  /// Degrees Celsius.
  static inline int temperatura_pista = 0;
  /// 1 midday, 2 afternoon, 3 evening, 4 night.
  static inline int hora_dia = 0;

  /// Draws the length of the next spell, in seconds.
  static int ObtenerDuracionClima(int vueltas, Random& random = Random::Rules());

  // What the two players of an online duel agreed.

  static inline int conduccion_seleccionada_multijugador = 0;
  static inline int penalizaciones_seleccionadas_multijugador = 0;
  static inline std::string nombre_rival_multijugador;

  // The roster; empty until start-up. Driver 0 is the player, and team t has drivers 2t and 2t + 1.

  static inline std::vector<Piloto> array_pilotos;
  static inline std::vector<Equipo> array_equipos;
  /// Entry k is the tag of driver k + 1.
  static const std::array<std::string, kNumeroPilotos - 1> array_tags_ia;
  static const std::array<std::string, kNumeroPilotos> array_nombres_pilotos_predeterminados;
  static constexpr char nombre_equipo_predeterminado[] = "Pelvanto Team";

  /// Null for an unknown tag; the last of several.
  static Piloto* GetPilotoSegunTag(std::string_view tag);
  static bool ComprobarTagIA(const Object& objeto);
  static int GetIndiceRealPiloto(int lugar, int equipo) { return equipo * 2 + (lugar != 0); }

  // The circuits.

  static const std::array<std::string, kNumeroCircuitos> array_nombres_texto_circuitos;
  static const std::array<std::string, kNumeroCircuitos> array_nombres_escenas_circuitos;
  /// Reference laps in seconds, from which qualifying times are generated.
  static constexpr std::array<float, kRondasCampeonato> array_tiempos_clasificacion_ia_predeterminados{
      61.6f, 75, 73, 78, 67, 70.5f, 60.5f, 76.5f, 76.3f, 69, 77.5f, 87.4f, 62, 80, 66, 80.7f, 63.5f, 84, 60.4f, 74};

  /// A circuit beyond the calendar takes the nearest calendar circuit's lap.
  static float GetTiempoClasificacionCircuito(int ronda) {
    return array_tiempos_clasificacion_ia_predeterminados[std::clamp(ronda, 0, kRondasCampeonato - 1)];
  }

  // Practice laps.

  /// Lap, seconds, tyre, then the engine, gearbox, suspension and aerodynamics presets; -1 where empty.
  using FilaEntrenamiento = std::array<float, 7>;
  /// Row r holds lap r.
  static std::array<FilaEntrenamiento, 12> matriz_datos_entrenamiento;

  /// Laps beyond the table are dropped.
  static void GuardarDatosVueltaEntrenamiento(int vuelta, float tiempo, TipoNeumatico neumatico, int motor,
                                              int transmision, int suspension, int aerodinamica);
  static void LimpiarDatosEntrenamiento();

  // The championship.

  static inline bool campeonato_ganado = false;

  /// The next round, which is also its circuit.
  static int GetCircuitoActual();
  static void SetCircuitoActual(int indice_circuito);
  /// kEstadoEnCurso or kEstadoSinEmpezar.
  static int GetEstadoMundial();
  static void SetEstadoMundial(int estado);
  static int GetPuntuacionMundial(int piloto, int ronda);
  static void SetPuntuacionMundial(int piloto, int ronda, int puntos);
  static void ReiniciarCampeonato();

  static int ObtenerPuntosPiloto(int piloto);
  static int ObtenerPuntosEquipo(int equipo);
  static int ObtenerPuntosJugador() { return ObtenerPuntosPiloto(0); }
  static int ObtenerPuntosConstructoresJugador() { return ObtenerPuntosEquipo(0); }
  /// From 1; a tie goes to the player.
  static int ObtenerPosicionJugador();
  static int ObtenerPosicionConstructoresJugador();

  // Credits, online identity and one-time notices.

  static int GetCreditos();
  static void SetCreditos(int valor);
  /// Pays in or, when negative, out. The balance saturates; the new one is returned.
  static int SumarCreditos(std::int64_t cantidad);

  static std::string GetCodigoGuardadoDatos();
  static void SetCodigoGuardadoDatos(std::string_view codigo);
  static std::string GetUserId();
  static void SetUserId(std::string_view id);

  static bool GetMensajeInformacionMostrado();
  static void SetMensajeInformacionMostrado();
  static bool GetMensajeAsistenciasMostrado();
  static void SetMensajeAsistenciasMostrado();
};

/// Driver 0 of the roster.
inline Piloto& Jugador() { return VariablesGlobales::array_pilotos.at(0); }

}  // namespace pelvanto
