#include "scenes/circuit/circuit_scene.hpp"

#include "driving/computer/configuracion_navegacion_ia.hpp"
#include "driving/controls/controles.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/track/gestion_penalizacion.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionador_modos_juego.hpp"
#include "race/referee/gestionador_posiciones_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "scenes/circuit/atmosphere.hpp"
#include "scenes/circuit/circuit_effects.hpp"
#include "scenes/circuit/circuit_world.hpp"
#include "scenes/circuit/course.hpp"
#include "scenes/online/online_scenes.hpp"
#include "scenes/race/race_interface.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

void AddNavigation(Object& game_logic, const Track& track) {
  auto& navigation = game_logic.Add<ConfiguracionNavegacionIA>();
  // Wide enough for a car that pulls out to lose the one ahead from its sensor.
  navigation.distancia_carriles = std::min(0.6f * track.half_width, 5.0f);
  // Every car sheds the same speed at a braking point, so a slow field would crawl round the corners without this
  // floor.
  navigation.velocidad_minima_frenada = 46;
  // Match speeds early and stand on the brakes late: otherwise each car brakes harder than the one before, and the
  // back of the field comes to a halt in the first corner.
  navigation.diferencia_vel_max = 3;
  navigation.distancia_emergencia_conservador = 6;
  navigation.distancia_emergencia_equilibrado = 5.6f;
  navigation.distancia_emergencia_agresivo = 5.2f;
}

void AddRules(Object& game_logic, const CircuitWorld& circuit) {
  game_logic.Add<GestionadorParrilla>();  // First, so that the cars exist when the rest is created.
  game_logic.Add<GameLogic>();
  game_logic.Add<GestionadorModosJuego>();
  game_logic.Add<GestionarSalida>().semaforos = circuit.start_lights;
  game_logic.Add<GestionadorPosicionesCarrera>();
  game_logic.Add<GestionPenalizacion>();
  game_logic.Add<EntradaPitStop>();
  game_logic.Add<Controles>();
}

}  // namespace

// Components are created in the order they are added: the registry, the circuit and its weather, the rules with the
// cars, and last what shows them.
void BuildCircuitScene(World& world, const CircuitLayout& layout) {
  Object& game_logic = world.AddObject("GameLogic");
  game_logic.Add<Referencias>();
  AddDuelReferee(world);

  const CircuitWorld circuit = BuildCircuitWorld(world, layout, SavedScenery());
  BuildAtmosphere(game_logic, layout, circuit);
  AddCourse(world, layout);
  AddRules(game_logic, circuit);
  AddNavigation(game_logic, layout.track);
  BuildRaceInterface(game_logic, layout);
  AddCircuitEffects(game_logic, circuit);
}

void RegisterCircuitScenes(World& world) {
  for (const std::string& name : VariablesGlobales::array_nombres_escenas_circuitos) {
    world.RegisterScene(
        name, [name](World& empty) { BuildCircuitScene(empty, LayOutCircuit(ReadCircuit(CircuitPath(name)))); });
  }
}

}  // namespace pelvanto
