/*
 * Keeps a tree of owned objects and the state each derives from its ancestors: whether it is
 * active and where it stands in the world. Activity is pushed down at once by UpdateActivity,
 * while placement is only marked stale by MarkMoved and worked out by Place when next read.
 * Adding, moving, reordering or deleting raises the world's tree_version_. Destroy merely queues
 * the object with the world; the destructor takes down the subtree.
 */
#include "platform/scene/object.hpp"

#include <stdexcept>

#include "platform/scene/world.hpp"

namespace pelvanto {

void Object::Deleter::operator()(Component* component) const { delete component; }

Object::Object(World& world, std::string name) : world_(world) { SetName(std::move(name)); }

Object::~Object() {
  ++world_.tree_version_;
  // Youngest first, here and in the world's lists, which are searched from the back.
  while (!children_.empty()) delete children_.back();
  for (; !components_.empty(); components_.pop_back()) delete components_.back();
  SetName({});
  SetTag({});
  std::vector<Object*>& list = siblings();
  // The base of a reverse iterator lies one past the element it names, hence the extra step. For a
  // child, this erase is also what lets the parent's deleting loop come to an end.
  list.erase(std::next(std::find(list.rbegin(), list.rend(), this)).base());
}

Object& Object::SetName(std::string name) {
  // Comes before the assignment, as it needs both the old name and the new.
  World::Reindex(world_.by_name_, *this, name_, name);
  name_ = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string tag) {
  World::Reindex(world_.by_tag_, *this, tag_, tag);
  tag_ = std::move(tag);
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("no layer " + std::to_string(layer) + " for " + name_);
  layer_ = layer;
  return *this;
}

Object& Object::SetActive(bool active) {
  active_self_ = active;
  UpdateActivity();
  return *this;
}

void Object::UpdateActivity() {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  MarkActive(active);  // The whole tree first, so that its hooks can find each other.
  if (!active) {
    for (auto& running : world_.routines_) {
      if (running.owner && running.ends_on_deactivation && !running.owner->object().active_) running.owner = nullptr;
    }
  }
  world_.RefreshTree(*this);
}

void Object::MarkActive(bool active) {
  active_ = active;
  for (Object* child : children_) {
    // A child switched off by itself is already inactive with its whole subtree, so it is passed
    // over either way.
    if (child->active_self_) child->MarkActive(active);
  }
}

void Object::Destroy() { world_.doomed_objects_.emplace_back(this); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  persistent_ = true;
}

std::vector<Object*>& Object::siblings() { return parent_ ? parent_->children_ : world_.roots_; }

Object& Object::AddChild(std::string name) {
  ++world_.tree_version_;
  Object& child = *children_.emplace_back(new Object(world_, std::move(name)));
  child.parent_ = this;
  child.layer_ = layer_;
  child.active_ = active_;
  return child;
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

void Object::SetParent(Object* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // Checked before anything changes, so a throw leaves the tree as it was.
  for (const Object* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw std::logic_error(name_ + " cannot be its own descendant");
  }
  const Pose world_pose = pose();
  const Vec3 world_scale = scale();
  ++world_.tree_version_;
  // The list depends on parent_, so leave the old one before the assignment and join the new one
  // after it.
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().push_back(this);
  MarkMoved();
  // The pose was read under the old parent and is converted under the new one. A world scale of 6
  // below a parent of scale 2 becomes a local scale of 3.
  if (keep_world_pose) SetPose(world_pose).SetLocalScale(parent ? world_scale / parent->scale() : world_scale);
  UpdateActivity();
}

void Object::SetSiblingIndex(int index) {
  ++world_.tree_version_;
  std::vector<Object*>& list = siblings();
  std::erase(list, this);
  // The size is taken after the removal: in a list of three, index 9 is clamped to 2, the end. A
  // negative index means the front.
  list.insert(list.begin() + std::clamp(index, 0, int(list.size())), this);
}

Object* Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // Only the first child of that name is followed; a later one with the same name is not tried.
    return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (Object* match = child->name_ == name ? child : child->FindDescendant(name)) return match;
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component, Deleter> owned) {
  ++world_.tree_version_;
  // Listed before the pointer is released, so that the component is still freed if the list cannot
  // grow.
  components_.push_back(owned.get());
  Component& component = *owned.release();
  component.object_ = this;
  world_.unbuilt_.emplace_back(&component);
  component.OnAttach();
  return component;
}

void Object::SendMessage(std::string_view name, const std::any& argument) {
  // The size and the active flag are read again each turn, since a handler may add components or
  // deactivate the object.
  for (std::size_t i = 0; active_ && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.created_) world_.Call(component, [&] { component.OnMessage(name, argument); });
  }
}

Object& Object::SetLocalPosition(const Vec3& position) {
  local_position_ = position;
  MarkMoved();
  return *this;
}

Object& Object::SetLocalRotation(const Quat& rotation) {
  local_rotation_ = rotation;
  MarkMoved();
  return *this;
}

Object& Object::SetLocalScale(const Vec3& scale) {
  local_scale_ = scale;
  MarkMoved();
  return *this;
}

Object& Object::SetPosition(const Vec3& position) {
  return SetLocalPosition(parent_ ? parent_->ToLocalPoint(position) : position);
}

Object& Object::SetRotation(const Quat& rotation) {
  return SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->rotation()) * rotation) : rotation);
}

Object& Object::SetPose(const Pose& pose) { return SetPosition(pose.position).SetRotation(pose.rotation); }

Object& Object::LookAt(const Vec3& point, const Vec3& up) { return SetRotation(LookRotation(point - position(), up)); }

// Multiplying on the right is what makes the turn about its own axes; normalizing keeps rounding
// errors from building up.
Object& Object::Rotate(const Quat& turn) { return SetLocalRotation(glm::normalize(local_rotation_ * turn)); }

void Object::MarkMoved() {
  if (moved_) return;  // Then so are all its descendants.
  moved_ = true;
  for (Object* child : children_) child->MarkMoved();
}

void Object::Place() const {
  placement_ = {Compose(local_position_, local_rotation_, local_scale_), local_rotation_, local_scale_};
  if (parent_) {
    // Placing the parent first means that no placed object has a stale ancestor, which the early
    // return in MarkMoved relies on.
    const Placement& outer = parent_->Placed();
    placement_ = {outer.matrix * placement_.matrix, outer.rotation * local_rotation_, outer.scale * local_scale_};
  }
  moved_ = false;
}

}  // namespace pelvanto
