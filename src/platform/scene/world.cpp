/*
 * Runs the world frame by frame and carries components through creation, enabling, starting and
 * retirement. Their hooks run through Call, which then builds what they added, so unbuilt_ works
 * as a stack that nested calls cut back to where they began. Hooks may change the world while it
 * is being walked, so the loops around them go by index, entries taken off a hook list become null
 * until the pass ends, and doomed objects wait for DestroyDoomed.
 */
#include "platform/scene/world.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace pelvanto {
namespace {

// Null both for a key that was never indexed and for one whose objects are all inactive or gone.
Object* FirstActive(const StringMap<std::vector<Object*>>& index, std::string_view key) {
  const auto entry = index.find(key);
  if (entry == index.end()) return nullptr;
  const auto found = std::ranges::find_if(entry->second, &Object::active);
  return found == entry->second.end() ? nullptr : *found;
}

std::string TypeName(const Component& component) {
  // The demangler allocates with malloc, hence std::free; it gives null when it fails.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : "component";
}

}  // namespace

World::World() {
  Time::now_ = Time::real_now_ = Time::scene_loaded_at_ = 0;
  Time::scale = 1;
}

World::~World() {
  // Farewell hooks may add new roots, so this repeats until none are left. Systems go after the
  // objects, last made first: one that another's constructor used was listed before it and so is
  // destroyed after it.
  while (!roots_.empty()) {
    doomed_objects_.assign(roots_.begin(), roots_.end());
    DestroyDoomed();
  }
  while (!systems_.empty()) systems_.pop_back();
}

std::size_t World::NewSystemIndex() {
  // One count serves all worlds, because Use keeps its index in a static. A world's table can
  // therefore have null gaps for systems it has not used.
  static std::size_t count = 0;
  return count++;
}

void World::Report(const Component& component, const std::exception& failure) {
  Log::Error("{} on \"{}\": {}", TypeName(component), component.object().name(), failure.what());
}

// The frame.

template <class Phase>
void World::ForEachSystem(Phase phase) {
  for (std::size_t i = 0; i < systems_.size(); ++i) phase(*systems_[i]);  // A phase may bring in another system.
  // Phases do not run through Call, so the components they added are built here.
  FinishBuilding(0);
}

void World::RunFrame(float real_seconds) {
  // The time that a load took is not the new scene's time.
  if (std::exchange(scene_is_fresh_, false)) real_seconds = std::min(real_seconds, Time::kPhysicsStep);
  AdvanceClock(real_seconds);
  // Builds what was added between frames, outside any hook.
  FinishBuilding(0);
  if (next_scene_) SwitchScene();
  StartComponents();

  ForEachSystem([](System& system) { system.BeginFrame(); });
  RunPhysicsSteps();
  RunHooks(frame_hooks_, &Component::OnFrame);
  RunRoutines();
  RunHooks(late_hooks_, &Component::OnLateFrame);
  StartComponents();  // So that nothing is drawn before it has started.
  DestroyDoomed();
  ForEachSystem([](System& system) { system.EndFrame(); });
}

void World::AdvanceClock(float real_seconds) {
  ++Time::frame_;
  Time::real_delta_ = real_seconds;
  Time::real_now_ += real_seconds;
  // Game time is capped and scaled, real time is neither: a scale of 0 stops now_ while real_now_
  // goes on.
  Time::delta_ = std::min(real_seconds, Time::kLongestFrame) * Time::scale;
  Time::now_ += Time::delta_;
}

void World::RunPhysicsSteps() {
  // What is left over carries into the next frame. A frame worth 2.5 steps runs two and hands
  // EndSteps 0.5; another like it then runs three and hands over 0.
  unstepped_time_ += Time::delta_;
  Time::in_physics_step_ = true;
  for (; unstepped_time_ >= Time::kPhysicsStep; unstepped_time_ -= Time::kPhysicsStep) {
    ForEachSystem([](System& system) { system.BeginStep(); });
    RunHooks(step_hooks_, &Component::OnPhysicsStep);
    ForEachSystem([](System& system) { system.Step(); });
  }
  Time::in_physics_step_ = false;
  ForEachSystem([&](System& system) { system.EndSteps(float(unstepped_time_ / Time::kPhysicsStep)); });
}

