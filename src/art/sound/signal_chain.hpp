#pragma once

// Steps that work on a whole clip and leave a loop without a seam.

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/math.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {

using Samples = std::vector<float>;

inline AudioClipPtr SharedClip(const std::string& name, float seconds, AudioClip::Synth synth, int rate = kSampleRate) {
  return Resources::Cached<AudioClip>("Sounds/" + name,
                                      [&] { return AudioClip::Synthesised(name, seconds, synth, rate); });
}

/// Runs a loop through a filter. The filter first hears the loop's end, so that it rings on into the beginning.
template <class Filter>
void FilterLoop(Samples& samples, Filter filter) {
  for (std::size_t i = samples.size() * 3 / 4; i < samples.size(); ++i) filter(samples[i]);
  for (float& sample : samples) sample = filter(sample);
}

/// Scales the samples to that root mean square.
inline void SetLevel(Samples& samples, float level) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  const auto gain = float(level / std::sqrt(energy / double(samples.size())));
  for (float& sample : samples) sample *= gain;
}

/// Adds a layer of the same length, at that root mean square.
inline void MixIn(Samples& samples, Samples layer, float level) {
  SetLevel(layer, level);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += layer[i];
}

/// An uneven drift in about -1..1 that ends where it began as `turn` goes from 0 to 1. It swings some `swings` times.
inline float Drift(float turn, int swings) {
  const auto wave = [&](int count, float shift) { return std::sin(2 * kPi * float(count) * turn + shift); };
  return 0.5f * wave(swings, 0) + 0.3f * wave(2 * swings + 1, 1.9f) + 0.2f * wave(4 * swings - 1, 4.1f);
}

}  // namespace pelvanto
