#include "platform/physics/wheel_collider.hpp"

#include <array>

#include "platform/core/time.hpp"
#include "platform/physics/physics_impl.hpp"

namespace pelvanto {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr std::size_t kMostWheels = 8;
constexpr int kIterations = 3;
constexpr float kSlowestSlipSpeed = 3;     // Slip is measured against at least this, or it is infinite at rest. m/s
constexpr float kMostForwardSlip = 0.5f;   // Uncapped, a wheel spins up without limit and pushes while it brakes.
constexpr float kGroundSkin = 0.08f;       // A wheel this close above the ground still counts as on it. m
constexpr float kBumpStopRecovery = 0.3f;  // The share of any overtravel that is undone in one step.
constexpr float kFastestRecovery = 1;      // m/s

/// One direction in which a tyre pushes on the body.
struct Row {
  Row() = default;
  Row(const btRigidBody& body, const btVector3& arm, const Vec3& axis)
      : direction(ToBullet(axis)),
        lever(arm.cross(direction)),
        turn(body.getInvInertiaTensorWorld() * lever),
        softness(body.getInvMass() + turn.dot(lever)) {}

  float Speed(const btRigidBody& body) const {
    return direction.dot(body.getLinearVelocity()) + lever.dot(body.getAngularVelocity());
  }

  /// Makes `total` the step's impulse along this row, and returns the change.
  float SetImpulse(btRigidBody& body, float total) {
    const float change = total - std::exchange(impulse, total);
    body.setLinearVelocity(body.getLinearVelocity() + direction * (change * body.getInvMass()));
    body.setAngularVelocity(body.getAngularVelocity() + turn * change);
    return change;
  }

  btVector3 direction{0, 0, 0}, lever{0, 0, 0}, turn{0, 0, 0};
  float softness = 0;  // The change of speed for each unit of impulse.
  float impulse = 0;
};

}  // namespace

struct WheelCollider::Patch {
  Row normal, forward, sideways;
  float spring_force = 0;
  float travel_left = 0;
  // The two axes grip independently, each up to this share of the load.
  float forward_grip = 0;
  float sideways_grip = 0;
  float brake_impulse = 0;
};

float FrictionCurve::Evaluate(float slip) const {
  slip = std::abs(slip);
  const float rise = InverseLerp(0, extremum_slip, slip);
  const float value = slip < extremum_slip
                          ? extremum_value * rise * (2 - rise)
                          : Lerp(extremum_value, asymptote_value, SmoothStep(extremum_slip, asymptote_slip, slip));
  return stiffness > 0 ? value * stiffness : 0;
}

void WheelCollider::OnEnable() {
  body_ = object().GetInParents<Body>();
  mount_ = body_->object().ToLocalDirection(object().position() - body_->object().position());
  if (body_->state().wheels.size() < kMostWheels) body_->state().wheels.push_back(this);
}

void WheelCollider::OnDisable() {
  if (body_) std::erase(body_->state().wheels, this);
  hit_.reset();
}

Pose WheelCollider::wheel_pose() const {
  return {object().position() + object().up() * compression_,
          object().rotation() * FromEuler(roll_ * kRadToDeg, steer_angle, 0)};
}

void WheelCollider::Simulate(Body& body, std::span<WheelCollider* const> wheels, GroundProbe& ground) {
  const Pose& pose = body.state().current;
  Bounds reach;
  LayerMask layers = 0;
  for (const WheelCollider* wheel : wheels) {
    const Vec3 span = kUp * (wheel->radius + wheel->suspension_distance + kGroundSkin);
    reach.Include(pose.position + pose.rotation * (wheel->mount_ + span));
    reach.Include(pose.position + pose.rotation * (wheel->mount_ - span));
    layers |= wheel->ground_layers;
  }
  ground.Gather(reach, body.velocity(), layers, body.state().ground);

  std::array<Patch, kMostWheels> patches;
  const float resting_load = body.mass * kGravity / float(wheels.size());
  for (std::size_t i = 0; i < wheels.size(); ++i) patches[i] = wheels[i]->Prepare(body, ground, resting_load);

  const int iterations = body.kinematic() || body.frozen() ? 0 : kIterations;
  for (int iteration = 0; iteration < iterations; ++iteration) {
    // Back and forth, so that no wheel is always the first and the car does not pull to one side.
    const auto nth = [&](std::size_t i) { return (iteration + body.state().steps) % 2 ? wheels.size() - 1 - i : i; };
    for (std::size_t i = 0; i < wheels.size(); ++i) wheels[nth(i)]->SolveSuspension(body, patches[nth(i)]);
    for (std::size_t i = 0; i < wheels.size(); ++i) wheels[nth(i)]->SolveGrip(body, patches[nth(i)]);
  }
  ++body.state().steps;
  for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i]->Finish(body, patches[i]);
}