void World::RunHooks(HookList& list, void (Component::*method)()) {
  StartComponents();
  list.passing = true;
  for (list.next = 0; list.next < list.members.size();) {  // A hook may put a member back before the next.
    Component*& entry = list.members[list.next++];
    // Copied out of the list because a hook may enlist a component and so move the vector's
    // storage; `entry` is not touched after the call.
    Component* component = entry;
    if (!component) continue;
    if (component->unused_hooks_ & list.hook || !component->running_) {
      // The mark lets Relist put the component back when it runs again. It is made only as the
      // entry is cleared, so a component is not listed twice.
      if (!component->running_) component->dormant_hooks_ |= list.hook;
      entry = nullptr;
      continue;
    }
    Call(*component, [&] { (component->*method)(); });
  }
  list.passing = false;
  std::erase(list.members, nullptr);
}

// Keeps the list sorted by serial, searching from the back because new components have the
// highest.
void World::Enlist(HookList& list, Component& component) {
  std::vector<Component*>& members = list.members;
  auto place = members.end();
  while (place != members.begin() && (!place[-1] || place[-1]->serial_ > component.serial_)) --place;
  // Keeps the pass on its next member. With serials 5, 9, 12 and 9 under way, `next` is 2: adding
  // 7 at place 1 moves it to 3, still 12, while adding 10 at place 2 leaves it, so 10 runs in this
  // pass.
  if (list.passing && std::size_t(place - members.begin()) < list.next) ++list.next;
  members.insert(place, &component);
}

void World::Relist(Component& component) {
  for (HookList* list : {&step_hooks_, &frame_hooks_, &late_hooks_}) {
    if (component.dormant_hooks_ & list->hook) Enlist(*list, component);
  }
  component.dormant_hooks_ = 0;
}

void World::NotifyPause(bool paused) {
  for (Component* component : FindComponents<Component>()) {
    if (component->created_) Call(*component, [&] { component->OnPause(paused); });
  }
}

void World::NotifyQuit() {
  for (Component* component : FindComponents<Component>()) {
    if (component->created_) Call(*component, [&] { component->OnQuit(); });
  }
}

// The life of a component.

void World::FinishBuilding(std::size_t first) {
  // What these hooks add in turn is finished by their own calls, so the list ends as long as it began.
  const std::size_t end = unbuilt_.size();
  // Entries before `first` belong to outer calls that are still running and will finish them. An
  // entry is null if its component has gone meanwhile.
  for (std::size_t i = first; i < end; ++i) {
    if (Component* component = unbuilt_[i].get()) {
      component->built_ = true;
      Refresh(*component);
    }
  }
  unbuilt_.resize(first);
}

// Brings a component in line with its enabled flag and its object's activity. Call it after either
// changes; without a change it does nothing.
void World::Refresh(Component& component) {
  if (!component.built_) return;
  if (!component.created_ && component.object().active()) {
    component.created_ = true;
    component.serial_ = ++last_serial_;
    Call(component, [&] { component.OnCreate(); });
  }
  // Worked out after OnCreate, which may itself have disabled the component or its object.
  const bool running = component.created_ && component.enabled_ && component.object().active();
  if (running == component.running_) return;
  // Set before the hook, so that a Refresh from within it compares with the new state.
  component.running_ = running;
  if (running && !component.started_) unstarted_.emplace_back(&component);
  if (running && component.dormant_hooks_) Relist(component);
  Call(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::RefreshTree(Object& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    // A child that is switched off itself stays inactive whatever its parent does, so its subtree
    // has nothing to update.
    if (object.children_[i]->active_self_) RefreshTree(*object.children_[i]);
  }
}

void World::StartComponents() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    // One that has stopped running is not lost: Refresh queues it again when it next runs. One
    // queued twice is started once.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    for (HookList* list : {&step_hooks_, &frame_hooks_, &late_hooks_}) Enlist(*list, *component);
    Call(*component, [&] { component->OnStart(); });
  }
  unstarted_.clear();
}

// Clearing built_ first makes this happen once, and keeps Refresh from reviving the component in
// its own farewell hooks.
void World::Retire(Component& component) {
  if (!std::exchange(component.built_, false)) return;
  if (std::exchange(component.running_, false)) Call(component, [&] { component.OnDisable(); });
  if (std::exchange(component.created_, false)) Call(component, [&] { component.OnDestroy(); });
}

void World::RetireTree(Object& object) {
  for (std::size_t i = object.children_.size(); i-- > 0;) {
    // A farewell hook may have shortened the list, so the index is checked again.
    if (i < object.children_.size()) RetireTree(*object.children_[i]);
  }
  for (std::size_t i = object.components_.size(); i-- > 0;) Retire(*object.components_[i]);
}

