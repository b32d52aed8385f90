/*
 * Keeps Bullet's world in line with the scene's colliders and bodies, and runs the physics step.
 * Changes to either are queued and made by Flush, which comes before rays, steps and poses shown,
 * so none of these meets a half-changed world. A step sets the speeds in Accelerate, lets Bullet
 * move the bodies, corrects the outcome in Settle, and then finds and reports contacts and
 * overlaps. Each body's state holds its previous and current poses, between which Show blends for
 * drawing.
 */
#include "platform/core/time.hpp"
#include "platform/physics/physics_impl.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace pelvanto {
namespace {

constexpr float kStep = Time::kPhysicsStep;

bool TakesPart(const Component& component) { return component.enabled() && component.object().active(); }

void Dress(btCollisionObject& object, Collider* collider) {
  object.setUserPointer(collider);
  if (!collider) return;
  object.setFriction(collider->material.friction);
  object.setRestitution(collider->material.bounciness);
}

// The shape was made at the object's scale, so dividing by that scale gives bounds that hold in
// the object's own units.
Bounds UnscaledBounds(const btCollisionShape& shape, const Vec3& scale, const Vec3& origin) {
  btVector3 min, max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  return {FromBullet(min) / scale + origin, FromBullet(max) / scale + origin};
}

// The vector part of a quaternion is the axis times the sine of half the angle, so twice it is
// nearly the angle for small turns: 0.1 rad comes out as 0.09996. As a quaternion and its negative
// are the same rotation, a negative w is flipped to take the short way round.
Vec3 AngularVelocityBetween(const Quat& from, const Quat& to) {
  Quat turn = to * glm::conjugate(from);
  if (turn.w < 0) turn = -turn;
  return Vec3(turn.x, turn.y, turn.z) * (2 / kStep);
}

}  // namespace

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask layers) {
  constexpr float kLongestRay = 1e4f;
  const Vec3 unit = Normalized(direction);
  // The negated comparison refuses a NaN length along with zero and negative ones.
  if (!IsFinite(origin) || unit == Vec3() || !(length > 0)) return std::nullopt;
  impl_->Flush();
  return CastRay(impl_->dynamics.broadphase, origin, unit, std::min(length, kLongestRay), layers);
}

void Physics::NameLayer(int layer, std::string name) { impl_->layer_names.at(layer) = std::move(name); }

std::optional<int> Physics::FindLayer(std::string_view name) const {
  const auto found = std::ranges::find(impl_->layer_names, name);
  // Layers without a name hold an empty string, which an empty name would otherwise find.
  if (name.empty() || found == impl_->layer_names.end()) return std::nullopt;
  return int(found - impl_->layer_names.begin());
}

void Physics::SetLayersCollide(int a, int b, bool collide) { impl_->dynamics.layers.Set(a, b, collide); }

// Puts objects back from the blended poses that EndSteps left to those of the last step, from
// which the next one starts.
void Physics::BeginStep() { impl_->Show(1); }

void Physics::Step() { impl_->Step(); }

void Physics::EndSteps(float fraction) { impl_->Show(fraction); }

// Membership.

void Physics::Impl::Queue(Collider& collider) {
  // The flag allows one entry until Flush clears it, however often the collider changes in
  // between.
  if (!std::exchange(collider.state().queued, true)) queued_colliders_.emplace_back(&collider);
}

void Physics::Impl::Queue(Body& body) {
  if (!std::exchange(body.state().queued, true)) queued_bodies_.emplace_back(&body);
}

// Colliders go first, because inserting or removing one on a body queues that body, which is then
// rebuilt in the same call. Whatever is queued is taken out and put back afresh, even if it only
// changed; a component that no longer takes part is just taken out.
void Physics::Impl::Flush() {
  for (const Handle<Collider>& collider : queued_colliders_) {
    if (!collider) continue;
    collider->state().queued = false;
    Remove(*collider);
    if (TakesPart(*collider)) Insert(*collider);
  }
  queued_colliders_.clear();
  for (const Handle<Body>& body : queued_bodies_) {
    if (!body) continue;
    body->state().queued = false;
    Remove(*body);
    if (TakesPart(*body)) Insert(*body);
  }
  queued_bodies_.clear();
}

