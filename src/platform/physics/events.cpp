// Finds contacts and trigger overlaps after a step, and tells the components concerned.

#include "platform/physics/physics_impl.hpp"

namespace pelvanto {
namespace {

constexpr float kTouching = 0.025f;  // m

Object& SideOf(const Collider& collider) {
  const Body* body = collider.state().body;
  return body ? body->object() : collider.object();
}

Vec3 VelocityOf(const Collider& collider) {
  const Body* body = collider.state().body;
  return body ? body->state().velocity_before_contacts : Vec3();
}

template <class Touches>
auto FindTouch(Touches& touches, const Collider* a, const Collider* b) {
  return std::ranges::find_if(touches, [&](const auto& touch) {
    return (touch.first == a && touch.second == b) || (touch.first == b && touch.second == a);
  });
}

}  // namespace

std::uint8_t Physics::Impl::UnusedBit(void (Component::*hook)(const Contact&)) {
  return hook == &Component::OnContactStay ? Component::kContactStayHook : 0;
}

std::uint8_t Physics::Impl::UnusedBit(void (Component::*hook)(Collider&)) {
  return hook == &Component::OnTriggerStay ? Component::kTriggerStayHook : 0;
}

// Most components of a car hear none of the contacts and overlaps that go on for as long as it races.
template <class Argument>
void Physics::Impl::Tell(Object& object, void (Component::*hook)(Argument&), Argument& argument) {
  const std::uint8_t unused = UnusedBit(hook);
  for (std::size_t i = 0; object.active() && i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (component.created_ && !(component.unused_hooks_ & unused)) {
      world_.Call(component, [&] { (component.*hook)(argument); });
    }
  }
}

// Contacts.

void Physics::Impl::FindTouches() {
  std::swap(touches_, earlier_touches_);
  touches_.clear();
  for (int i = 0; i < dynamics.dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dynamics.dispatcher.getManifoldByIndexInternal(i);
    Collider *first = ColliderOf(*manifold.getBody0()), *second = ColliderOf(*manifold.getBody1());
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
      auto touch = FindTouch(touches_, first, second);
      if (touch == touches_.end())
        touch = touches_.insert(touch, {first, second, {}, VelocityOf(*second) - VelocityOf(*first)});
      const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (touch->first == first ? 1.0f : -1.0f);
      touch->impulse += normal * point.getAppliedImpulse();
      if (touch->point_count < touch->points.size()) {
        touch->points[touch->point_count++] = {FromBullet(point.getPositionWorldOnB()), normal};
      }
    }
  }
}

void Physics::Impl::ReportTouches() {
  for (const Touch& earlier : earlier_touches_) {
    if (FindTouch(touches_, earlier.first, earlier.second) != touches_.end()) continue;
    Report({earlier.first, earlier.second}, &Component::OnContactEnd);
  }
  for (const Touch& touch : touches_) {
    const bool began = FindTouch(earlier_touches_, touch.first, touch.second) == earlier_touches_.end();
    Report(touch, began ? &Component::OnContactBegin : &Component::OnContactStay);
  }
}

void Physics::Impl::Report(const Touch& touch, void (Component::*hook)(const Contact&)) {
  if (!touch.first || !touch.second) return;
  std::array points = touch.points;
  const std::span<ContactPoint> used(points.data(), touch.point_count);
  Object &first = SideOf(*touch.first), &second = SideOf(*touch.second);

  const Contact for_first{&second, touch.second, used, touch.impulse, touch.relative_velocity};
  Tell(first, hook, for_first);
  for (ContactPoint& point : used) point.normal = -point.normal;
  const Contact for_second{&first, touch.first, used, -touch.impulse, -touch.relative_velocity};
  Tell(second, hook, for_second);
}

// Triggers.

Physics::Impl::OrientedBox::OrientedBox(Collider& collider)
    : collider(&collider), body(collider.state().body), half_axes(collider.object().matrix()) {
  const Bounds& bounds = collider.state().bounds;
  centre = collider.object().ToWorldPoint(bounds.centre());
  for (int axis = 0; axis < 3; ++axis) half_axes[axis] *= bounds.size()[axis] / 2;
  radius = glm::length(half_axes[0] + half_axes[1] + half_axes[2]);
}

