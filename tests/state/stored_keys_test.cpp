// Players' saves depend on the exact text, type and default of every key.

#include "state/setup/configuracion.hpp"
#include "state/state_fixture.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

using StoredKeys = StateFixture;
using Globales = VariablesGlobales;
using Opciones = VariablesGlobalesOpciones;
using Coches = VariablesGlobalesCoches;
using Carrera = VariablesGlobalesEstadisticas;
using Torneos = VariablesGlobalesTorneos;
using enum TipoModoJuego;

// One row of the tables below: a key, the values expected for it and the calls that read and write
// it. Keeping the key as literal text apart from the accessors is what reveals a renamed key.
struct StoredInteger {
  const char* key;
  // The fallback is expected both on a new installation and in place of a damaged value. The
  // changed value has to differ from it, or the trip through the disk would prove nothing.
  int fallback, changed;
  // std::function takes the plain static functions as well as the lambdas that fix a car, driver
  // or race index.
  std::function<int()> get;
  std::function<void(int)> set;
  // A value that the getter has to reject. It need not be large: Estado_Mundial uses 0, because
  // its states here are 1 and 2. Rows without it skip the damage check.
  std::optional<int> too_large;
};

// Settings from the options class. Each row names its own key, so adding an option means adding a
// row with its default and, if its values come from a table, the first value to reject.
std::vector<StoredInteger> OptionKeys() {
  // The two difficulty rows pass a game mode, because the mode picks the key: Clasificacion uses
  // the championship's difficulty and Torneo the one stored for the quick race. For
  // NumeroVueltasCarrera the changed value of 10 is low enough to come back as it was set.
  return {
      {"Conduccion", 0, 1, Opciones::GetConduccionSeleccionada, Opciones::SetConduccionSeleccionada, 2},
      {"Penalizaciones", 0, 1, Opciones::GetOpcionPenalizaciones, Opciones::SetOpcionPenalizaciones},
      {"NumeroVueltasCarrera", 3, 10, Opciones::GetNumeroVueltasCarrera, Opciones::SetNumeroVueltasCarrera},
      {"HorarioCarrera", 2, 4, Opciones::GetHorarioCarrera, Opciones::SetHorarioCarrera, 5},
      {"ClimaCarrera", 0, 3, Opciones::GetClimaCarrera, Opciones::SetClimaCarrera, 4},
      {"ForzarLluviaInicio", 0, 1, Opciones::GetForzarLluviaInicio, Opciones::SetForzarLluviaInicio},
      {"TeamRadio", 1, 0, Opciones::GetTeamRadio, Opciones::SetTeamRadio},
      {"PosicionamientoCarrera", 0, 1, Opciones::GetTipoPosicionamientoCarrera,
       Opciones::SetTipoPosicionamientoCarrera},
      {"AgresividadIA", 0, 2, Opciones::GetAgresividadIASeleccionada, Opciones::SetAgresividadIASeleccionada, 3},
      {"ResistenciaCoche", 0, 2, Opciones::GetResistenciaCoche, Opciones::SetResistenciaCoche},
      {"Graficos", 2, 3, Opciones::GetGraficosSeleccionadoGuardado, Opciones::SetGraficosSeleccionadoGuardado, 4},
      {"FPS", 1, 0, Opciones::GetFPSSeleccionadoGuardado, Opciones::SetFPSSeleccionadoGuardado},
      {"EfectosSonido", 1, 0, Opciones::GetEstadoEfectosSonido, Opciones::SetEstadoEfectosSonido, 2},
      {"EfectosFOV", 0, 12, Opciones::GetEstadoEfectoFOV, Opciones::SetEstadoEfectoFOV},
      {"FOVDinamico", 0, 1, Opciones::GetFOVDinamico, Opciones::SetFOVDinamico},
      {"EfectoCockpit", 0, 1, Opciones::GetEfectoCockpit, Opciones::SetEfectoCockpit},
      {"AsistenciaFrenado", 1, 0, Opciones::GetAsistenciaFrenado, Opciones::SetAsistenciaFrenado},
      {"AsistenciaDireccion", 1, 0, Opciones::GetAsistenciaDireccion, Opciones::SetAsistenciaDireccion},
      {"Control", 0, 3, Opciones::GetControlSeleccionadoGuardado, Opciones::SetControlSeleccionadoGuardado, 4},
      {"SonidoMotorSeleccionado", 0, 2, Opciones::GetSonidoMotorGuardado, Opciones::SetSonidoMotorGuardado, 3},
      {"DificultadCampeonatoDelMundo", 0, 3, [] { return Opciones::GetDificultadSeleccionada(Clasificacion); },
       [](int v) { Opciones::SetDificultadSeleccionada(v, Clasificacion); }, 4},
      {"DificultadCarreraRapida", 0, 3, [] { return Opciones::GetDificultadSeleccionada(Torneo); },
       [](int v) { Opciones::SetDificultadSeleccionada(v, Torneo); }, 4},
  };
}

