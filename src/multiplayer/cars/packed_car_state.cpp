/*
 * Packs a car's state into small integers for sending and restores it on arrival. A horizontal
 * position becomes a 256 m sector and a 16-bit offset within it, in steps of about 4 mm. The
 * rotation drops its largest component, which UnpackQuaternion recovers from the unit length. Both
 * directions must use the same ranges and component order, or the pose comes back wrong.
 */
#include "multiplayer/cars/packed_car_state.hpp"

#include <array>

namespace pelvanto {
namespace {

constexpr float kLowest = -50, kHighest = 100;  // m
constexpr float MaxSpeedMps = PackedCarState::maxSpeedKmH * 0.2777778f;
/// No component but the largest of a unit quaternion can be larger.
constexpr float kLargestKept = 0.70710677f;
constexpr int kHalfRange = 32768;
constexpr float kSteps = 65535, kSignedSteps = 32767;

/// Halves go to the even integer.
long Nearest(float value) { return std::lrint(double(value)); }

std::int16_t QFloatToS16(float v, float min, float max) {
  // min becomes -32768 and max 32767. For the height, 150 m over 65535 steps is about 2.3 mm each.
  return std::int16_t(Nearest(InverseLerp(min, max, v) * kSteps) - kHalfRange);
}

float S16ToFloat(std::int16_t q, float min, float max) { return Lerp(min, max, float(q + kHalfRange) / kSteps); }

Quat NormalizeSafe(const Quat& q) {
  const float length = glm::length(q);
  return length < std::numeric_limits<float>::min() ? Quat() : q / length;
}

}  // namespace

PackedCarState PackedCarState::Pack(const CarState& state, std::uint16_t seq) {
  // floor, not truncation, keeps the offset from going negative: x = -10 gives sector -1, sent as
  // 32767, and an offset of 246 m.
  const float sx = std::floor(state.pos.x / sectorSize), sz = std::floor(state.pos.z / sectorSize);
  PackedCarState packed;
  packed.sectorX = std::uint16_t(long(sx) + kHalfRange);
  packed.sectorZ = std::uint16_t(long(sz) + kHalfRange);
  packed.px = QFloatToS16(state.pos.x - sectorSize * sx, 0, sectorSize);
  packed.py = QFloatToS16(state.pos.y, kLowest, kHighest);
  packed.pz = QFloatToS16(state.pos.z - sectorSize * sz, 0, sectorSize);
  packed.PackQuaternion(state.rot);
  packed.speed = std::uint16_t(Nearest(std::min(state.speed, MaxSpeedMps) * 100));
  packed.seq = seq;
  packed.serverTime = float(state.serverTime);
  return packed;
}

CarState PackedCarState::UnpackToState() const {
  return {{sectorSize * float(sectorX - kHalfRange) + S16ToFloat(px, 0, sectorSize), S16ToFloat(py, kLowest, kHighest),
           sectorSize * float(sectorZ - kHalfRange) + S16ToFloat(pz, 0, sectorSize)},
          UnpackQuaternion(),
          std::min(float(speed) / 100, MaxSpeedMps),
          serverTime};
}

void PackedCarState::PackQuaternion(const Quat& rotation) {
  const Quat q = NormalizeSafe(rotation);
  std::array components{q.x, q.y, q.z, q.w};
  const auto largest = std::ranges::max_element(components, {}, [](float c) { return std::abs(c); });
  rIndex = std::uint8_t(largest - components.begin());
  // q and -q are the same rotation, so the signs are flipped where needed to make the dropped
  // component positive; its sign need not be sent.
  const float sign = *largest < 0 ? -1 : 1;
  std::rotate(largest, largest + 1, components.end());

  const auto encode = [sign](float c) {
    return std::int16_t(Nearest(std::clamp(sign * c / kLargestKept, -1.0f, 1.0f) * kSignedSteps));
  };
  r0 = encode(components[0]);
  r1 = encode(components[1]);
  r2 = encode(components[2]);
}

Quat PackedCarState::UnpackQuaternion() const {
  const Vec3 kept = glm::clamp(Vec3(r0, r1, r2) / kSignedSteps, -1.0f, 1.0f) * kLargestKept;
  // Rounding can push the sum of squares past 1; max keeps the root real.
  std::array components{kept.x, kept.y, kept.z, std::sqrt(std::max(0.0f, 1 - SquaredLength(kept)))};
  // Moves the rebuilt component from the end to its place: with rIndex 1, the order x, z, w, y
  // becomes x, y, z, w. An index above 3 counts as 3.
  std::rotate(components.begin() + std::min<int>(rIndex, 3), components.end() - 1, components.end());
  return NormalizeSafe(Quat(components[3], components[0], components[1], components[2]));
}

}  // namespace pelvanto
