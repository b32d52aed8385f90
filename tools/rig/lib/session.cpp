#include "rig/lib/session.hpp"

#include <fstream>
#include <thread>

#include "platform/render/png.hpp"
#include "platform/services/consent.hpp"
#include "scenes/catalog.hpp"
#include "state/startup/variables_globales_inicializador.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto::rig {
namespace {

using Clock = std::chrono::steady_clock;

void StoreOptions(const Options& options) {
  using Opciones = VariablesGlobalesOpciones;
  if (!options.ask_consent) HouseConsent::Remember(false);
  if (options.car) VariablesGlobalesCoches::SetCocheSeleccionado(*options.car);
  if (options.upgraded) VariablesGlobalesInicializador::DesbloquearCochesMejoras();
  if (options.laps) Opciones::SetNumeroVueltasCarrera(*options.laps);
  for (const TipoModoJuego mode : {TipoModoJuego::CampeonatoDelMundo, TipoModoJuego::CarreraRapida}) {
    if (options.difficulty) Opciones::SetDificultadSeleccionada(*options.difficulty, mode);
  }
  if (options.driving) Opciones::SetConduccionSeleccionada(*options.driving);
  Opciones::SetClimaCarrera(options.weather);
  if (options.wet_start) Opciones::SetForzarLluviaInicio(1);
  if (options.hour) Opciones::SetHorarioCarrera(*options.hour);
  if (options.graphics) Opciones::SetGraficosSeleccionadoGuardado(*options.graphics);
  if (options.language) Opciones::SetIdiomaSeleccionadoGuardado(*options.language);
}

}  // namespace

Session::Session(const Options& options, Picture picture)
    : options_(options),
      engine_(
          {.display = picture == Picture::kNone ? EngineOptions::Display::kNone : EngineOptions::Display::kOffscreen,
           .size = options.size,
           .data_folder = options.data_dir.empty() ? scratch_.path() : std::filesystem::path(options.data_dir),
           .seed = options.seed,
           .mouse_is_finger = options.touch}) {
  StoreOptions(options);
  RegisterGame(world());
  Load(kFirstScene);
}

void Session::FollowRealTime(bool follow) { last_frame_ = follow ? std::optional(Clock::now()) : std::nullopt; }

void Session::Tick() {
  if (!last_frame_) return engine_.Tick(kFrame);
  std::this_thread::sleep_until(*last_frame_ + std::chrono::duration<double>(kFrame));
  const Clock::time_point now = Clock::now();
  engine_.Tick(std::chrono::duration<float>(now - *std::exchange(last_frame_, now)).count());
}

void Session::Run(float seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Tick();
}

void Session::RunUntil(const std::function<bool()>& done, float most_seconds, std::string_view awaited) {
  for (long frames = std::lround(most_seconds / kFrame); !done(); Tick()) {
    if (frames-- > 0) continue;
    throw std::runtime_error(fmt::format("still waiting for {} after {} s in {}{}", awaited, most_seconds,
                                         world().scene_name(), log_.errors.empty() ? "" : "; " + log_.errors.front()));
  }
}

void Session::AwaitScene(std::string_view name, float most_seconds) {
  RunUntil([&] { return world().scene_name() == name; }, most_seconds, name);
}

void Session::Load(std::string_view scene) {
  if (!world().HasScene(scene)) throw std::runtime_error(fmt::format("there is no scene called {}", scene));
  world().LoadScene(scene);
  Tick();
}

void Session::PressKey(Key key) {
  for (const bool down : {true, false}) {
    InputFeed::SetKey(key, down);
    Tick();
  }
}

void Session::Click(const Vec2& screen_position) {
  for (const auto phase : {PointerEvent::Phase::kMove, PointerEvent::Phase::kDown, PointerEvent::Phase::kUp}) {
    InputFeed::Point({phase, kMousePointer, screen_position});
    Tick();
  }
}

void Session::SavePicture(const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::binary);
  stream << EncodePng(engine_.Capture()) << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pelvanto::rig
