/*
 * Gives each scene name one constant, so that the code that loads a scene and the code that asks
 * which one is showing use the same text.
 */
#pragma once

/// The names of the scenes outside the circuits.
namespace pelvanto::escenas {

// These are character arrays: compare them through a string_view, as two arrays compared with ==
// would compare addresses, not text.
inline constexpr char kMenuPrincipal[] = "MENU_PRINCIPAL";
inline constexpr char kTipoCircuitos[] = "MENU_SELECCION_TIPO_CIRCUITOS";
inline constexpr char kCircuitos[] = "MENU_SELECCION_CIRCUITOS";
// The prefixes follow no single rule, MENU_ for some and ESCENA_ for others, so a name can't be
// worked out from its constant.
inline constexpr char kMenuCarrera[] = "ESCENA_MENU_OPCIONES_CARRERA";
inline constexpr char kPrecarga[] = "ESCENA_PRECARGA";
inline constexpr char kPodium[] = "ESCENA_PODIUM";
inline constexpr char kIntermedia[] = "ESCENA_INTERMEDIA_INTERSTICIAL";
inline constexpr char kResumen[] = "ESCENA_RESUMEN_CARRERA";
inline constexpr char kTorneo[] = "ESCENA_TORNEO";
inline constexpr char kOpciones[] = "ESCENA_OPCIONES";
inline constexpr char kClasificacion[] = "ESCENA_LISTADO_CLASIFICACION";
inline constexpr char kConstructores[] = "ESCENA_LISTADO_CONSTRUCTORES";
inline constexpr char kEstadisticas[] = "ESCENA_ESTADISTICAS_JUGADOR";
inline constexpr char kTrofeos[] = "ESCENA_TROFEOS";
inline constexpr char kLogros[] = "ESCENA_LOGROS";
inline constexpr char kGaraje[] = "ESCENA_CONFIGURACION_MONOPLAZA";
inline constexpr char kEquipos[] = "ESCENA_EQUIPOS";
inline constexpr char kMultijugador[] = "MENU_MULTIJUGADOR";
inline constexpr char kGuardadoNube[] = "ESCENA_GUARDADO_NUBE";
inline constexpr char kRecordsOnline[] = "ESCENA_LISTADO_RECORDS_ONLINE";

}  // namespace pelvanto::escenas
