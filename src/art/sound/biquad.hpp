#pragma once

#include "platform/core/math.hpp"

namespace pelvanto {

/// A two-pole filter, fed one sample at a time. A higher `q` rings more about the frequency.
class Biquad {
 public:
  enum class Pass { kLow, kHigh, kBand };

  Biquad(Pass pass, float hz, int rate, float q = 0.707f)
      : pass_(pass), gain_(std::tan(kPi * hz / float(rate))), damping_(1 / q) {}

  float operator()(float input) {
    const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    return pass_ == Pass::kLow ? low : pass_ == Pass::kHigh ? high : band * damping_;
  }

 private:
  Pass pass_;
  float gain_, damping_;
  float band_ = 0, low_ = 0;
};

}  // namespace pelvanto