// Progress, purchases and statistics. Where a key contains an index, the lambda fixes the same
// index in the call, so PUNTUACION_PLAYER_21_CIRCUITO_19 goes with driver 21 and circuit 19. Some
// setters take no value, such as the one for a bought car; their lambdas ignore the argument, and
// the changed value is the 1 that the call has to store.
std::vector<StoredInteger> CareerKeys() {
  // RangoActualPiloto is set from points and not from a rank: 360 points lie past the threshold of
  // 200 and store rank 1. Entry 9 of model 10 belongs to team 4 and pair 1, since 4 * 2 + 1 = 9,
  // and the keys of both colour rows fall back to the number of their team. GetDatosCarreraTorneo
  // returns the circuit at index 0 and the position at index 1, which is why two rows read the
  // same call.
  return {
      {"CocheSeleccionado", 11, 0, Coches::GetCocheSeleccionado, Coches::SetCocheSeleccionado, 12},
      {"CocheComprado_4", 0, 1, [] { return Coches::GetCocheComprado(4); }, [](int) { Coches::SetCocheComprado(4); }},
      {"NivelMejora_3_Coche_11", 0, 10, [] { return Coches::GetNivelMejoraCoche(11, 3); },
       [](int v) { Coches::SetNivelMejoraCoche(11, 3, v); }, 11},
      {"SaldoCreditos", 50000, 7, Globales::GetCreditos, Globales::SetCreditos},
      {"Estado_Mundial", 2, 1, Globales::GetEstadoMundial, Globales::SetEstadoMundial, 0},
      {"CircuitoSiguienteMundial", 0, 19, Globales::GetCircuitoActual, Globales::SetCircuitoActual, 20},
      {"PUNTUACION_PLAYER_21_CIRCUITO_19", 0, 25, [] { return Globales::GetPuntuacionMundial(21, 19); },
       [](int v) { Globales::SetPuntuacionMundial(21, 19, v); }},
      {"MENSAJE_INFORMACION_JUEGO", 0, 1, [] { return Globales::GetMensajeInformacionMostrado(); },
       [](int) { Globales::SetMensajeInformacionMostrado(); }},
      {"MensajeAsistenciasMostrado", 0, 1, [] { return Globales::GetMensajeAsistenciasMostrado(); },
       [](int) { Globales::SetMensajeAsistenciasMostrado(); }},
      {"CampeonatosGanados", 0, 9, Carrera::GetCampeonatosGanados, Carrera::SetCampeonatosGanados},
      {"PuntosTotalesGlobales", 0, 9, Carrera::GetPuntosTotalesConseguidos, Carrera::SetPuntosTotalesConseguidos},
      {"Abandonos", 0, 9, Carrera::GetAbandonos, Carrera::SetAbandonos},
      {"CarrerasDisputadasCategoria_1", 0, 4, [] { return Carrera::GetCarrerasDisputadas(1); },
       [](int v) { Carrera::SetCarrerasDisputadas(1, v); }},
      {"PodiosConseguidos_2", 0, 4, [] { return Carrera::GetPodiosConseguidos(2); },
       [](int v) { Carrera::SetPodiosConseguidos(2, v); }},
      {"CarrerasGanadasCategoria_3", 0, 4, [] { return Carrera::GetCarrerasGanadas(3); },
       [](int v) { Carrera::SetCarrerasGanadas(3, v); }},
      {"CarrerasGanadasMismoCampeonato", 0, 4, [] { return Carrera::GetNumeroCarrerasGanadasMismoCampeonato(0); },
       [](int v) { Carrera::SetNumeroCarrerasGanadasMismoCampeonato(0, v); }},
      {"CarrerasGanadasMismoCampeonatoDificultadAvanzado", 0, 4,
       [] { return Carrera::GetNumeroCarrerasGanadasMismoCampeonato(1); },
       [](int v) { Carrera::SetNumeroCarrerasGanadasMismoCampeonato(1, v); }},
      {"CarrerasGanadasMismoCampeonatoDificultadProfesional", 0, 4,
       [] { return Carrera::GetNumeroCarrerasGanadasMismoCampeonato(2); },
       [](int v) { Carrera::SetNumeroCarrerasGanadasMismoCampeonato(2, v); }},
      {"CarrerasGanadasMismoCampeonatoDificultadExtrema", 0, 4,
       [] { return Carrera::GetNumeroCarrerasGanadasMismoCampeonato(3); },
       [](int v) { Carrera::SetNumeroCarrerasGanadasMismoCampeonato(3, v); }},
      {"Puntos", 0, 360, Carrera::GetPuntosJugador, Carrera::SetPuntosJugador},
      {"RangoActualPiloto", 0, 1, [] { return Carrera::GetRangoActualPiloto(); },
       [](int) { Carrera::SetRangoActualPiloto(360); }, 9},
      {"LogroDesbloqueadoNuevoSistema7", 0, 1, [] { return Carrera::GetLogrosDesbloqueados(7); },
       [](int) { Carrera::SetDesbloquearLogro(7); }},
      {"Estado_Torneo", 2, 1, Torneos::GetEstadoTorneo, Torneos::SetEstadoTorneo, 3},
      {"CarreraActualTorneo", 5, 4, Torneos::GetCarreraActualTorneo, Torneos::SetCarreraActualTorneo, 6},
      {"PosicionCarreraTorneo_1", 0, 21, [] { return Torneos::GetDatosCarreraTorneo(1)[1]; },
       [](int v) { Torneos::SetPosicionCarreraTorneo(1, v); }, 22},
      {"CircuitoCarreraTorneo_2", 0, 19, [] { return Torneos::GetDatosCarreraTorneo(2)[0]; },
       [](int v) { Torneos::SetDatosCarreraTorneo(2, v, 0); }, 20},
      {"PUNTUACION_TORNEO_PLAYER_7_CIRCUITO_4", 0, 18, [] { return Torneos::GetPuntuacionTorneo(7, 4); },
       [](int v) { Torneos::SetPuntuacionTorneo(7, 4, v); }},
      {"Rendimiento_Equipo_4", 6, 10, [] { return Globales::array_equipos[4].GetRendimientoEquipoGuardado(); },
       [](int v) { Globales::array_equipos[4].SetRendimientoEquipoGuardado(v); }, 11},
      {"IndiceColorCarroceriaCoche_10_Equipo_4_Pareja_1", 4, 10,
       [] { return Coches::array_coches_modelo[10][9].GetIndiceColorCarroceriaGuardado(); },
       [](int v) { Coches::array_coches_modelo[10][9].SetIndiceColorCarroceriaGuardado(v, 4); }, 11},
      {"IndiceColorHaloCoche_3_Equipo_2", 2, 7,
       [] { return Coches::array_coches_modelo[3][2].GetIndiceColorHaloGuardado(); },
       [](int v) { Coches::array_coches_modelo[3][2].SetIndiceColorHaloGuardado(v, 2); }, 11},
  };
}

