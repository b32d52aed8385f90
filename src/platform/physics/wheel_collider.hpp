#pragma once

#include <optional>
#include <span>

#include "platform/scene/component.hpp"

namespace pelvanto {

class Body;
class GroundProbe;

/// Grip as a share of the wheel's load: rises to the extremum, falls to the asymptote and stays there.
struct FrictionCurve {
  float extremum_slip = 0.15f;
  float extremum_value = 1.15f;
  float asymptote_slip = 0.5f;
  float asymptote_value = 1;
  float stiffness = 1;  ///< Scales the whole curve; below 0 counts as 0.

  float Evaluate(float slip) const;
};

struct SuspensionSpring {
  float spring = 70000;          ///< N/m
  float damper = 3500;           ///< N s/m
  float target_position = 0.5f;  ///< Where it rests under the body's weight: 0 fully extended, 1 fully compressed.
};

struct WheelHit {
  Handle<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float load = 0;  ///< N
  float forward_slip = 0;
  float sideways_slip = 0;
};

/// A sprung wheel, cast as a ray, on a child of an object with a Body. Its own object stands at the wheel's centre at
/// mid-travel, with the body's axes. Every field may change at any time.
class WheelCollider : public Component {
 public:
  float radius = 0.33f;               ///< m
  float inertia = 1.1f;               ///< kg m²
  float suspension_distance = 0.05f;  ///< m of travel
  SuspensionSpring suspension;
  FrictionCurve forward_friction;
  FrictionCurve sideways_friction{0.1f, 1, 0.5f, 0.9f, 4.5f};
  /// Scales the sideways curve of this wheel alone: wider rear tyres.
  float sideways_grip = 1;
  /// Load beyond this adds no forward grip. N
  float most_traction_load = kInfinity;
  /// The layers it rolls on. Only colliders that stand still count.
  std::uint32_t ground_layers = ~0u;

  /// The share of its load that resists rolling, and holds a car at rest on a slight slope.
  float rolling_resistance = 0.01f;

  float motor_torque = 0;  ///< N m; negative drives backwards
  float brake_torque = 0;  ///< N m
  float steer_angle = 0;   ///< Degrees; positive turns right

  float rpm() const { return spin_ * 60 / (2 * kPi); }
  /// Its contact with the ground at the last step.
  const std::optional<WheelHit>& ground_hit() const { return hit_; }
  bool grounded() const { return hit_.has_value(); }
  /// The wheel's centre in the world, steered and rolled.
  Pose wheel_pose() const;

 private:
  friend class Physics;
  struct Patch;

  void OnEnable() override;
  void OnDisable() override;

  /// One step of all the wheels of one body.
  static void Simulate(Body& body, std::span<WheelCollider* const> wheels, GroundProbe& ground);
  Patch Prepare(const Body& body, const GroundProbe& ground, float resting_load);
  void SolveSuspension(Body& body, Patch& patch) const;
  void SolveGrip(Body& body, Patch& patch);
  void Finish(const Body& body, const Patch& patch);

  Handle<Body> body_;
  Vec3 mount_{};  // In the body's axes.
  std::optional<WheelHit> hit_;
  float spin_ = 0;         // rad/s
  float roll_ = 0;         // rad
  float compression_ = 0;  // m above mid-travel
};

}  // namespace pelvanto
