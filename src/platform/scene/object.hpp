#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace pelvanto {

class Component;
class World;

/// A named place in the scene that owns its children and its components.
class Object final : public Tracked {
 public:
  ~Object() override;

  World& world() const { return world_; }

  const std::string& name() const { return name_; }
  Object& SetName(std::string name);
  const std::string& tag() const { return tag_; }
  Object& SetTag(std::string tag);
  /// 0..31; decides what it collides with and which cameras see it. A new child starts on its parent's layer.
  int layer() const { return layer_; }
  Object& SetLayer(int layer);

  /// Its own switch.
  bool active_self() const { return active_self_; }
  /// Switched on, as are all its ancestors.
  bool active() const { return active_; }
  Object& SetActive(bool active);

  /// Removes it and its descendants at the end of the frame.
  void Destroy();
  /// Makes it a root that outlives scene changes.
  void KeepAcrossScenes();

  // Hierarchy.

  Object& AddChild(std::string name);
  Object* parent() const { return parent_; }
  Object& root();
  std::span<Object* const> children() const { return children_; }
  /// A null parent makes it a root.
  void SetParent(Object* parent, bool keep_world_pose = true);
  void SetSiblingIndex(int index);
  /// The child at a path such as "Mesh/Halo", active or not; null when there is none.
  Object* FindChild(std::string_view path) const;
  /// The first object of that name at any depth, active or not.
  Object* FindDescendant(std::string_view name) const;

  // Components.

  /// Its creation hooks run once the builder, or the hook that is adding it, has finished: set its fields first.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::unique_ptr<Component, Deleter>(new T(std::forward<Args>(args)...))));
  }

  /// The first component that is a `T` (a class or an interface), or null. Keep the result: this is a search.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  /// Here or on the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }

  /// Here or on a descendant, depth first.
  template <class T>
  T* GetInChildren(bool include_inactive = false) const {
    if (T* match = Get<T>()) return match;
    for (const Object* child : children_) {
      if (!include_inactive && !child->active_self_) continue;
      if (T* match = child->GetInChildren<T>(include_inactive)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(bool include_inactive = false) const {
    std::vector<T*> matches;
    Collect(matches, include_inactive);
    return matches;
  }

  std::span<Component* const> components() const { return components_; }

  /// Calls OnMessage on every component of an active object. No receiver is required.
  void SendMessage(std::string_view name, const std::any& argument = {});

  // Transform, relative to the parent.

  const Vec3& local_position() const { return local_position_; }
  const Quat& local_rotation() const { return local_rotation_; }
  const Vec3& local_scale() const { return local_scale_; }
  Object& SetLocalPosition(const Vec3& position);
  Object& SetLocalRotation(const Quat& rotation);
  Object& SetLocalScale(const Vec3& scale);

  // Transform, in the world.

  Vec3 position() const { return Vec3(matrix()[3]); }
  const Quat& rotation() const { return Placed().rotation; }
  const Vec3& scale() const { return Placed().scale; }
  const Mat4& matrix() const { return Placed().matrix; }
  Pose pose() const { return {position(), rotation()}; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Object& SetPosition(const Vec3& position);
  Object& SetRotation(const Quat& rotation);
  Object& SetPose(const Pose& pose);
  Object& LookAt(const Vec3& point, const Vec3& up = kUp);
  /// Turns it about its own axes.
  Object& Rotate(const Quat& turn);

  Vec3 ToWorldPoint(const Vec3& local) const { return Vec3(matrix() * Vec4(local, 1)); }
  Vec3 ToLocalPoint(const Vec3& point) const { return ToLocalDirection(point - position()) / scale(); }
  Vec3 ToWorldDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 ToLocalDirection(const Vec3& direction) const { return glm::conjugate(rotation()) * direction; }

 private:
  friend class World;

  struct Deleter {
    void operator()(Component* component) const;
  };

  struct Placement {
    Mat4 matrix{1};
    Quat rotation{};
    Vec3 scale{1};
  };

  Object(World& world, std::string name);

  Component& Attach(std::unique_ptr<Component, Deleter> component);
  std::vector<Object*>& siblings();
  void UpdateActivity();
  void MarkActive(bool active);
  void MarkMoved();
  void Place() const;
  const Placement& Placed() const {
    if (moved_) Place();
    return placement_;
  }

  template <class T>
  void Collect(std::vector<T*>& matches, bool include_inactive) const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    for (const Object* child : children_) {
      if (include_inactive || child->active_self_) child->Collect(matches, include_inactive);
    }
  }

  World& world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_ = true;
  bool persistent_ = false;
  mutable bool moved_ = true;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;       // Owned.
  std::vector<Component*> components_;  // Owned.

  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_{1};
  mutable Placement placement_;
};

}  // namespace pelvanto
