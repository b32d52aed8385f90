/*
 * Derives every number, direction and rotation from Next, which advances one 64-bit counter, so
 * the order and count of draws decide all later results.
 */
#include "platform/core/random.hpp"

namespace pelvanto {

Random& Random::Rules() {
  static Random stream(1);
  return stream;
}

Random& Random::Cosmetic() {
  static Random stream(2);
  return stream;
}

void Random::Seed(std::uint64_t seed) {
  // A temporary generator gives the two streams different seeds.
  Random seeds(seed);
  Rules() = Random(seeds.Next());
  Cosmetic() = Random(seeds.Next());
}

std::uint64_t Random::Next() {
  // A counter stepped by the golden ratio, its bits then mixed by two multiplications.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// 24 bits fit a float exactly, so the result stays below 1.
float Random::Value() { return float(Next() >> 40) / float(1 << 24); }

int Random::Int(int min, int end) {
  // The 64-bit difference cannot overflow, even across the whole int range.
  return end <= min ? min : int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(end) - min)));
}

Vec3 Random::Direction() {
  // A uniform height gives directions spread evenly over the sphere.
  const float y = Range(-1, 1);
  const float angle = Range(0, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Quat Random::Rotation() {
  const Quat aim = LookRotation(Direction());
  return aim * AngleAxis(Range(0, 360), kForward);
}

}  // namespace pelvanto
