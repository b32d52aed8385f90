#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/core/math.hpp"

namespace pelvanto {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A seed that a name always gives, on every machine.
  static constexpr std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const char letter : name) seed = seed * 131 + std::uint64_t(letter);
    return seed;
  }

  /// The stream for everything that can change the outcome of a session.
  static Random& Rules();
  /// The stream for what is only seen or heard, so that effects and graphics levels never change a race.
  static Random& Cosmetic();
  /// Starts both streams afresh.
  static void Seed(std::uint64_t seed);

  std::uint64_t Next();
  /// Uniform in 0..1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// Uniform from `min` up to but excluding `end`; `min` when the range is empty.
  int Int(int min, int end);
  bool Chance(float probability) { return Value() < probability; }
  Vec3 Direction();
  Quat Rotation();

  /// One element of a sequence that is not empty.
  template <class Sequence>
  decltype(auto) Pick(const Sequence& items) {
    return items[Int(0, int(std::size(items)))];
  }

  template <class Sequence>
  void Shuffle(Sequence& items) {
    for (int last = int(std::size(items)) - 1; last > 0; --last) std::swap(items[last], items[Int(0, last + 1)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace pelvanto