// Two boxes overlap unless a face of either, or a pair of their edges, gives an axis that separates them.
bool Physics::Impl::OrientedBox::Overlaps(const OrientedBox& other) const {
  const Vec3 between = other.centre - centre;
  // Asked up to fifteen times for each pair that comes near enough.
  const auto separates = [&](const Vec3& axis) __attribute__((always_inline)) {
    const Vec3 reach = glm::abs(axis * half_axes) + glm::abs(axis * other.half_axes);
    return std::abs(glm::dot(between, axis)) > reach.x + reach.y + reach.z;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(half_axes[i]) || separates(other.half_axes[i])) return false;
  }
  for (int i = 0; i < 9; ++i) {
    if (separates(glm::cross(half_axes[i / 3], other.half_axes[i % 3]))) return false;
  }
  return true;
}

void Physics::Impl::FindOverlaps() {
  solid_boxes_.clear();
  for (const Body* body : bodies_) {
    for (Collider* solid : body->state().colliders) solid_boxes_.emplace_back(*solid);
  }
  found_overlaps_.clear();
  if (solid_boxes_.empty()) return;
  SortSolidsAlongX();
  for (Collider* trigger : triggers_) {
    const OrientedBox box(*trigger);
    for (const std::size_t near : SolidsNear(box)) {
      const OrientedBox& solid = solid_boxes_[near];
      const float reach = box.radius + solid.radius;
      if (SquaredLength(solid.centre - box.centre) > reach * reach || solid.body == box.body) continue;
      if (dynamics.layers.Meet(*trigger, *solid.collider) && box.Overlaps(solid)) {
        found_overlaps_.push_back({trigger, solid.collider});
      }
    }
  }
}

// A trigger then looks only at the solids within its reach along x: most of them are far from every car.
void Physics::Impl::SortSolidsAlongX() {
  solids_along_x_.clear();
  for (std::size_t i = 0; i < solid_boxes_.size(); ++i) solids_along_x_.push_back({solid_boxes_[i].along_x(), i});
  std::ranges::sort(solids_along_x_, {}, &SolidAlongX::x);
  widest_solid_ = std::ranges::max(solid_boxes_, {}, &OrientedBox::radius).radius;
}

// In the order of solid_boxes_, so that overlaps are found and reported in the same order as by a look at every one.
std::span<const std::size_t> Physics::Impl::SolidsNear(const OrientedBox& box) {
  // A little more than the reach, so that the exact test below still decides every sphere at its edge.
  constexpr float kSlack = 1e-3f;
  const float reach = (box.radius + widest_solid_) * (1 + kSlack) + kSlack;
  const float farthest = box.centre.x + reach;
  near_solids_.clear();
  // Written so that a box out of bounds looks at every solid.
  auto near = std::ranges::lower_bound(solids_along_x_, box.centre.x - reach, {}, &SolidAlongX::x);
  for (; near != solids_along_x_.end() && !(near->x > farthest); ++near) near_solids_.push_back(near->solid);
  std::ranges::sort(near_solids_);
  return near_solids_;
}

// A hook may deactivate a collider, which ends its overlaps at once: overlaps_ is always what has been reported.
void Physics::Impl::ReportOverlaps() {
  const auto holds = [](const std::vector<Overlap>& list, const Overlap& wanted) {
    return std::ranges::any_of(list, [&](const Overlap& overlap) {
      return overlap.trigger.get() == wanted.trigger.get() && overlap.solid.get() == wanted.solid.get();
    });
  };
  for (std::size_t i = 0; i < overlaps_.size(); ++i) {
    if (!holds(found_overlaps_, overlaps_[i])) Report(std::exchange(overlaps_[i], {}), &Component::OnTriggerExit);
  }
  std::erase_if(overlaps_, [](const Overlap& overlap) { return !overlap.trigger; });
  for (const Overlap& overlap : found_overlaps_) {
    if (!overlap.trigger->running() || !overlap.solid->running()) continue;
    const bool began = !holds(overlaps_, overlap);
    if (began) overlaps_.push_back(overlap);
    Report(overlap, began ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
  }
}

void Physics::Impl::EndOverlaps(Collider& collider) {
  for (std::size_t i = 0; i < overlaps_.size(); ++i) {
    if (overlaps_[i].trigger != &collider && overlaps_[i].solid != &collider) continue;
    Report(std::exchange(overlaps_[i], {}), &Component::OnTriggerExit);
  }
}

void Physics::Impl::Report(const Overlap& overlap, void (Component::*hook)(Collider&)) {
  if (!overlap.trigger || !overlap.solid) return;
  const auto tell_side = [&](const Collider& own, Collider& other) {
    Tell(own.object(), hook, other);
    if (&SideOf(own) != &own.object()) Tell(SideOf(own), hook, other);
  };
  tell_side(*overlap.trigger, *overlap.solid);
  tell_side(*overlap.solid, *overlap.trigger);
}

}  // namespace pelvanto
