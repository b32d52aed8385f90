#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/handle.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/routine.hpp"

namespace pelvanto {

class Collider;
class World;
struct Contact;

/// A piece of behaviour on an object. Its public fields are set by the builder that adds it; its hooks, in order:
///
///   OnCreate, OnEnable     when its builder has finished, or when its object is first activated
///   OnStart                before its first frame, when everything built with it has been created
///   OnPhysicsStep, then contacts and triggers; OnFrame; routines; OnLateFrame
///   OnDisable, OnDestroy
///
/// Hooks of one kind run in the order the components were created. A hook that throws is logged as an error.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }
  World& world() const { return object_->world(); }

  /// Another component of the same object, or null.
  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

  /// A disabled component is still created, and still hears contacts, triggers and messages.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Created, enabled and on an active object.
  bool running() const { return running_; }

  /// Runs `routine` up to its first wait. It ends with this component, or when the object is deactivated.
  RoutineId Start(Routine routine);
  /// Calls `action` after so much game time, even if the object is deactivated meanwhile.
  RoutineId CallLater(float seconds, std::function<void()> action);
  bool IsRunning(RoutineId id) const;
  void Stop(RoutineId id);
  void StopAllRoutines();

  /// Takes this component off its object at the end of the frame.
  void Destroy();

 protected:
  /// Called inside Object::Add, before the builder sets any field. For platform components that join a system.
  virtual void OnAttach() {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The defaults that mark a hook unused take the component off that hook's list, or out of its reports, so that it
  // costs nothing.
  virtual void OnPhysicsStep() { unused_hooks_ |= kStepHook; }
  virtual void OnFrame() { unused_hooks_ |= kFrameHook; }
  virtual void OnLateFrame() { unused_hooks_ |= kLateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// The window lost (true) or regained (false) the player's attention.
  virtual void OnPause(bool /*paused*/) {}
  /// The process is about to end.
  virtual void OnQuit() {}
  /// From Object::SendMessage.
  virtual void OnMessage(std::string_view /*name*/, const std::any& /*argument*/) {}

  // Contacts reach the object of the collider's body; triggers reach both that and the collider's own object.
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) { unused_hooks_ |= kContactStayHook; }
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) { unused_hooks_ |= kTriggerStayHook; }
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class Object;
  friend class Physics;
  friend class World;

  enum Hook : std::uint8_t {
    kStepHook = 1,
    kFrameHook = 2,
    kLateHook = 4,
    kContactStayHook = 8,
    kTriggerStayHook = 16
  };

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;  // The order of creation.
  std::uint8_t unused_hooks_ = 0;
  std::uint8_t dormant_hooks_ = 0;  // Those whose lists it was taken off while it was not running.
  bool enabled_ = true;
  bool built_ = false;  // Its builder has finished.
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
};

}  // namespace pelvanto
