#pragma once

#include <memory>

#include "platform/scene/component.hpp"

namespace pelvanto {

enum class ForceMode {
  kForce,           ///< N or N m, for the next physics step
  kImpulse,         ///< N s, at once
  kVelocityChange,  ///< m/s or rad/s, at once, whatever the mass
};

/// Lets the physics move its object. Outside a physics step the object's pose is interpolated between the last two
/// steps, so that what follows it moves smoothly. Setting the object's pose puts the body there.
class Body : public Component {
 public:
  // Read when the body is first simulated.
  float mass = 1;  ///< kg
  Vec3 inertia{};  ///< kg m² about x (pitch), y (yaw) and z (roll); zero derives it from the colliders
  bool use_gravity = true;

  // Read at every step. Damping is v *= max(0, 1 - damping × step).
  float linear_damping = 0;
  float angular_damping = 0.05f;
  /// The fastest it may turn about its own x, y and z. rad/s.
  Vec3 max_angular_speed{7};
  /// The fastest it may rise along its own y axis after a contact: keeps a crash from becoming a launch. m/s.
  float max_lift_speed = kInfinity;

  Body();
  ~Body() override;

  /// In the object's own axes.
  const Vec3& center_of_mass() const { return center_of_mass_; }
  void SetCenterOfMass(const Vec3& center);

  /// Moved only by MoveTo; pushes others and is not pushed.
  bool kinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  /// Held where it is, at rest, until it is released.
  bool frozen() const { return frozen_; }
  void SetFrozen(bool frozen);

  /// Of the centre of mass, in world axes. m/s.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  /// In world axes. rad/s.
  Vec3 angular_velocity() const;
  void SetAngularVelocity(const Vec3& velocity);

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::kForce);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::kForce);

  /// The object's pose at the last step.
  Pose pose() const;
  /// Takes a kinematic body there over the next step.
  void MoveTo(const Pose& pose);

  struct State;
  /// For the physics layer itself.
  State& state() const { return *state_; }

 private:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 center_of_mass_{};
  bool kinematic_ = false;
  bool frozen_ = false;
  std::unique_ptr<State> state_;
};

}  // namespace pelvanto