void Physics::Impl::Insert(Collider& collider) {
  Collider::State& state = collider.state();
  const Object& object = collider.object();
  // A mirrored scale counts as its size, and a flat one as 1e-4, so that UnscaledBounds does not
  // divide by zero.
  const Vec3 scale = glm::max(glm::abs(object.scale()), 1e-4f);
  state.shape = collider.MakeShape(scale);
  if (!state.shape) return;
  state.origin = collider.origin();
  state.bounds = UnscaledBounds(*state.shape, scale, state.origin);
  state.placed_at = object.matrix();
  state.body = collider.body();
  const auto* box = dynamic_cast<const BoxCollider*>(&collider);
  state.is_barrier = box && box->is_barrier && !state.body;

  if (collider.is_trigger) {
    triggers_.push_back(&collider);
  } else if (state.body) {
    // The shape reaches Bullet only when the queued body is assembled again.
    state.body->state().colliders.push_back(&collider);
    Queue(*state.body);
  } else {
    state.standing = std::make_unique<btCollisionObject>();
    state.standing->setCollisionShape(state.shape.get());
    state.standing->setWorldTransform(ToBullet(Pose{object.ToWorldPoint(state.origin), object.rotation()}));
    Dress(*state.standing, &collider);
    dynamics.AddStanding(*state.standing);
  }
}

void Physics::Impl::Remove(Collider& collider) {
  Collider::State& state = collider.state();
  // Without a shape it was never inserted, so there is nothing to undo.
  if (!state.shape) return;
  if (state.standing) {
    dynamics.RemoveStanding(*state.standing);
    state.standing.reset();
  } else if (!std::erase(triggers_, &collider) && state.body) {
    Remove(*state.body);  // Its shape holds this one.
    std::erase(state.body->state().colliders, &collider);
    Queue(*state.body);
  }
  // Last, since until here the standing object or the body's compound shape still points to it.
  state.shape.reset();
}

void Physics::Impl::Insert(Body& body) {
  Body::State& state = body.state();
  FollowObject(body);
  Assemble(body);
  dynamics.addRigidBody(&state.rigid);
  bodies_.push_back(&body);
  state.simulated = true;
}

void Physics::Impl::Remove(Body& body) {
  Body::State& state = body.state();
  // Flush also calls this for bodies not yet simulated, for which it does nothing.
  if (!std::exchange(state.simulated, false)) return;
  dynamics.RemoveBody(state.rigid);
  std::erase(bodies_, &body);
  while (state.shape.getNumChildShapes() > 0) state.shape.removeChildShapeByIndex(0);
}

