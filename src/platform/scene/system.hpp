#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace pelvanto {

class World;

/// A service that takes part in the frame: physics, the interface, the mixer. Each is constructed from the World, on
/// first use (World::Use), and outlives every object.
class System {
 public:
  virtual ~System() = default;

  /// After the clock has moved, before any hook: where input and network messages are delivered.
  virtual void BeginFrame() {}
  /// Before the step hooks of each physics step.
  virtual void BeginStep() {}
  /// After them.
  virtual void Step() {}
  /// After the frame's last step. `fraction` (0..1) is how far the frame has got into the next one.
  virtual void EndSteps(float /*fraction*/) {}
  /// After the late hooks.
  virtual void EndFrame() {}
};

/// The running components of one kind, in the order they were enabled. They add themselves in OnEnable and remove
/// themselves in OnDisable: `world().Use<Roster<Camera>>().Add(this)`.
template <class T>
class Roster : public System {
 public:
  explicit Roster(World&) {}

  void Add(T* member) { members_.push_back(member); }
  void Remove(T* member) {
    const auto found = std::find(members_.rbegin(), members_.rend(), member);
    if (found != members_.rend()) members_.erase(std::next(found).base());
  }
  std::span<T* const> members() const { return members_; }

 private:
  std::vector<T*> members_;
};

}  // namespace pelvanto
