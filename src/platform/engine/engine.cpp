#include "platform/engine/engine.hpp"

#include <malloc.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/audio/audio.hpp"
#include "platform/core/random.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "platform/engine/desktop_input.hpp"
#include "platform/engine/sound_device.hpp"
#include "platform/engine/window.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/resources.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/ui/interface.hpp"

namespace pelvanto {
namespace {

using Clock = std::chrono::steady_clock;

// A software renderer allocates and frees large blocks in every frame; returning them to the system halves its speed.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

/// Holds frames to the target rate and measures them.
class FramePacer {
 public:
  /// Waits until the next frame is due and returns the seconds since the last. `if_early` runs first when there is
  /// time to wait.
  float Next(int display_rate, const std::function<void()>& if_early) {
    const int rate = std::max(Time::target_frame_rate, 1);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // When the display itself sets the pace, waiting the whole period as well would now and then miss its beat.
    const bool in_step_with_display = display_rate > 0 && display_rate % rate == 0;
    due_ = std::max(due_ + (in_step_with_display ? period * 99 / 100 : period), Clock::now() - period / 2);
    if (Clock::now() < due_) if_early();
    std::this_thread::sleep_until(due_);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
  }

 private:
  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

}  // namespace

Engine::Engine(const EngineOptions& options) {
  Screen::size = options.size;
  if (options.display != EngineOptions::Display::kNone) {
    KeepFreedMemory();
    window_ = std::make_unique<Window>(options.size, options.display == EngineOptions::Display::kOffscreen);
    renderer_ = std::make_unique<Renderer>([this] {
      window_->Present();
      last_shown_ = Clock::now();
    });
    Screen::size = window_->pixel_size();
  }
  DataFolder::Open(options.data_folder);
  if (!options.data_folder.empty()) Preferences::Open(options.data_folder);
  Random::Seed(options.seed);
  InputFeed::Reset();
  InputFeed::SetMouseIsFinger(options.mouse_is_finger);
  AudioListener::volume = 1;

  world_ = std::make_unique<World>();
  world_->Use<Audio>();
  world_->Use<Interface>();
  world_->on_scene_unloaded.Subscribe(&lifetime_, [] { Preferences::Save(); });
  world_->on_scene_loaded.Subscribe(&lifetime_, [this](const std::string&) { scene_is_unprepared_ = true; });
}

Engine::~Engine() {
  world_->NotifyQuit();
  world_.reset();
  Preferences::Save();
  Preferences::Close();
  Resources::Clear();
}

void Engine::Tick(float seconds) {
  InputFeed::Publish();
  world_->RunFrame(seconds);
}

void Engine::Draw() {
  if (!renderer_) throw std::logic_error("an engine without a display cannot draw");
  if (std::exchange(scene_is_unprepared_, false)) {
    renderer_->Prepare(*world_);
    malloc_trim(0);  // What the last scene and this one's building have freed.
  }
  renderer_->Draw(*world_, overlay_, [this] { world_->Use<Interface>().Draw(overlay_); });
}

Bitmap Engine::Capture() {
  Draw();
  return renderer_->ReadBack();
}

void Engine::Resize(IVec2 size) {
  if (renderer_) renderer_->ShowLast();  // On the surface it was drawn for.
  if (window_) window_->Resize(size);
  Screen::size = window_ ? window_->pixel_size() : size;
}

void Engine::SetFocused(bool focused) {
  world_->NotifyPause(!focused);
  if (focused) return;
  InputFeed::ReleaseAll();
  Preferences::Save();
}

void Engine::SetIcon(const Bitmap& icon) {
  if (window_) window_->SetIcon(icon);
}

void Engine::Run() {
  DesktopInput input(*window_);
  const SoundDevice sound(world_->Use<Audio>());
  FramePacer pacer;
  for (;;) {
    // A frame that is ready early is shown at once rather than after the wait, and only one that is late is still
    // being filled while the next is begun.
    const float seconds = pacer.Next(window_->refresh_rate(), [this] { renderer_->ShowLast(); });
    const DesktopInput::News news = input.Poll();
    if (news.quit) break;
    if (news.focused) SetFocused(*news.focused);
    Screen::size = window_->pixel_size();
    Tick(seconds);
    Draw();  // Which shows the last frame, filled meanwhile.
  }
}

}  // namespace pelvanto
