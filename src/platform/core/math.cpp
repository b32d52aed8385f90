/*
 * Implements vector, angle, rotation and noise helpers as free functions that keep no state.
 * Angles come in and go out in degrees and become radians only around the trigonometry. The
 * SmoothDamp functions share the Damp template, which rewrites a velocity that the caller owns.
 * Normalized answers zero for a vector too short to have a direction, and AngleAxis and
 * LookRotation test for that zero to fall back on the identity.
 */
#include "platform/core/math.hpp"

#include <stb/stb_perlin.h>

namespace pelvanto {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

float Dot(float a, float b) { return a * b; }
float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }

// The exact solution of a critically damped spring over one step.
template <class T>
T Damp(const T& current, const T& target, T& velocity, float smooth_time, float dt, float max_speed) {
  // Keeps omega finite, at most 2 / 1e-4 = 20000, even for a smooth time of zero.
  smooth_time = std::max(smooth_time, kShortestSmoothTime);
  const float omega = 2 / smooth_time;
  const float decay = std::exp(-omega * dt);

  T offset = current - target;
  const float distance = std::sqrt(Dot(offset, offset));
  const float reach = max_speed * smooth_time;
  // Caps the speed: with max_speed 10 and smooth_time 0.5, an offset of 20 shrinks to 5 and the
  // spring pulls towards a point only 5 away.
  if (distance > reach) offset *= reach / distance;

  // From 0 at rest to 1, with smooth_time 1 and dt 0.5: omega is 2, decay 0.368 and drift -1, so
  // result is 1 - 2 * 0.368 = 0.264 and velocity 0.736.
  const T drift = (velocity + offset * omega) * dt;
  const T result = current - offset + (offset + drift) * decay;
  velocity = (velocity - drift * omega) * decay;
  if (Dot(target - current, result - target) > 0) {  // Never past the target.
    velocity = T{};
    return target;
  }
  return result;
}

}  // namespace

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3 Normalized(const Vec3& v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : Vec3{};
}

float MoveTowards(float current, float target, float max_step) {
  return std::abs(target - current) <= max_step ? target : current + std::copysign(1.0f, target - current) * max_step;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float max_step) {
  const float distance = glm::distance(current, target);
  return distance <= max_step || distance == 0 ? target : current + (target - current) * (max_step / distance);
}

float Repeat(float value, float length) {
  // Floor wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding, and
  // the result can equal length itself.
  return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
  return Damp(current, target, velocity, smooth_time, dt, max_speed);
}

float SmoothDampAngle(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
  // The target is restated as the equivalent nearest to current, so 350 to 10 heads for 370 and
  // the result can leave 0..360.
  return Damp(current, current + DeltaAngle(current, target), velocity, smooth_time, dt, max_speed);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time, float dt, float max_speed) {
  return Damp(current, target, velocity, smooth_time, dt, max_speed);
}

float Angle(const Vec3& a, const Vec3& b) {
  if (SquaredLength(a) == 0 || SquaredLength(b) == 0) return 0;
  // Both arguments scale with the two lengths, so the vectors need not be normalized.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
  return glm::dot(axis, glm::cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat FromEuler(const Vec3& degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
  // Here right.y and up.y are close to zero too, so roll cannot be told from yaw; roll is set to 0
  // and yaw read from the right axis.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};  // Straight up or down: yaw takes it all.
  const auto wrap = [](float angle) { return std::fmod(angle * kRadToDeg + 360.0f, 360.0f); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // With up parallel to forward the cross product vanishes. The 0.5 test picks a world axis that
  // cannot be parallel to z as well.
  if (x == Vec3{}) x = Normalized(glm::cross(z, std::abs(z.y) > 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float k) { return glm::normalize(glm::slerp(from, to, Clamp01(k))); }

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.6f * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }

}  // namespace pelvanto
