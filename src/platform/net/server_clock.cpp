#include "platform/net/server_clock.hpp"

#include <algorithm>
#include <cmath>

namespace pelvanto {
namespace {

constexpr std::size_t kSamplesKept = 100;
// A small correction is made a little at a time, or the other car would be seen to jump.
constexpr double kLargestGlide = 0.05;
constexpr double kGlideStep = 0.002;

}  // namespace

void ServerClock::AddRoundTrip(double sent, double remote, double received) {
  if (received < sent) return;
  samples_.push_back({received - sent, remote - (sent + received) / 2});
  if (samples_.size() > kSamplesKept) samples_.pop_front();
  const double error = std::ranges::min(samples_, {}, &Sample::round_trip).offset - offset_;
  offset_ +=
      samples_.size() == 1 || std::abs(error) > kLargestGlide ? error : std::clamp(error, -kGlideStep, kGlideStep);
}

std::optional<double> ServerClock::last_round_trip() const {
  return samples_.empty() ? std::nullopt : std::optional(samples_.back().round_trip);
}

}  // namespace pelvanto
