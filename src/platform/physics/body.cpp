/*
 * Keeps a body's poses in step: the object's, those of the last two physics steps, and that of
 * Bullet's rigid body. FollowObject carries a pose set on the object over to the others, and
 * PlaceRigid passes it to Bullet. Changes to how the body is simulated are queued with the
 * physics.
 */
#include "platform/physics/physics_impl.hpp"

namespace pelvanto {

void PlaceRigid(const Body& body) {
  Body::State& state = body.state();
  const Pose& pose = state.current;
  // Bullet places a body by its centre of mass. With the object at (2, 0, 0), turned 90° about z,
  // and a centre of (1, 0, 0), the rigid body goes to (2, 1, 0).
  state.rigid.setCenterOfMassTransform(
      ToBullet(Pose{pose.position + pose.rotation * body.center_of_mass(), pose.rotation}));
}

void FollowObject(const Body& body) {
  Body::State& state = body.state();
  const Object& object = body.object();
  // Each on its own: turning a moving body must not drag it back to where it was last drawn.
  const bool moved = object.local_position() != state.shown.position;
  const bool turned = object.local_rotation() != state.shown.rotation;
  if (!moved && !turned) return;
  // Both steps get the new value, or the object would be drawn gliding there from its old place.
  if (moved) state.previous.position = state.current.position = object.position();
  if (turned) state.previous.rotation = state.current.rotation = object.rotation();
  state.shown = {object.local_position(), object.local_rotation()};
  PlaceRigid(body);
}

Body::Body() : state_(std::make_unique<State>()) {
  state_->rigid.setActivationState(DISABLE_DEACTIVATION);
  state_->rigid.setFlags(0);  // No gyroscopic torque.
  // No finite position or unit rotation equals these, so the first FollowObject takes both from
  // the object.
  state_->shown = {Vec3(kInfinity), Quat(0, 0, 0, 0)};
}

Body::~Body() {
  PhysicsOf(*this).Remove(*this);
  for (Collider* collider : state_->colliders) collider->Rebuild();
}

void Body::OnAttach() {
  // Colliders already below this object may have stood still or belonged to a body further up.
  for (Collider* collider : object().GetAllInChildren<Collider>()) collider->Rebuild();
  PhysicsOf(*this).Queue(*this);
}

void Body::OnEnable() { PhysicsOf(*this).Queue(*this); }

void Body::OnDisable() { PhysicsOf(*this).Queue(*this); }

void Body::SetCenterOfMass(const Vec3& center) {
  center_of_mass_ = center;
  PlaceRigid(*this);
  PhysicsOf(*this).Queue(*this);
}

void Body::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) != kinematic) PhysicsOf(*this).Queue(*this);
}

void Body::SetFrozen(bool frozen) {
  if (frozen == frozen_) return;
  // Must come before frozen_ is set, as the setters do nothing on a frozen body. On release they
  // are skipped, and the body starts from rest.
  SetVelocity({});
  SetAngularVelocity({});
  frozen_ = frozen;
  PhysicsOf(*this).Queue(*this);
}

Vec3 Body::velocity() const { return FromBullet(state_->rigid.getLinearVelocity()); }

void Body::SetVelocity(const Vec3& velocity) {
  if (!frozen_ && IsFinite(velocity)) state_->rigid.setLinearVelocity(ToBullet(velocity));
}

Vec3 Body::angular_velocity() const { return FromBullet(state_->rigid.getAngularVelocity()); }

void Body::SetAngularVelocity(const Vec3& velocity) {
  if (!frozen_ && IsFinite(velocity)) state_->rigid.setAngularVelocity(ToBullet(velocity));
}

void Body::AddForce(const Vec3& force, ForceMode mode) {
  if (mode == ForceMode::kForce) {
    state_->force += force;
  } else if (!kinematic_) {
    // An impulse of 10 N s on 2 kg adds 5 m/s; a velocity change is added as it is.
    SetVelocity(velocity() + (mode == ForceMode::kImpulse ? force / mass : force));
  }
}

void Body::AddTorque(const Vec3& torque, ForceMode mode) {
  if (mode == ForceMode::kForce) {
    state_->torque += torque;
  } else if (!kinematic_) {
    // The inertia differs by axis and turns with the body, so the world tensor stands in for a
    // division by mass.
    const Vec3 change = FromBullet(state_->rigid.getInvInertiaTensorWorld() * ToBullet(torque));
    SetAngularVelocity(angular_velocity() + (mode == ForceMode::kImpulse ? change : torque));
  }
}

Pose Body::pose() const {
  // Takes in a pose set on the object since the last step, which would otherwise be missed here.
  FollowObject(*this);
  return state_->current;
}

void Body::MoveTo(const Pose& pose) {
  if (kinematic_ && IsFinite(pose.position)) state_->destination = pose;
}

}  // namespace pelvanto
