#pragma once

#include <cstdint>
#include <tuple>

#include "platform/core/math.hpp"

namespace pelvanto {

struct CarState {
  Vec3 pos{};
  Quat rot{};
  float speed = 0;        ///< m/s
  double serverTime = 0;  ///< s
};

/// A car's pose and speed as they cross the network: 25 bytes, in this order.
struct PackedCarState {
  static constexpr float sectorSize = 256;  ///< m
  static constexpr float maxSpeedKmH = 380;

  /// The square of the world that it is in, plus 32768.
  std::uint16_t sectorX = 0, sectorZ = 0;
  /// Within the sector, and from -50 to 100 m of height.
  std::int16_t px = 0, py = 0, pz = 0;
  /// The rotation without its largest component, which is number `rIndex` of x, y, z, w.
  std::int16_t r0 = 0, r1 = 0, r2 = 0;
  std::uint8_t rIndex = 0;
  std::uint16_t speed = 0;  ///< cm/s
  std::uint16_t seq = 0;
  float serverTime = 0;

  static auto Fields(auto& s) {
    return std::tie(s.sectorX, s.sectorZ, s.px, s.py, s.pz, s.r0, s.r1, s.r2, s.rIndex, s.speed, s.seq, s.serverTime);
  }

  static PackedCarState Pack(const CarState& state, std::uint16_t seq);
  CarState UnpackToState() const;

 private:
  void PackQuaternion(const Quat& rotation);
  Quat UnpackQuaternion() const;
};

}  // namespace pelvanto
