#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "rig/lib/log_capture.hpp"
#include "rig/lib/options.hpp"
#include "rig/lib/temporary_folder.hpp"

namespace pelvanto::rig {

/// One run of the whole game without a person, as fast as it goes. It only presses and watches. Whatever cannot be
/// done throws std::runtime_error.
class Session {
 public:
  static constexpr float kFrame = 1.0f / 60;
  enum class Picture { kNone, kOffscreen };

  /// Stores the options as preferences and runs the first frame of the first scene, which sets the game up.
  explicit Session(const Options& options = {}, Picture picture = Picture::kNone);

  const Options& options() const { return options_; }
  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  const std::vector<std::string>& log_errors() const { return log_.errors; }

  void Tick() { engine_.Tick(kFrame); }
  /// Real seconds, on the frame clock.
  void Run(float seconds);
  void RunUntil(const std::function<bool()>& done, float most_seconds, std::string_view awaited);
  void AwaitScene(std::string_view name, float most_seconds = 20);
  /// Goes straight to a scene and runs its first frame.
  void Load(std::string_view scene);

  void PressKey(Key key);
  void Click(const Vec2& screen_position);
  void SavePicture(const std::filesystem::path& file);

 private:
  Options options_;
  LogCapture log_;
  TemporaryFolder scratch_;
  Engine engine_;
};

}  // namespace pelvanto::rig
