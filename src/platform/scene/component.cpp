/*
 * Passes a component's requests on to its world, which holds the routines and the removal queue,
 * so the component must already be attached to an object.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

// Both arguments are taken by value, so the coroutine keeps the action alive through the wait.
Routine Delayed(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  world().Refresh(*this);
}

RoutineId Component::Start(Routine routine) {
  return object_->active() ? world().StartRoutine(*this, std::move(routine), true) : 0;
}

RoutineId Component::CallLater(float seconds, std::function<void()> action) {
  return world().StartRoutine(*this, Delayed(seconds, std::move(action)), false);
}

bool Component::IsRunning(RoutineId id) const {
  return std::ranges::any_of(world().routines_,
                             [id](const auto& running) { return running.id == id && running.owner; });
}

void Component::Stop(RoutineId id) {
  for (auto& running : world().routines_) {
    // Only the owner is cleared; the entry stays, and IsRunning counts it as ended.
    if (running.id == id) running.owner = nullptr;
  }
}

void Component::StopAllRoutines() {
  for (auto& running : world().routines_) {
    if (running.owner == this) running.owner = nullptr;
  }
}

void Component::Destroy() { world().doomed_components_.emplace_back(this); }

}  // namespace pelvanto