// The set-up values stored as integers. The number at the end of each key is the car, so each car
// keeps a set-up of its own; the height and wing values are floats and have a test of their own
// below.
std::vector<StoredInteger> SetUpKeys() {
  // These setters take the value first and the car second, the other way round from
  // SetNivelMejoraCoche. Both are integers, so swapped arguments would still compile, and the
  // check by key is what notices them. The two stiffness rows name no value to reject.
  return {
      {"AjustesMotorCoche10", 1, 2, [] { return Configuracion::GetAjustesMotorGuardado(10); },
       [](int v) { Configuracion::SetAjustesMotorGuardado(v, 10); }, 3},
      {"AjustesTransmisionCoche10", 1, 2, [] { return Configuracion::GetAjustesTransmisionGuardado(10); },
       [](int v) { Configuracion::SetAjustesTransmisionGuardado(v, 10); }, 3},
      {"AjustesSuspensionCoche10", 1, 2, [] { return Configuracion::GetAjustesSuspensionGuardado(10); },
       [](int v) { Configuracion::SetAjustesSuspensionGuardado(v, 10); }, 3},
      {"AjustesAerodinamicaCoche10", 1, 2, [] { return Configuracion::GetAjustesAerodinamicaGuardado(10); },
       [](int v) { Configuracion::SetAjustesAerodinamicaGuardado(v, 10); }, 3},
      {"AjustesFrenosCoche10", 1, 2, [] { return Configuracion::GetAjustesFrenosGuardado(10); },
       [](int v) { Configuracion::SetAjustesFrenosGuardado(v, 10); }, 3},
      {"AjustesMotorSimulacionCoche10", 1, 2, [] { return Configuracion::GetAjustesMotorSimulacionGuardado(10); },
       [](int v) { Configuracion::SetAjustesMotorSimulacionGuardado(v, 10); }, 3},
      {"AjustesRelacionMarchasCoche10", 1, 2, [] { return Configuracion::GetAjustesRelacionMarchasGuardado(10); },
       [](int v) { Configuracion::SetAjustesRelacionMarchasGuardado(v, 10); }, 3},
      {"AjustesFrenosSimulacionCoche10", 1, 2, [] { return Configuracion::GetAjustesFrenosSimulacionGuardado(10); },
       [](int v) { Configuracion::SetAjustesFrenosSimulacionGuardado(v, 10); }, 3},
      {"AjustesFrenoMotorCoche10", 100, 150, [] { return Configuracion::GetAjustesFrenoMotorGuardado(10); },
       [](int v) { Configuracion::SetAjustesFrenoMotorGuardado(v, 10); }, 200},
      {"AjustesDurezaSuspensionDelanteraCoche10", 70000, 60000,
       [] { return Configuracion::GetAjustesDurezaSuspensionDelanteraGuardado(10); },
       [](int v) { Configuracion::SetAjustesDurezaSuspensionDelanteraGuardado(v, 10); }},
      {"AjustesDurezaSuspensionTraseraCoche10", 70000, 80000,
       [] { return Configuracion::GetAjustesDurezaSuspensionTraseraGuardado(10); },
       [](int v) { Configuracion::SetAjustesDurezaSuspensionTraseraGuardado(v, 10); }},
  };
}

