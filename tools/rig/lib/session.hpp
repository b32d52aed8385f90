#pragma once

#include <chrono>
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
  std::vector<std::string> TakeLogErrors() { return std::exchange(log_.errors, {}); }

  /// Frames then keep pace with the machine's clock, as they must wherever the network is involved.
  void FollowRealTime(bool follow);
  void Tick();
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
  std::optional<std::chrono::steady_clock::time_point> last_frame_;  // While it follows real time.
};

}  // namespace pelvanto::rig