// Gives the Bullet body its shape and mass.
void Physics::Impl::Assemble(Body& body) {
  Body::State& state = body.state();
  const Object& object = body.object();
  state.corners.clear();
  for (const Collider* collider : state.colliders) {
    // Bullet takes a body's origin to be its centre of mass, so shapes are placed relative to that
    // and Settle takes the offset off again. With the centre 0.5 m up, a collider 2 m up sits at
    // 1.5 m.
    const Vec3 offset = collider->object().ToWorldPoint(collider->state().origin) - object.position();
    const btTransform place = ToBullet(Pose{object.ToLocalDirection(offset) - body.center_of_mass(),
                                            glm::conjugate(object.rotation()) * collider->object().rotation()});
    auto& shape = static_cast<btPolyhedralConvexShape&>(*collider->state().shape);
    state.shape.addChildShape(place, &shape);
    // A Bullet box counts its margin in its vertices already; the other shapes' margin lies around
    // theirs.
    const float rounding = shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? 0 : shape.getMargin();
    for (int i = 0; i < shape.getNumVertices(); ++i) {
      btVector3 corner;
      shape.getVertex(i, corner);
      state.corners.push_back({place * corner, rounding});
    }
  }
  state.shape.recalculateLocalAabb();
  Dress(state.rigid, state.colliders.empty() ? nullptr : state.colliders.front());

  btVector3 inertia = ToBullet(body.inertia);
  // An inertia given by the body wins. Without one, a body with no colliders gets its mass about
  // each axis, 10 for 10 kg, as there is no shape to work it out from.
  if (inertia.isZero() && state.colliders.empty()) inertia = btVector3(1, 1, 1) * body.mass;
  if (inertia.isZero()) state.shape.calculateLocalInertia(body.mass, inertia);
  // A mass of zero keeps contacts from pushing a held body.
  const bool held = body.kinematic() || body.frozen();
  state.rigid.setMassProps(held ? 0 : body.mass, held ? btVector3(0, 0, 0) : inertia);
  state.rigid.setCollisionFlags(held ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  state.rigid.updateInertiaTensor();
}

// The step.

void Physics::Impl::Step() {
  Flush();
  for (Body* body : bodies_) Accelerate(*body);
  // With no substeps allowed, Bullet takes exactly one step of this length and keeps no leftover
  // time of its own.
  if (!bodies_.empty()) dynamics.stepSimulation(kStep, 0);
  for (Body* body : bodies_) Settle(*body);
  FindTouches();
  // Objects take their new poses before overlaps are sought and before any hook runs.
  Show(1);
  FindOverlaps();
  ReportTouches();
  ReportOverlaps();
}

void Physics::Impl::Accelerate(Body& body) {
  Body::State& state = body.state();
  FollowObject(body);
  // Emptied even for a held body, so forces last one step and don't pile up until it is let go.
  const Vec3 force = std::exchange(state.force, {}), torque = std::exchange(state.torque, {});
  if (body.kinematic() || body.frozen()) {
    const Pose to = state.destination.value_or(state.current);
    // The speed that reaches the destination in just this step, so that contacts feel a moving
    // body. Without a destination it is zero.
    state.rigid.setLinearVelocity(ToBullet((to.position - state.current.position) / kStep));
    state.rigid.setAngularVelocity(ToBullet(AngularVelocityBetween(state.current.rotation, to.rotation)));
  } else {
    // The share of speed left after the step, stopped at zero because strong damping would
    // otherwise reverse the motion.
    const auto kept = [](float damping) { return damping > 0 ? std::max(0.0f, 1 - damping * kStep) : 1; };
    body.AddForce((force - kUp * (body.use_gravity ? kGravity * body.mass : 0)) * kStep, ForceMode::kImpulse);
    body.AddTorque(torque * kStep, ForceMode::kImpulse);
    body.SetVelocity(body.velocity() * kept(body.linear_damping));
    body.SetAngularVelocity(body.angular_velocity() * kept(body.angular_damping));
  }
  if (!state.wheels.empty()) WheelCollider::Simulate(body, state.wheels, ground_);
  // Taken after forces, damping and wheels, so that what Settle finds beyond it is the work of
  // Bullet's step.
  state.velocity_before_contacts = body.velocity();
}

void Physics::Impl::Settle(Body& body) {
  Body::State& state = body.state();
  state.previous = state.current;
  const std::optional<Pose> destination = std::exchange(state.destination, std::nullopt);
  if (body.kinematic() || body.frozen()) {
    state.current = destination.value_or(state.current);
  } else {
    const Quat& rotation = state.previous.rotation;
    const Vec3 up = rotation * kUp;
    // Only lift gained in the step is cut. With a limit of 1 m/s, a body that rose at 3 before
    // contacts and at 5 after them keeps 3, and the excess is 2.
    const float lift_limit = std::max(body.max_lift_speed, glm::dot(state.velocity_before_contacts, up));
    const Vec3 excess_lift = up * std::max(0.0f, glm::dot(body.velocity(), up) - lift_limit);
    // Measured in the body's own axes, so that each is limited by itself.
    const Vec3 spin = glm::conjugate(rotation) * body.angular_velocity();
    const Vec3 allowed_spin = glm::clamp(spin, -body.max_angular_speed, body.max_angular_speed);
    body.SetVelocity(body.velocity() - excess_lift);
    if (allowed_spin != spin) body.SetAngularVelocity(rotation * allowed_spin);

    // Bullet has already moved it at the speeds that have just been limited.
    const btQuaternion turned = state.rigid.getOrientation();
    const Vec3 excess_turn = (spin - allowed_spin) * kStep;
    // The excess turn is in the body's axes, so its inverse is multiplied on the right.
    state.current.rotation = glm::normalize(Quat(turned.w(), turned.x(), turned.y(), turned.z()) *
                                            AngleAxis(-glm::length(excess_turn) * kRadToDeg, excess_turn));
    state.current.position = FromBullet(state.rigid.getCenterOfMassPosition()) - excess_lift * kStep -
                             state.current.rotation * body.center_of_mass();
    // Bullet's own pose is right when nothing was cut; otherwise, and for held bodies, it has to
    // be placed anew.
    if (excess_turn == Vec3() && excess_lift == Vec3()) return;
  }
  PlaceRigid(body);
}

void Physics::Impl::Show(float fraction) {
  Flush();
  for (Body* body : bodies_) {
    FollowObject(*body);
    Body::State& state = body->state();
    Object& object = body->object();
    // With positions of 10 m and 11 m, a fraction of 0.25 shows 10.25 m. From 1 on, the current
    // pose is used exactly, with no rounding from the blend.
    object.SetPose(fraction >= 1 ? state.current
                                 : Pose{Lerp(state.previous.position, state.current.position, fraction),
                                        Slerp(state.previous.rotation, state.current.rotation, fraction)});
    state.shown = {object.local_position(), object.local_rotation()};
  }
}

}  // namespace pelvanto