WheelCollider::Patch WheelCollider::Prepare(const Body& body, const GroundProbe& ground, float resting_load) {
  const Pose& pose = body.state().current;
  const btRigidBody& rigid = body.state().rigid;
  const Vec3 up = pose.rotation * kUp;
  const float steer = steer_angle * kDegToRad;
  const Vec3 heading = pose.rotation * Vec3(std::sin(steer), 0, std::cos(steer));
  const float half_travel = suspension_distance / 2;
  spin_ += motor_torque / inertia * kStep;

  // From the top of the tyre, so that a wheel pressed into the ground still finds it.
  Patch patch;
  const Vec3 top = pose.position + pose.rotation * mount_ + up * radius;
  const std::optional<RayHit> hit = ground.Cast(top, -up, 2 * radius + half_travel + kGroundSkin);
  if (!hit) {
    hit_.reset();
    compression_ = -half_travel;
    patch.forward.direction = ToBullet(heading);
    return patch;
  }

  const float compression = 2 * radius - hit->distance;
  compression_ = std::clamp(compression, -half_travel, half_travel);
  patch.travel_left = half_travel - compression;
  const float resting_compression = (suspension.target_position - 0.5f) * suspension_distance;
  patch.spring_force =
      compression < -half_travel ? -kInfinity : resting_load + suspension.spring * (compression - resting_compression);

  const btVector3 arm = ToBullet(hit->point) - rigid.getCenterOfMassPosition();
  const Vec3 sideways = Normalized(glm::cross(hit->normal, heading));
  patch.normal = Row(rigid, arm, hit->normal);
  patch.forward = Row(rigid, arm, glm::cross(sideways, hit->normal));
  patch.sideways = Row(rigid, arm, sideways);

  const float speed = patch.forward.Speed(rigid);
  const float slip_speed = std::max(std::abs(speed), kSlowestSlipSpeed);
  const float sideways_slip = patch.sideways.Speed(rigid) / slip_speed;
  patch.forward_grip = forward_friction.Evaluate((spin_ * radius - speed) / slip_speed);
  patch.sideways_grip = sideways_friction.Evaluate(sideways_slip) * sideways_grip;
  hit_ =
      WheelHit{.collider = hit->collider, .point = hit->point, .normal = hit->normal, .sideways_slip = sideways_slip};
  return patch;
}

// The spring and damper are solved for the end of the step, which is stable however stiff they are.
void WheelCollider::SolveSuspension(Body& body, Patch& patch) const {
  if (!hit_) return;
  btRigidBody& rigid = body.state().rigid;
  Row& row = patch.normal;
  const float unaided_speed = row.Speed(rigid) - row.impulse * row.softness;
  const float resistance = (suspension.spring * kStep + suspension.damper) * kStep;
  const float sprung = (patch.spring_force * kStep - resistance * unaided_speed) / (1 + resistance * row.softness);

  const float slowest = patch.travel_left >= 0
                            ? -patch.travel_left / kStep
                            : std::min(-patch.travel_left * kBumpStopRecovery / kStep, kFastestRecovery);
  const float bump_stop = (slowest - unaided_speed) / row.softness;
  row.SetImpulse(rigid, std::max({sprung, bump_stop, 0.0f}));
}

// Each impulse is what would cancel its slip, up to the grip: any more and the car would jitter at rest.
void WheelCollider::SolveGrip(Body& body, Patch& patch) {
  btRigidBody& rigid = body.state().rigid;
  const float load = patch.normal.impulse;
  const auto within = [](float value, float limit) { return std::clamp(value, -limit, limit); };

  if (hit_) {
    Row& side = patch.sideways;
    side.SetImpulse(rigid, within(side.impulse - side.Speed(rigid) / side.softness, patch.sideways_grip * load));
  }

  // The brake acts as one with the tyre: what stops the wheel must also stop the car that turns it.
  Row& roll = patch.forward;
  const float momentum = spin_ * inertia + (hit_ ? roll.Speed(rigid) / roll.softness * radius : 0);
  const float brake =
      within(patch.brake_impulse - momentum, std::abs(brake_torque) * kStep + rolling_resistance * load * radius);
  spin_ += (brake - std::exchange(patch.brake_impulse, brake)) / inertia;
  if (!hit_) return;

  const float wanted = (spin_ * radius - roll.Speed(rigid)) / (roll.softness + radius * radius / inertia);
  const float traction = patch.forward_grip * std::min(load, most_traction_load * kStep);
  spin_ -= roll.SetImpulse(rigid, within(roll.impulse + wanted, traction)) * radius / inertia;
}

void WheelCollider::Finish(const Body& body, const Patch& patch) {
  const float speed = patch.forward.Speed(body.state().rigid);
  const float slip_speed = std::max(std::abs(speed), kSlowestSlipSpeed);
  const float most_slip = body.kinematic() || body.frozen() ? 0 : kMostForwardSlip;
  const float slip = std::clamp((spin_ * radius - speed) / slip_speed, -most_slip, most_slip);
  spin_ = (speed + slip * slip_speed) / radius;
  roll_ = Repeat(roll_ + spin_ * kStep, 2 * kPi);
  if (!hit_) return;
  hit_->load = patch.normal.impulse / kStep;
  hit_->forward_slip = slip;
}

}  // namespace pelvanto
