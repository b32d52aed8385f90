/*
 * Takes a session from the options to a circuit without the menus. EnterCircuit writes the choices
 * into the shared globals, loads a small pre-race scene and then the circuit; AwaitLightsOut can
 * follow once that scene is up.
 */
#include "rig/lib/circuit_session.hpp"

#include "race/grid/neumaticos_inicio.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/weather/clima_carrera_previa.hpp"
#include "scenes/circuit/circuit_scene.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto::rig {
namespace {

constexpr char kPreRaceScene[] = "PRE_RACE";

/// What the pre-race menu decides, without the menu.
void BuildPreRaceScene(World& world) {
  Object& menu = world.AddObject("PreRace");
  menu.Add<ClimaCarreraPrevia>();
  menu.Add<GestionadorNeumaticosPreviosCarrera>();
}

const std::string& SceneOf(const Options& options) {
  return VariablesGlobales::array_nombres_escenas_circuitos.at(options.circuit.value_or(0));
}

}  // namespace

CircuitLayout ChosenCircuit(const Options& options) {
  return LayOutCircuit(ReadCircuit(options.circuit_file.empty() ? CircuitPath(SceneOf(options))
                                                                : std::filesystem::path(options.circuit_file)));
}

void EnterCircuit(Session& session, const CircuitLayout& layout, TipoModoJuego mode,
                  std::optional<TipoNeumatico> tyres) {
  // These come before either load, so that both scenes are built with the choices in place.
  VariablesGlobales::modo_juego = mode;
  VariablesGlobales::indice_circuito_carrera_rapida = VariablesGlobales::indice_circuito_entrenamiento =
      session.options().circuit.value_or(0);
  VariablesGlobales::es_circuito_nascar = layout.file.setting == Setting::kOval;
  VariablesGlobales::SetMensajeAsistenciasMostrado();

  session.world().RegisterScene(kPreRaceScene, BuildPreRaceScene);
  session.Load(kPreRaceScene);
  // Set after the pre-race scene has loaded, so the caller's tyres have the last word over
  // anything chosen there.
  if (tyres) VariablesGlobalesCoches::neumaticos_seleccionados = *tyres;

  const std::string& scene = SceneOf(session.options());
  // The builder captures its own copy of the layout, so it does not depend on the caller's object
  // after this function returns.
  session.world().RegisterScene(scene, [layout](World& world) { BuildCircuitScene(world, layout); });
  session.Load(scene);
}

void AwaitLightsOut(Session& session) {
  constexpr float kLongestIntro = 120;
  session.RunUntil([] { return Referencias::script_gestionar_salida->salidaPermitida; }, kLongestIntro, "lights out");
}

}  // namespace pelvanto::rig
