/*
 * Enters a circuit scene and checks that the objects and components that the race relies on can be
 * found by the registry, by the hubs of the cars, by name, by path and by tag. RaceScene enters
 * the scene and ticks once in its constructor, so its tests only look at the result. The helpers
 * return lists of names instead of a verdict, and Census counts the object tree once for the
 * checks by name and tag. OneLapRace starts a race of a single lap to see what becomes of a car
 * that finishes.
 */
#include <map>

#include "driving/computer/informacion_coche_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/player/referencias_player.hpp"
#include "race/checkpoints/creador_posicionadores.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {
namespace {

using testing::IsEmpty;

/// The names of the parts that are missing.
std::vector<std::string> Missing(std::initializer_list<std::pair<const char*, bool>> parts) {
  std::vector<std::string> missing;
  // Goes through the whole list instead of stopping at the first gap, so one failed IsEmpty prints
  // all the absent names together.
  for (const auto& [name, present] : parts) {
    if (!present) missing.emplace_back(name);
  }
  return missing;
}

std::vector<std::string> MissingFromRegistry() {
  using R = Referencias;
  // Each entry is read as a bool while the list is built, so the registry has to be filled before
  // the call. The check covers only whether an entry is set; what it refers to is compared
  // separately in the test.
  return Missing({{"player", R::player},
                  {"rigidbody_player", R::rigidbody_player},
                  {"script_neumaticos_player", R::script_neumaticos_player},
                  {"script_coche_player", R::script_coche_player},
                  {"script_piloto_player", R::script_piloto_player},
                  {"script_efectos_coche_player", R::script_efectos_coche_player},
                  {"script_limites_pista_player", R::script_limites_pista_player},
                  {"script_material_neumaticos_player", R::script_material_neumaticos_player},
                  {"script_network_player", R::script_network_player},
                  {"script_sincronizacion_coche_player", R::script_sincronizacion_coche_player},
                  {"script_detector_superficie_coche_player", R::script_detector_superficie_coche_player},
                  {"script_ers_player", R::script_ers_player},
                  {"script_gestion_retrovisores_player", R::script_gestion_retrovisores_player},
                  {"script_sonido_motor_player", R::script_sonido_motor_player},
                  {"objeto_gamelogic", R::objeto_gamelogic},
                  {"script_gamelogic", R::script_gamelogic},
                  {"script_gui_carrera", R::script_gui_carrera},
                  {"script_cambio_camara", R::script_cambio_camara},
                  {"script_gestionar_salida", R::script_gestionar_salida},
                  {"script_gestionador_parrilla", R::script_gestionador_parrilla},
                  {"script_clima_carrera", R::script_clima_carrera},
                  {"script_entrada_pitstop", R::script_entrada_pitstop},
                  {"script_controles", R::script_controles},
                  {"script_conf_navegacion_ia", R::script_conf_navegacion_ia},
                  {"script_gamelogic_multijugador", R::script_gamelogic_multijugador},
                  {"script_calidad_grafica", R::script_calidad_grafica},
                  {"script_gestionador_radio", R::script_gestionador_radio}});
}

// Overloaded by the type of the hub, since the player's car and a rival's car expect different
// parts under different names.
std::vector<std::string> MissingFromHub(const ReferenciasPlayer& hub) {
  return Missing({{"script_control_coche_player", hub.script_control_coche_player},
                  {"script_neumaticos_player", hub.script_neumaticos_player},
                  {"script_rpm_player", hub.script_rpm_player},
                  {"script_colisionador_player", hub.script_colisionador_player},
                  {"script_parametros_player", hub.script_parametros_player},
                  {"script_adherencia_player", hub.script_adherencia_player},
                  {"script_efectos_coche_player", hub.script_efectos_coche_player},
                  {"rigidbody_player", hub.rigidbody_player},
                  {"script_rebufo_player", hub.script_rebufo_player},
                  {"script_choque_irreparable_player", hub.script_choque_irreparable_player},
                  {"script_detector_superficie_player", hub.script_detector_superficie_player},
                  {"script_ers", hub.script_ers}});
}

// The names follow the members of the hub, so a failure points straight at the member that is not
// set. A new member is checked only once it has been added to this list.
std::vector<std::string> MissingFromHub(const ReferenciasIA& hub) {
  return Missing({{"script_control_coche_ia", hub.script_control_coche_ia},
                  {"script_gestor_paradas_ia", hub.script_gestor_paradas_ia},
                  {"script_neumatico", hub.script_neumatico},
                  {"script_colisionador_ia", hub.script_colisionador_ia},
                  {"script_parametros_ia", hub.script_parametros_ia},
                  {"script_adherencia_ia", hub.script_adherencia_ia},
                  {"script_efectos_coche_ia", hub.script_efectos_coche_ia},
                  {"script_detector_trigger_lateral", hub.script_detector_trigger_lateral},
                  {"script_detector_trigger_frontal", hub.script_detector_trigger_frontal},
                  {"script_material_neumaticos_ia", hub.script_material_neumaticos_ia},
                  {"rigidbody_ia", hub.rigidbody_ia},
                  {"script_detector_superficie_ia", hub.script_detector_superficie_ia}});
}

// Every object of the scene, active or not, by name and by tag.
struct Census {
  // Walks down from each root at the moment of construction. The numbers are a snapshot and do not
  // follow objects that are added or removed afterwards.
  explicit Census(const World& world) {
    for (const Object* root : world.roots()) Count(*root);
  }
  // Counts the object itself and then its children, depth first. Indexing the map starts an
  // unknown name at 0, so the first object gives 1 and a second one with the same name gives 2.
  void Count(const Object& object) {
    ++names[object.name()];
    ++tags[object.tag()];
    for (const Object* child : object.children()) Count(*child);
  }
  // Uses find because the maps are const here and indexing would insert the key. A name that does
  // not occur counts as 0, so it fails an expectation instead of throwing.
  static int Of(const std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  }
  std::map<std::string, int> names, tags;
};

// One run of the suite. Both numbers go to CircuitFixture, and the car is compared with the
// registry's selected car afterwards.
struct Field {
  int circuit;
  int car;
};

/// A full field in the default car, in a car with a halo through a tunnel, and in the stock car on an oval.
class RaceScene : public CircuitFixture, public testing::WithParamInterface<Field> {
 protected:
  RaceScene() : CircuitFixture({.circuit = GetParam().circuit, .car = GetParam().car}) {
    Enter(TipoModoJuego::CarreraRapida);
    // The tick comes after Enter, so that test bodies see the scene after its first step.
    session.Tick();
  }
};

TEST_P(RaceScene, TheRegistryFindsEveryPartOfTheCircuitAndOfThePlayersCar) {
  EXPECT_THAT(MissingFromRegistry(), IsEmpty());
  // Compares addresses: the registry has to point at the driver with index 0 itself, and an equal
  // copy would fail.
  EXPECT_EQ(Referencias::script_piloto_player, &driver(0));
  EXPECT_EQ(Referencias::coche_seleccionado, GetParam().car);
}

TEST_P(RaceScene, EveryCarReachesEachOfItsPartsThroughItsHub) {
  EXPECT_THAT(MissingFromHub(*player().Get<ReferenciasPlayer>()), IsEmpty());
  // Index 0 is the player, so the rivals run from 1 to kNumeroPilotos - 1.
  for (int i = 1; i < kNumeroPilotos; ++i) {
    // Adds the driver's tag to a failure, because the same expectations run for all the rivals and
    // would otherwise look alike.
    SCOPED_TRACE(driver(i).tag_piloto);
    const ReferenciasIA& hub = *rival(i).Get<ReferenciasIA>();
    EXPECT_THAT(MissingFromHub(hub), IsEmpty());
    // The component has to lead back to the hub of its own car. Comparing addresses also catches
    // one that is wired to another rival's hub.
    EXPECT_EQ(rival(i).Get<InformacionCocheIA>()->referencias, &hub);
  }
}

// The components that look these up do without them quietly.
TEST_P(RaceScene, WhatTheRaceLooksUpByNameOrTagIsThere) {
  // Nothing ticks after this line, so one census serves the names and the tags below.
  const Census census(session.world());
  std::vector<std::string> names = {"GameLogic",
                                    "GameLogicMultijugador",
                                    "OpcionesGraficas",
                                    "Luz_1",
                                    "MeshCarretera",
                                    "TriggerPitStopPlayer",
                                    "PuntoDestinoPitstopPlayer",
                                    "CamaraExterior",
                                    "CamaraCabina",
                                    "CamaraRetrovisor",
                                    "CamaraIntroCarrera",
                                    "ObjetoCamaraExterior",
                                    "ObjetoCamaraCabina",
                                    "ObjetoCamaraRetrovisor",
                                    "ObjetoDesactivacionTunel",
                                    "SonidoRadio",
                                    "SonidoActivacionDRS",
                                    "SonidoPulsacion",
                                    "GUIIzquierda",
                                    "BotonERS",
                                    "Waypoint_0"};
  // These names count from 1, unlike the driver indices: the list runs from Punto_1 up to and
  // including the number of drivers.
  for (int slot = 1; slot <= kNumeroPilotos; ++slot) names.push_back("Punto_" + std::to_string(slot));
  // Equal ends mean that the layout has no tunnel, and then no object of that name is asked for.
  if (layout.file.tunnel.from != layout.file.tunnel.to) names.emplace_back("Tunel");
  std::vector<std::string> missing;  // Or not alone.
  for (const std::string& name : names) {
    // A count of 0 means absent. A count of 2 or more is reported as well, because a lookup by
    // name could then return the wrong object.
    if (Census::Of(census.names, name) != 1) missing.push_back(name);
  }
  // These are paths below the player's car, so they go through FindChild. The census knows only
  // single names and could not tell whose child an object is.
  for (const char* path : {"SonidosPlayer/SonidosMotor/Sonido_Motor_0", "SonidosPlayer/SonidosMotor/Sonido_Motor_1",
                           "SonidosPlayer/SonidosMotor/Sonido_Motor_2", "ObjetivosCamaras/ObjetivoCamaraExterior",
                           "ObjetivosCamaras/ObjetivoCamaraRetrovisor", "ObjetivosCamaras/ObjetivoCamaraCabina_0"}) {
    if (!player().FindChild(path)) missing.emplace_back(path);
  }
  EXPECT_THAT(missing, IsEmpty());

  EXPECT_EQ(Census::Of(census.tags, "Player"), 1);
  // One fewer than the drivers, because this tag is expected for the rivals only, while the tail
  // lights on the next line include the player's car.
  EXPECT_EQ(Census::Of(census.tags, "SonidoMotorIA"), kNumeroPilotos - 1);
  EXPECT_EQ(Census::Of(census.tags, "LuzTrasera"), kNumeroPilotos);
  EXPECT_EQ(Census::Of(census.tags, "WaypointEntradaPitlane"), 1);
  // Only presence matters here, so the number may differ between circuits.
  EXPECT_GT(Census::Of(census.tags, "SonidoGente"), 0);
}

INSTANTIATE_TEST_SUITE_P(, RaceScene, testing::Values(Field{0, 11}, Field{5, 3}, Field{23, kModeloNascar}),
                         [](const auto& field) {
                           // Names each run after the scene of its circuit. GoogleTest needs these
                           // names to be unique, so a second entry for the same circuit would need
                           // a name that includes the car as well.
                           return VariablesGlobales::array_nombres_escenas_circuitos[field.param.circuit];
                         });

class OneLapRace : public CircuitFixture {
 protected:
  // One lap keeps the finish within reach of a single round of checkpoints.
  OneLapRace() : CircuitFixture({.laps = 1}) { Start(TipoModoJuego::CarreraRapida); }
};

TEST_F(OneLapRace, ACarThatHasFinishedLeavesTheTrackAndTheMiniMap) {
  constexpr int kFinisher = 3;
  Object& car = rival(kFinisher);
  // Looked up before the finish and kept, so that the check afterwards reads the same object and
  // does not depend on finding it again.
  Object* marker = session.world().Find("ObjetoMiniMap" + driver(kFinisher).tag_piloto);
  ASSERT_TRUE(marker);
  HoldCars();
  // One more than the number of checkpoints, which goes beyond a full round in a race of one lap.
  Pass(kFinisher, kNumeroPosicionadores + 1);
  session.Tick();
  EXPECT_FALSE(car.active());
  EXPECT_FALSE(marker->active());
  // The next driver is the counter-check: a change that removed all the markers would fail here.
  EXPECT_TRUE(session.world().Find("ObjetoMiniMap" + driver(kFinisher + 1).tag_piloto));
}

}  // namespace
}  // namespace pelvanto
