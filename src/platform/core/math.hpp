#pragma once

// Metres and degrees; +x right, +y up, +z forward (left-handed). A positive yaw turns right.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace pelvanto {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct Pose {
  Vec3 position{};
  Quat rotation{};
};

/// An axis-aligned box; empty until it has taken in a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  void Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool empty() const { return min.x > max.x; }
  Vec3 centre() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Moves a fraction `k`, clamped to 0..1, of the way from `from` to `to`.
template <class T>
T Lerp(const T& from, const T& to, float k) {
  return from + (to - from) * Clamp01(k);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// 0 below `from`, 1 above `to` and an S-curve between.
inline float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

inline float SquaredLength(const Vec3& v) { return glm::dot(v, v); }
bool IsFinite(const Vec3& v);

/// The unit vector, or zero for a vector of length 1e-5 or less.
Vec3 Normalized(const Vec3& v);

float MoveTowards(float current, float target, float max_step);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float max_step);

/// Wraps `value` into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, -180..180 degrees.
float DeltaAngle(float from, float to);

/// A critically damped approach to `target`. The caller keeps `velocity` from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt,
                 float max_speed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smooth_time, float dt,
                      float max_speed = kInfinity);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time, float dt,
                float max_speed = kInfinity);

/// The unsigned angle between two directions, 0..180 degrees; 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);
/// As Angle, negative when the turn from `a` to `b` is a negative one about `axis`.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Euler angles in degrees, applied z, then x, then y.
Quat FromEuler(const Vec3& degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler({x, y, z}); }
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation whose forward axis is `forward`; the identity when that is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest way between two rotations; `k` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float k);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3(1));

/// Smooth two-dimensional noise in 0..1.
float PerlinNoise(float x, float y);

}  // namespace pelvanto
