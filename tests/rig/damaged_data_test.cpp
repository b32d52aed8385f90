#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>

#include "platform/storage/preference_file.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/clave_guardada.hpp"
#include "support/race_shortcut.hpp"

namespace pelvanto {
namespace {

namespace fs = std::filesystem;
using namespace escenas;

// clang-format off
/// Each {} is an index.
constexpr const char* kStoredKeys[] = {
    "Estado_Mundial", "CircuitoSiguienteMundial", "PUNTUACION_PLAYER_{}_CIRCUITO_{}", "SaldoCreditos",
    "RecompensaTemporadaPendiente", "MENSAJE_INFORMACION_JUEGO", "MensajeAsistenciasMostrado", "CodigoGuardadoDatos",
    "user_id", "Estado_Torneo", "CarreraActualTorneo", "CircuitoCarreraTorneo_{}", "PosicionCarreraTorneo_{}",
    "PUNTUACION_TORNEO_PLAYER_{}_CIRCUITO_{}",
    "Puntos", "RangoActualPiloto", "LogroDesbloqueadoNuevoSistema{}", "CarrerasDisputadasCategoria_{}",
    "PodiosConseguidos_{}", "CarrerasGanadasCategoria_{}", "CampeonatosGanados", "PuntosTotalesGlobales", "Abandonos",
    "CarrerasGanadasMismoCampeonato", "Nombre_Piloto_{}", "Nombre_Equipo_{}", "Rendimiento_Equipo_{}",
    "CocheSeleccionado", "CocheComprado_{}", "NivelMejora_{}_Coche_{}", "IndiceColorHaloCoche_{}_Equipo_{}",
    "IndiceColorCarroceriaCoche_{}_Equipo_{}_Pareja_0",
    "Conduccion", "Penalizaciones", "NumeroVueltasCarrera", "DificultadCampeonatoDelMundo", "DificultadCarreraRapida",
    "Idioma", "EfectosSonido", "SensibilidadControles", "HorarioCarrera", "ForzarLluviaInicio",
    "TeamRadio", "PosicionamientoCarrera", "AgresividadIA", "ResistenciaCoche", "Graficos", "FPS", "EfectosFOV",
    "FOVDinamico", "EfectoCockpit", "AsistenciaFrenado", "AsistenciaDireccion", "Control", "SonidoMotorSeleccionado",
    "AjustesMotorCoche{}", "AjustesTransmisionCoche{}", "AjustesSuspensionCoche{}", "AjustesAerodinamicaCoche{}",
    "AjustesFrenosCoche{}", "AjustesMotorSimulacionCoche{}", "AjustesFrenoMotorCoche{}",
    "AjustesRelacionMarchasCoche{}", "AjustesAlturaSuspensionDelanteraCoche{}", "AjustesAlturaSuspensionTraseraCoche{}",
    "AjustesDurezaSuspensionDelanteraCoche{}", "AjustesDurezaSuspensionTraseraCoche{}", "AjustesAleronDelanteroCoche{}",
    "AjustesAleronTraseroCoche{}", "AjustesFrenosSimulacionCoche{}", "ClasificacionRonda",
    "ClasificacionVuelta_{}_{}", "ClasificacionMejorVuelta_{}", "ClasificacionPosicion_{}"};
// clang-format on

PreferenceMap EveryKeyAs(const PreferenceValue& value) {
  PreferenceMap values;
  for (const char* pattern : kStoredKeys) {
    for (int first = 0; first < kNumeroLogros; ++first) {
      for (int second = 0; second < kNumeroPilotos; ++second)
        values[std::string(NombreClave(pattern, first, second))] = value;
    }
  }
  return values;
}

void LookRoundTheMenus(rig::Session& session) {
  for (const auto& [button, scene] : {std::pair{"BotonOpciones", kOpciones},
                                      {"BotonListadoClasificacion", kClasificacion},
                                      {"BotonListadoConstructores", kConstructores},
                                      {"BotonEstadisticasJugador", kEstadisticas},
                                      {"BotonLogros", kLogros},
                                      {"BotonGuardadoNube", kGuardadoNube},
                                      {"BotonTorneo", kTorneo}}) {
    rig::PressFor(session, button, scene);
    rig::PressFor(session, "BotonAtras", kMenuPrincipal);
  }
}

/// From a start, through the menus and the first stretch of a round, to its summary and back.
void ExpectItPlays(rig::Session& session) {
  constexpr float kStretch = 500;  // m
  constexpr int kMostFrames = 60 * 90;
  rig::ReachMainMenu(session);
  LookRoundTheMenus(session);
  rig::PressFor(session, "BotonContinuarCampeonatoDelMundo", kMenuCarrera);
  ASSERT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::CampeonatoDelMundo);
  rig::Press(session, "BotonContinuar");
  const CircuitLayout layout = rig::AwaitCircuit(session);
  {
    const Vec3 grid = Referencias::player->position();
    const auto across_country = [&] { return glm::distance(OnMap(grid), OnMap(Referencias::player->position())); };
    rig::Autopilot autopilot(session, layout);
    for (int frame = 0; frame < kMostFrames && across_country() < kStretch; ++frame) {
      ASSERT_FALSE(Referencias::script_gamelogic->final_carrera);
      autopilot.Drive();
    }
    ASSERT_NEAR(across_country(), kStretch, 5);
  }
  SkipToTheFlag(session, 0);
  rig::PressFor(session, "BotonContinuarResumen", kMenuPrincipal);
  EXPECT_EQ(VariablesGlobales::GetCircuitoActual(), 1);
}

class SlowDamagedValuesTest : public testing::TestWithParam<PreferenceValue> {};

TEST_P(SlowDamagedValuesTest, TheGameStartsAndPlays) {
  // The second time, the values that decide whether others are read at all are sound.
  const PreferenceMap kGates{{"Conduccion", kConduccionSimulacion},
                             {"CocheSeleccionado", 9},
                             {"Estado_Mundial", kEstadoEnCurso},
                             {"Estado_Torneo", kEstadoEnCurso}};
  for (PreferenceMap values : {PreferenceMap(), kGates}) {
    SCOPED_TRACE(values.empty() ? "all damaged" : "gates sound");
    const TemporaryFolder folder;
    values.merge(EveryKeyAs(GetParam()));
    ASSERT_TRUE(PreferenceFile(folder.path()).Store(values));
    rig::Session session({.weather = 2, .data_dir = folder.path()});
    ExpectItPlays(session);
    EXPECT_THAT(session.log_errors(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, SlowDamagedValuesTest,
                         testing::Values<PreferenceValue>(std::numeric_limits<int>::max(),
                                                          std::numeric_limits<int>::min(), -1, 0, kInfinity, -3e38f,
                                                          0.0f, std::string(), "<b>{}\xFF\n" + std::string(1000, 'W')));

class SlowUnwritableFolderTest : public testing::Test {
 protected:
  static constexpr int kBalance = 123'456;

  SlowUnwritableFolderTest() { PreferenceFile(folder.path()).Store({{"SaldoCreditos", kBalance}}); }

  /// It says why it cannot save, and the earlier save stands.
  void ExpectItPlaysWithoutSaving(const fs::path& data) {
    {
      rig::Session session({.data_dir = data});
      ExpectItPlays(session);
      EXPECT_THAT(session.log_errors(), testing::Not(testing::IsEmpty()));
      EXPECT_THAT(session.log_errors(), testing::Each(testing::StartsWith("Cannot ")));
    }
    EXPECT_EQ(PreferenceFile(folder.path()).Load(), (PreferenceMap{{"SaldoCreditos", kBalance}}));
  }

  TemporaryFolder folder;
};

TEST_F(SlowUnwritableFolderTest, Full) {
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  const rlimit disk_full{100, normal.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &disk_full);
  ExpectItPlaysWithoutSaving(folder.path());
  setrlimit(RLIMIT_FSIZE, &normal);
}

TEST_F(SlowUnwritableFolderTest, ReadOnly) {
  // Root, too, must be held to the folder's permissions.
  __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct powers[2]{};
  ASSERT_EQ(syscall(SYS_capget, &self, powers), 0);
  powers[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  ASSERT_EQ(syscall(SYS_capset, &self, powers), 0);

  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
  ExpectItPlaysWithoutSaving(folder.path());
  fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(SlowUnwritableFolderTest, AFileIsInItsPlace) { ExpectItPlaysWithoutSaving(folder.path() / "preferences.db"); }

}  // namespace
}  // namespace pelvanto