TEST_F(StoredKeys, IntegersKeepTheirNamesSurviveTheDiskAndFallBackOutsideTheirTables) {
  std::vector<StoredInteger> keys = OptionKeys();
  // Puts all the rows into one list, so that they share a store and two settings that wrote the
  // same key would collide.
  for (const auto& more : {CareerKeys(), SetUpKeys()}) keys.insert(keys.end(), more.begin(), more.end());

  // Each row is read before its own change but after the changes of the rows above it. A setter
  // that also touched the key of a later row would therefore spoil that row's default here.
  for (const auto& stored : keys) {
    EXPECT_EQ(stored.get(), stored.fallback) << stored.key;
    stored.set(stored.changed);
  }
  ASSERT_TRUE(Preferences::Save());
  Preferences::Close();
  // Unlike Restart, this does not run the initialisation again, so the values below have to come
  // from the reopened store.
  Preferences::Open(folder.path());

  for (const auto& stored : keys) {
    // Reads by the literal key, which ties the setter to that name. No row uses -99 as its changed
    // value, so a key that was never written cannot pass.
    EXPECT_EQ(Preferences::GetInt(stored.key, -99), stored.changed) << stored.key;
    EXPECT_EQ(stored.get(), stored.changed) << stored.key;
    if (!stored.too_large) continue;
    // Tries a value from each side of the range. For Conduccion, both 2 and -2 have to read as the
    // fallback 0 and not reach the code that uses the setting.
    for (const int damaged : {*stored.too_large, -2}) {
      Preferences::SetInt(stored.key, damaged);
      // Only the getter guards against a damaged value, since SetInt on the line above writes past
      // the setter.
      EXPECT_EQ(stored.get(), stored.fallback) << stored.key << " = " << damaged;
    }
  }
}

