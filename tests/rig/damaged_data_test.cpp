/*
 * Starts the whole game on damaged settings, damaged pictures or a folder that cannot be written,
 * and expects a round to be playable all the same. Each test prepares a temporary data folder,
 * opens a session on it and hands that to ExpectItPlays, which goes through the menus, drives a
 * stretch, skips to the flag and returns. The session's error log is judged afterwards: empty for
 * damaged data, filled with refusals to save for an unwritable folder. Checks of the stored file
 * wait until the session is gone.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>

#include "platform/render/png.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/preference_file.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/clave_guardada.hpp"
#include "state/images/variables_globales_texturas_cargadas.hpp"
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
    "CarrerasGanadasMismoCampeonato", "CarrerasGanadasMismoCampeonatoDificultadAvanzado",
    "CarrerasGanadasMismoCampeonatoDificultadProfesional", "CarrerasGanadasMismoCampeonatoDificultadExtrema",
    "Nombre_Piloto_{}", "Nombre_Equipo_{}", "Rendimiento_Equipo_{}",
    "CocheSeleccionado", "CocheComprado_{}", "NivelMejora_{}_Coche_{}", "IndiceColorHaloCoche_{}_Equipo_{}",
    "IndiceColorCarroceriaCoche_{}_Equipo_{}_Pareja_0", "IndiceColorCarroceriaCoche_{}_Equipo_{}_Pareja_1",
    "Conduccion", "Penalizaciones", "NumeroVueltasCarrera", "DificultadCampeonatoDelMundo", "DificultadCarreraRapida",
    "Idioma", "EfectosSonido", "SensibilidadControles", "HorarioCarrera", "ClimaCarrera", "ForzarLluviaInicio",
    "TeamRadio", "PosicionamientoCarrera", "AgresividadIA", "ResistenciaCoche", "Graficos", "FPS", "EfectosFOV",
    "FOVDinamico", "EfectoCockpit", "AsistenciaFrenado", "AsistenciaDireccion", "Control", "SonidoMotorSeleccionado",
    "AjustesMotorCoche{}", "AjustesTransmisionCoche{}", "AjustesSuspensionCoche{}", "AjustesAerodinamicaCoche{}",
    "AjustesFrenosCoche{}", "AjustesMotorSimulacionCoche{}", "AjustesFrenoMotorCoche{}",
    "AjustesRelacionMarchasCoche{}", "AjustesAlturaSuspensionDelanteraCoche{}", "AjustesAlturaSuspensionTraseraCoche{}",
    "AjustesDurezaSuspensionDelanteraCoche{}", "AjustesDurezaSuspensionTraseraCoche{}", "AjustesAleronDelanteroCoche{}",
    "AjustesAleronTraseroCoche{}", "AjustesFrenosSimulacionCoche{}", "ClasificacionRonda",
    "ClasificacionVuelta_{}_{}", "ClasificacionMejorVuelta_{}", "ClasificacionPosicion_{}",
    "AdConsent"};
// clang-format on

PreferenceMap EveryKeyAs(const PreferenceValue& value) {
  // The same two ranges serve all patterns, so the result holds more keys than the game uses. A
  // pattern with fewer than two {} gives the same key repeatedly, and the map keeps one.
  PreferenceMap values;
  for (const char* pattern : kStoredKeys) {
    for (int first = 0; first < kNumeroLogros; ++first) {
      for (int second = 0; second < kNumeroPilotos; ++second)
        values[std::string(NombreClave(pattern, first, second))] = value;
    }
  }
  return values;
}

/// A key that the game stores and the list lacks would go untested.
void ExpectOnlyListedKeys(const fs::path& folder) {
  // The value does not matter here, as only the keys are compared.
  const PreferenceMap listed = EveryKeyAs(0);
  for (const auto& [key, value] : PreferenceFile(folder).Load()) EXPECT_TRUE(listed.contains(key)) << key;
}

void LookRoundTheMenus(rig::Session& session) {
  for (const auto& [button, scene] : {std::pair{"BotonOpciones", kOpciones},
                                      {"BotonListadoClasificacion", kClasificacion},
                                      {"BotonListadoConstructores", kConstructores},
                                      {"BotonEstadisticasJugador", kEstadisticas},
                                      {"BotonLogros", kLogros},
                                      {"BotonGuardadoNube", kGuardadoNube},
                                      {"BotonTorneo", kTorneo}}) {
    // Each screen is left again at once, because the next button is on the main menu.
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
  // A failed ASSERT leaves this function alone. The caller goes on, so its own checks of the log
  // still run.
  ASSERT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::CampeonatoDelMundo);
  rig::Press(session, "BotonContinuar");
  const CircuitLayout layout = rig::AwaitCircuit(session);
  {
    const Vec3 grid = Referencias::player->position();
    // Measured in a straight line on the map, so a car that circles or spins on the spot gets no
    // nearer to the goal.
    const auto across_country = [&] { return glm::distance(OnMap(grid), OnMap(Referencias::player->position())); };
    rig::Autopilot autopilot(session, layout);
    // 5400 frames, or 90 seconds at 60 a second, bound the drive for a car that is stuck.
    for (int frame = 0; frame < kMostFrames && across_country() < kStretch; ++frame) {
      ASSERT_FALSE(Referencias::script_gamelogic->final_carrera);
      autopilot.Drive();
    }
    // Fails when the frames ran out short of 500 m, and also when the car overshot by more than 5
    // m in one frame, as it would if it were thrown.
    ASSERT_NEAR(across_country(), kStretch, 5);
  }
  // The autopilot is gone by now, its block having ended, so nothing steers while the race is cut
  // short.
  SkipToTheFlag(session, 0);
  rig::PressFor(session, "BotonContinuarResumen", kMenuPrincipal);
  // The round counted: the championship began at circuit 0, whatever was stored, and has moved on
  // by one.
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
    // The label is chosen before the merge, after which neither map is empty.
    SCOPED_TRACE(values.empty() ? "all damaged" : "gates sound");
    // A folder for each pass keeps what the first one saved out of the second.
    const TemporaryFolder folder;
    // merge leaves keys that are already present alone, so the sound gates win over their damaged
    // versions.
    values.merge(EveryKeyAs(GetParam()));
    ASSERT_TRUE(PreferenceFile(folder.path()).Store(values));
    {
      // The inner block closes the session before the folder is read, so whatever it saves on the
      // way out is checked too.
      rig::Session session({.weather = 2, .data_dir = folder.path()});
      ExpectItPlays(session);
      EXPECT_THAT(session.log_errors(), testing::IsEmpty());
    }
    ExpectOnlyListedKeys(folder.path());
  }
}

// Every key gets the same value, so many receive a type they do not expect as well as an extreme.
// The long string adds markup, a pair of braces, a line break and a byte that cannot occur in
// UTF-8.
INSTANTIATE_TEST_SUITE_P(Extremes, SlowDamagedValuesTest,
                         testing::Values<PreferenceValue>(std::numeric_limits<int>::max(),
                                                          std::numeric_limits<int>::min(), -1, 0, kInfinity, -3e38f,
                                                          0.0f, std::string(), "<b>{}\xFF\n" + std::string(1000, 'W')));

/// The player's own pictures, which the game looks for in the data folder at each start.
std::vector<std::string> EveryPictureName() {
  using Nombres = VariablesGlobalesTexturasCargadas;
  // Three names for each driver, then for each team its icon and, for each model, one halo and two
  // bodywork pictures.
  std::vector<std::string> names;
  for (int driver = 0; driver < kNumeroPilotos; ++driver) {
    names.insert(names.end(), {Nombres::GetNombreTexturaCargadaIconoPiloto(driver),
                               Nombres::GetNombreTexturaCargadaRopaPiloto(driver),
                               Nombres::GetNombreTexturaCargadaCascoPiloto(driver)});
  }
  for (int team = 0; team < kNumeroEquipos; ++team) {
    names.push_back(Nombres::GetNombreTexturaCargadaIconoEquipo(team));
    for (int model = 0; model < kNumeroModelos; ++model) {
      names.push_back(Nombres::GetNombreTexturaCargadaHalo(model, team));
      for (int pair = 0; pair < 2; ++pair)
        names.push_back(Nombres::GetNombreTexturaCargadaCarroceria(model, team, pair));
    }
  }
  return names;
}

class SlowDamagedPicturesTest : public testing::TestWithParam<std::string> {};

TEST_P(SlowDamagedPicturesTest, TheGameStartsAndPlaysWithItsOwn) {
  const TemporaryFolder folder;
  // The folder is opened by hand because the pictures must be in place before the session starts
  // and looks for them.
  DataFolder::Open(folder.path());
  for (const std::string& name : EveryPictureName()) ASSERT_TRUE(DataFolder::Write(name, GetParam()));
  rig::Session session({.data_dir = folder.path()});
  ExpectItPlays(session);
  EXPECT_THAT(session.log_errors(), testing::IsEmpty());
}

// The second case lacks the PNG signature. The third begins as a real picture, so its header
// promises 2048 by 2048 pixels, but the data break off after 300 bytes.
INSTANTIATE_TEST_SUITE_P(Broken, SlowDamagedPicturesTest,
                         testing::Values(std::string(), std::string(5000, '\xFF'),
                                         EncodePng(Bitmap(2048, 2048, {1, 2, 3, 4})).substr(0, 300)));

class SlowUnwritableFolderTest : public testing::Test {
 protected:
  static constexpr int kBalance = 123'456;

  // The balance is stored while the folder can still be written. The member folder already exists
  // here, as members are built before the constructor's body runs.
  SlowUnwritableFolderTest() { PreferenceFile(folder.path()).Store({{"SaldoCreditos", kBalance}}); }

  /// It says why it cannot save, and the earlier save stands.
  void ExpectItPlaysWithoutSaving(const fs::path& data) {
    {
      rig::Session session({.data_dir = data});
      ExpectItPlays(session);
      // Needed beside the next check, which an empty log would pass.
      EXPECT_THAT(session.log_errors(), testing::Not(testing::IsEmpty()));
      EXPECT_THAT(session.log_errors(), testing::Each(testing::StartsWith("Cannot ")));
    }
    // Reads the original folder and not data, which one test points elsewhere. The map must match
    // exactly, so a partial save would show as well as a lost one.
    EXPECT_EQ(PreferenceFile(folder.path()).Load(), (PreferenceMap{{"SaldoCreditos", kBalance}}));
  }

  TemporaryFolder folder;
};

TEST_F(SlowUnwritableFolderTest, Full) {
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  // No file may grow beyond 100 bytes, which makes larger writes fail much as on a full disk. The
  // hard limit stays as it was, so the soft one can be raised again.
  const rlimit disk_full{100, normal.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write return an error that the game can report.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &disk_full);
  ExpectItPlaysWithoutSaving(folder.path());
  // The limit holds for the whole process, so later tests would suffer from it too.
  setrlimit(RLIMIT_FSIZE, &normal);
}

TEST_F(SlowUnwritableFolderTest, ReadOnly) {
  // Root, too, must be held to the folder's permissions.
  __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the interface spreads the capabilities over two of these structs, and
  // CAP_DAC_OVERRIDE is in the first.
  __user_cap_data_struct powers[2]{};
  ASSERT_EQ(syscall(SYS_capget, &self, powers), 0);
  // Only the effective bit is cleared, and the rest is handed back as it was read.
  powers[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  ASSERT_EQ(syscall(SYS_capset, &self, powers), 0);

  // On Linux, creating, renaming or removing a file needs write permission on its folder, not on
  // the file.
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
  ExpectItPlaysWithoutSaving(folder.path());
  // Gives the permission back, so that the temporary folder can be emptied and removed.
  fs::permissions(folder.path(), fs::perms::owner_all);
}

// The path given as the data folder lies inside the real one, so the saved balance is still looked
// up in folder itself.
TEST_F(SlowUnwritableFolderTest, AFileIsInItsPlace) { ExpectItPlaysWithoutSaving(folder.path() / "preferences.db"); }

}  // namespace
}  // namespace pelvanto
