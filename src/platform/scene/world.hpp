#pragma once

#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.hpp"
#include "platform/core/string_map.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

/// Fills an empty world with one scene's objects.
using SceneBuilder = std::function<void(World&)>;
/// Fills a fresh object with children and components; see World::Instantiate.
using Template = std::function<void(Object& root)>;

/// Every object of the current scene and those that outlive it, and the frame that runs their hooks.
///
/// A run is repeatable: the same seed (Random), frame times and input give the same result, drawn or not.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Runs one frame of `real_seconds`: a pending scene load, input, physics steps, frame hooks, routines, late hooks,
  /// then destruction.
  void RunFrame(float real_seconds);
  void NotifyPause(bool paused);
  void NotifyQuit();

  // Scenes.

  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const { return scenes_.contains(name); }
  /// Replaces the scene at the start of the next frame. An unknown name is logged and changes nothing.
  void LoadScene(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  /// The old scene's objects are gone and the new one is about to be built.
  Signal<> on_scene_unloaded;
  /// The new scene's creation hooks have run; its first-frame hooks have not.
  Signal<const std::string&> on_scene_loaded;

  // Objects.

  Object& AddObject(std::string name);
  /// Builds an object and runs its creation hooks before it returns. `pose` is in the world; without one the object
  /// sits on its parent. To set something before the hooks run, wrap the template in another.
  Object& Instantiate(const Template& build, std::optional<Pose> pose = {}, Object* parent = nullptr);
  /// Runs `build`, then the creation hooks of all it added.
  void Build(const std::function<void()>& build);

  /// Active objects only, the oldest first.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  std::span<Object* const> roots() const { return roots_; }
  /// Changes whenever an object is made, moved within the tree or removed, or gains or loses a component, so that what
  /// keeps the result of a search of the tree knows when to search again.
  std::uint64_t tree_version() const { return tree_version_; }

  /// The `T` of the active object called `name`, or null.
  template <class T>
  T* Find(std::string_view name) const {
    const Object* object = Find(name);
    return object ? object->Get<T>() : nullptr;
  }

  /// Searches the whole world: not for every frame.
  template <class T>
  T* FindComponent(bool include_inactive = false) const {
    const std::vector<T*> matches = FindComponents<T>(include_inactive);
    return matches.empty() ? nullptr : matches.front();
  }

  template <class T>
  std::vector<T*> FindComponents(bool include_inactive = false) const {
    std::vector<T*> matches;
    for (const Object* root : roots_) {
      if (include_inactive || root->active()) root->Collect(matches, include_inactive);
    }
    return matches;
  }

  /// The world's one system of that type, made on first use.
  template <class T>
  T& Use() {
    static const std::size_t index = NewSystemIndex();
    if (index >= system_by_index_.size()) system_by_index_.resize(index + 1);
    if (!system_by_index_[index]) {
      auto system = std::make_unique<T>(*this);
      system_by_index_[index] = systems_.emplace_back(std::move(system)).get();
    }
    return static_cast<T&>(*system_by_index_[index]);
  }

  /// Calls game code on behalf of `component` as a hook: a throw is logged, and components it added are then created.
  template <class Hook>
  void Call(Component& component, Hook&& hook) {
    const std::size_t first_added = unbuilt_.size();
    try {
      hook();
    } catch (const std::exception& failure) {
      Report(component, failure);
    }
    if (unbuilt_.size() > first_added) FinishBuilding(first_added);
  }

 private:
  friend class Component;
  friend class Object;

  struct RunningRoutine {
    RoutineId id;
    Handle<Component> owner;  // Emptied to stop it.
    bool ends_on_deactivation;
    Routine routine;
  };
  using Index = StringMap<std::vector<Object*>>;

  static std::size_t NewSystemIndex();
  static void Reindex(Index& index, Object& object, std::string_view from, std::string_view to);
  static void Report(const Component& component, const std::exception& failure);

  void AdvanceClock(float real_seconds);
  void RunPhysicsSteps();
  /// The started components that may use one hook, in the order of their creation. One that is found not running is
  /// taken off, and put back in its place as soon as it runs again, even in the middle of a pass.
  struct HookList {
    Component::Hook hook;
    std::vector<Component*> members;  // Null where one has been taken off in the pass under way.
    std::size_t next = 0;             // Of the pass under way.
    bool passing = false;
  };

  void RunHooks(HookList& list, void (Component::*method)());
  static void Enlist(HookList& list, Component& component);
  void Relist(Component& component);
  template <class Phase>
  void ForEachSystem(Phase phase);

  void FinishBuilding(std::size_t first);
  void Refresh(Component& component);
  void RefreshTree(Object& object);
  void StartComponents();
  void Retire(Component& component);
  void RetireTree(Object& object);
  void DestroyDoomed();
  void SwitchScene();

  RoutineId StartRoutine(Component& owner, Routine routine, bool ends_on_deactivation);
  void Advance(RunningRoutine& running);
  void RunRoutines();

  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> system_by_index_;

  StringMap<SceneBuilder> scenes_;
  std::string scene_name_;
  std::optional<std::string> next_scene_;

  std::vector<Object*> roots_;  // Owned.
  Index by_name_;
  Index by_tag_;

  std::vector<Handle<Component>> unbuilt_;
  std::vector<Handle<Component>> unstarted_;
  HookList step_hooks_{Component::kStepHook}, frame_hooks_{Component::kFrameHook}, late_hooks_{Component::kLateHook};
  std::vector<Handle<Object>> doomed_objects_;
  std::vector<Handle<Component>> doomed_components_;
  std::list<RunningRoutine> routines_;

  std::uint64_t tree_version_ = 0;
  std::uint64_t last_serial_ = 0;
  RoutineId last_routine_ = 0;
  double unstepped_time_ = 0;
  bool scene_is_fresh_ = false;
};

}  // namespace pelvanto