TEST_F(StoredKeys, TheSelectedCarsSetUpIsInForceAfterARestart) {
  // The float settings, each with the static variable that holds the value in force. Plain
  // function pointers are enough here, because all the getters take a car and all the setters take
  // a value and a car.
  const struct {
    const char* key;
    float fallback, changed;
    float (*get)(int);
    void (*set)(float, int);
    float* in_force;
  } keys[] = {
      {"AjustesAlturaSuspensionDelanteraCoche11", 0.05f, 0.03f,
       Configuracion::GetAjustesAlturaSuspensionDelanteraGuardado,
       Configuracion::SetAjustesAlturaSuspensionDelanteraGuardado, &Configuracion::altura_suspension_delantera},
      {"AjustesAlturaSuspensionTraseraCoche11", 0.05f, 0.06f, Configuracion::GetAjustesAlturaSuspensionTraseraGuardado,
       Configuracion::SetAjustesAlturaSuspensionTraseraGuardado, &Configuracion::altura_suspension_trasera},
      {"AjustesAleronDelanteroCoche11", 0.98f, 0.99f, Configuracion::GetAjustesAleronDelanteroGuardado,
       Configuracion::SetAjustesAleronDelanteroGuardado, &Configuracion::valor_ajuste_aleron_delantero},
      {"AjustesAleronTraseroCoche11", 0.96f, 0.88f, Configuracion::GetAjustesAleronTraseroGuardado,
       Configuracion::SetAjustesAleronTraseroGuardado, &Configuracion::valor_ajuste_aleron_trasero},
  };
  for (const auto& stored : keys) {
    // Car 11 is selected on a new installation, so the values in force have to be its defaults
    // before anything is stored.
    EXPECT_EQ(*stored.in_force, stored.fallback) << stored.key;
    stored.set(stored.changed, 11);
  }
  // The stiffness values are integers and do not fit the table of floats, so they are set and
  // checked by hand.
  Configuracion::SetAjustesDurezaSuspensionDelanteraGuardado(60000, 11);
  Configuracion::SetAjustesDurezaSuspensionTraseraGuardado(80000, 11);
  // Runs the initialisation again, which has to bring the stored set-up of the selected car into
  // force.
  Restart();

  EXPECT_EQ(Configuracion::dureza_suspension_delantera, 60000);
  EXPECT_EQ(Configuracion::dureza_suspension_trasera, 80000);
  for (const auto& stored : keys) {
    // Exact equality is intended: a float has to come back from the disk unchanged and not merely
    // close.
    EXPECT_EQ(Preferences::GetFloat(stored.key), stored.changed) << stored.key;
    EXPECT_EQ(*stored.in_force, stored.changed) << stored.key;
    // NaN compares false with both ends of a range, so a test for too small or too large would let
    // it through. The getter has to return the fallback for it as well.
    Preferences::SetFloat(stored.key, NAN);
    EXPECT_EQ(stored.get(11), stored.fallback) << stored.key;
  }
}

