/*
 * Moves a camera round a circuit scene that has scenery and weather but no cars added to it, and
 * saves a picture at each stop with what it cost to draw. The scene is only built inside Load(),
 * which is also when the camera handle gets its value.
 */
#include "rig/lib/survey.hpp"

#include <fmt/core.h>

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "race/weather/clima_carrera_previa.hpp"
#include "rig/lib/circuit_session.hpp"
#include "scenes/circuit/atmosphere.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {

Report Survey(const Options& options, const SurveyOptions& survey) {
  constexpr float kLookAhead = 40, kLookAheadPerHeight = 4;
  Session session(options, Session::Picture::kOffscreen);
  const std::string scene(VariablesGlobales::array_nombres_escenas_circuitos.at(options.circuit.value_or(0)));
  const CircuitLayout layout = ChosenCircuit(options);
  Handle<Object> eye;
  session.world().RegisterScene(scene, [&](World& world) {
    Object& game_logic = world.AddObject("GameLogic");
    game_logic.Add<Referencias>();
    game_logic.Add<ClimaCarreraPrevia>();
    BuildAtmosphere(game_logic, layout, BuildCircuitWorld(world, layout, SavedScenery()));
    eye = world.AddObject("Survey");
    eye->Add<Camera>().far_plane = 7000;
  });
  session.Load(scene);

  std::filesystem::create_directories(survey.out);
  Report pictures = Report::array();
  for (int i = 0; i < survey.pictures; ++i) {
    // With 8 pictures of a 4000 m track from -60, the stops are at -60, 440, 940 and so on to
    // 3440. The full lap is left out, as it would repeat the first picture.
    const float distance = survey.from + layout.track.length * float(i) / float(survey.pictures);
    // A higher camera looks further ahead: 48.8 m at a height of 2.2, 80 m at 10.
    const float ahead = kLookAhead + kLookAheadPerHeight * survey.height;
    eye->SetPosition(layout.track.Point(distance, 0) + kUp * survey.height)
        .LookAt(layout.track.Point(distance + ahead, 0) + kUp);
    // Has to follow LookAt(), which sets the rotation that this one turns about the vertical.
    eye->SetRotation(AngleAxis(survey.turn, kUp) * eye->rotation());
    session.Tick();
    const std::string file = fmt::format("{}/{:02}-{:02}.png", survey.out, options.circuit.value_or(0), i);
    session.engine().Capture();  // A wet road mirrors the picture before.
    session.SavePicture(file);
    const DrawStatistics& drawn = session.engine().renderer()->statistics();
    pictures.push_back({{"file", file},
                        {"distance_m", int(distance)},
                        {"draw_calls", drawn.draw_calls},
                        {"triangles", drawn.triangles}});
  }
  return {{"pictures", pictures}, {"log_errors", session.log_errors()}};
}

}  // namespace pelvanto::rig