// Works in rounds, since farewell hooks may doom more: retire all, drop routines and list entries,
// then delete.
void World::DestroyDoomed() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    const std::vector<Handle<Object>> objects = std::exchange(doomed_objects_, {});
    const std::vector<Handle<Component>> components = std::exchange(doomed_components_, {});

    // Every farewell hook runs, youngest first, while all of them still exist.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
      if (*object) RetireTree(**object);
    }
    for (const Handle<Component>& component : components) {
      if (component) Retire(*component);
    }
    routines_.remove_if([](const RunningRoutine& running) { return !running.owner || !running.owner->built_; });
    // These lists hold plain pointers, so retired components must leave them before the deletes
    // below.
    for (HookList* list : {&step_hooks_, &frame_hooks_, &late_hooks_}) {
      std::erase_if(list->members, [](const Component* component) { return component && !component->built_; });
    }

    for (const Handle<Component>& component : components) {
      if (!component) continue;
      std::erase(component->object().components_, component.get());
      delete component.get();
      ++tree_version_;
    }
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) delete object->get();
  }
}

// Routines.

RoutineId World::StartRoutine(Component& owner, Routine routine, bool ends_on_deactivation) {
  routines_.push_back({++last_routine_, &owner, ends_on_deactivation, std::move(routine)});
  // The list keeps this reference valid even if the routine starts others. It runs to its first
  // wait before the id is returned.
  RunningRoutine& running = routines_.back();
  Advance(running);
  return running.id;
}

void World::Advance(RunningRoutine& running) {
  // Stays false if the routine throws, so a failure that Call has logged ends it like a return.
  bool goes_on = false;
  Call(*running.owner, [&] { goes_on = running.routine.Advance(); });
  if (!goes_on) running.owner = nullptr;
}

void World::RunRoutines() {
  // A routine started during this loop is reached too, but its wait holds it until a later frame.
  for (RunningRoutine& running : routines_) {
    if (running.owner) Advance(running);
  }
  routines_.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

// Scenes and objects.

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

void World::LoadScene(std::string_view name) {
  if (HasScene(name)) {
    next_scene_ = name;
  } else {
    Log::Error("There is no scene called \"{}\"", name);
  }
}

void World::SwitchScene() {
  // Emptied first, so a LoadScene made during the switch stands for the next frame.
  std::string name = *std::exchange(next_scene_, std::nullopt);
  for (Object* root : roots_) {
    if (!root->persistent_) root->Destroy();
  }
  DestroyDoomed();
  std::erase_if(by_name_, [](const auto& entry) { return entry.second.empty(); });
  on_scene_unloaded.Emit();

  scene_name_ = std::move(name);
  Log::Info("Scene {}", scene_name_);
  scene_is_fresh_ = true;
  unstepped_time_ = 0;
  Time::scene_loaded_at_ = Time::now_;
  try {
    // If the builder throws, the objects it had added stay, and their components are built later
    // in this frame.
    Build([this] { scenes_.find(scene_name_)->second(*this); });
    on_scene_loaded.Emit(scene_name_);
  } catch (const std::exception& failure) {
    Log::Error("Scene \"{}\" could not be built: {}", scene_name_, failure.what());
  }
}

Object& World::AddObject(std::string name) {
  ++tree_version_;
  return *roots_.emplace_back(new Object(*this, std::move(name)));
}

Object& World::Instantiate(const Template& build, std::optional<Pose> pose, Object* parent) {
  Object& root = parent ? parent->AddChild({}) : AddObject({});
  // Placed before the build, so creation hooks already see the pose.
  if (pose) root.SetPose(*pose);
  Build([&] { build(root); });
  return root;
}

void World::Build(const std::function<void()>& build) {
  const std::size_t first_added = unbuilt_.size();
  build();
  FinishBuilding(first_added);
}

void World::Reindex(Index& index, Object& object, std::string_view from, std::string_view to) {
  // Empty names and tags are not indexed. Otherwise `object` must be listed under `from`, as
  // neither search result is checked.
  if (!from.empty()) {
    std::vector<Object*>& list = index.find(from)->second;
    list.erase(std::next(std::find(list.rbegin(), list.rend(), &object)).base());
  }
  if (!to.empty()) index[std::string(to)].push_back(&object);
}

Object* World::Find(std::string_view name) const { return FirstActive(by_name_, name); }

Object* World::FindWithTag(std::string_view tag) const { return FirstActive(by_tag_, tag); }

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> matches;
  if (const auto entry = by_tag_.find(tag); entry != by_tag_.end()) {
    std::ranges::copy_if(entry->second, std::back_inserter(matches), &Object::active);
  }
  return matches;
}

}  // namespace pelvanto