TEST_F(StoredKeys, NamesCodesAndSensitivitySurviveARestart) {
  // The default names count from 1, so the team at index 4 carries the number 5.
  EXPECT_EQ(Globales::array_equipos[4].nombre_equipo, "Pelvanto Team 5");
  EXPECT_EQ(Opciones::GetSensibilidadControlesGuardado(), 2.0f);
  // The first letter takes two bytes in UTF-8. The short name has to be cut and put into capitals
  // by character: three bytes would give only two letters, while ÑAN needs three.
  Globales::array_pilotos[21].SetNombrePiloto("ñandú");
  Globales::array_equipos[4].SetNombreEquipo("Rayo");
  Globales::SetCodigoGuardadoDatos("ABC");
  Globales::SetUserId("42");
  // The 1 asked for here is found as 1.5 in the store, so the sensitivity is adjusted and not kept
  // as given.
  Opciones::SetSensibilidadControlesGuardado(1);
  Restart();

  EXPECT_EQ(Preferences::GetString("Nombre_Piloto_21"), "ñandú");
  EXPECT_EQ(Preferences::GetString("Nombre_Equipo_4"), "Rayo");
  EXPECT_EQ(Preferences::GetString("CodigoGuardadoDatos"), "ABC");
  EXPECT_EQ(Preferences::GetString("user_id"), "42");
  EXPECT_EQ(Preferences::GetFloat("SensibilidadControles"), 1.5f);
  // The test sets only the full name, so the short one has to be derived from it.
  EXPECT_EQ(Globales::array_pilotos[21].nombre_piloto_adbreviado, "ÑAN");
  EXPECT_EQ(Globales::array_equipos[4].nombre_equipo, "Rayo");
}

TEST_F(StoredKeys, TheFirstReadFixesTheLanguage) {
  for (const auto& [locale, language] : {std::pair{"ja_JP", 1}, {"id_ID", 3}, {"es_MX", 0}, {"de_AT", 6}}) {
    // Without this, the language stored by the first read would be returned for all the locales
    // that follow.
    Preferences::Delete("Idioma");
    setenv("LANGUAGE", locale, 1);
    EXPECT_EQ(Opciones::GetIdiomaSeleccionadoGuardado(), language) << locale;
  }
  // The key is not deleted this time, so the 6 stored for de_AT wins over the new locale.
  setenv("LANGUAGE", "fr_FR", 1);
  EXPECT_EQ(Opciones::GetIdiomaSeleccionadoGuardado(), 6);
  Preferences::SetInt("Idioma", 7);
  // A stored 7 is not accepted as a language. The result is neither that 7 nor the earlier 6 but
  // 4, while the device is set to fr_FR.
  EXPECT_EQ(Opciones::GetIdiomaSeleccionadoGuardado(), 4);
}

TEST_F(StoredKeys, ADuelFollowsItsSessionAndLeavesTheStoreAlone) {
  // Stored before the mode changes, so that there is a saved distance which the duel must neither
  // use nor overwrite.
  Opciones::SetNumeroVueltasCarrera(40);
  // Counted after the last ordinary write, so any increase has to come from the duel.
  const std::size_t stored = Preferences::Keys().size();
  Globales::modo_juego = Multijugador;
  Opciones::SetConduccionSeleccionada(1);
  Opciones::SetOpcionPenalizaciones(1);
  Coches::SetCocheSeleccionado(3);
  // The setters still take effect during a duel; their values are kept for the session and not in
  // the preferences.
  EXPECT_EQ(Opciones::GetConduccionSeleccionada(), 1);
  EXPECT_EQ(Opciones::GetOpcionPenalizaciones(), 1);
  EXPECT_EQ(Coches::GetCocheSeleccionado(), 3);
  // The distance of a duel is 2 laps, whatever is stored.
  EXPECT_EQ(Opciones::GetNumeroVueltasCarrera(), 2);
  Coches::SetCocheSeleccionado(200);
  // 200 is no valid model, so the session falls back to the default car 11 and not to the 3 chosen
  // before.
  EXPECT_EQ(Coches::GetCocheSeleccionado(), 11);
  EXPECT_EQ(Preferences::Keys().size(), stored);

  Globales::modo_juego = CarreraRapida;
  // The stored 40 is capped at 20 laps on an ordinary circuit, and the cap applies to the read
  // only.
  EXPECT_EQ(Opciones::GetNumeroVueltasCarrera(), 20);
  Globales::es_circuito_nascar = true;
  // An oval allows the full distance. Reading 40 again also shows that neither the duel nor the
  // cap changed the stored value.
  EXPECT_EQ(Opciones::GetNumeroVueltasCarrera(), 40);
}

}  // namespace
}  // namespace pelvanto
