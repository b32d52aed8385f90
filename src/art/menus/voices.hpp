#pragma once

#include <cmath>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/math.hpp"

/// What the menu's sounds and its music are played on. Times are seconds from the start of a note.
namespace pelvanto::voices {

/// Hz of a note, where 69 is the A of 440 Hz.
inline float Pitch(int note) { return 440 * std::exp2(float(note - 69) / 12); }
inline float Sine(float hz, float time) { return std::sin(2 * kPi * hz * time); }
/// Rises at once without a click, then dies away at `rate` a second.
inline float Struck(float time, float rate) { return std::min(time * 800, 1.0f) * std::exp(-rate * time); }
/// Rises and falls within a note of that length.
inline float Held(float time, float length, float attack, float release) {
  return Clamp01(time / attack) * Clamp01((length - time) / release);
}

/// A sawtooth whose harmonics each keep `brightness` (below 1) of the strength of the last, so it never aliases much.
inline float Reed(float hz, float time, float brightness) {
  const float phase = 2 * kPi * hz * time;
  return std::atan2(brightness * std::sin(phase), 1 - brightness * std::cos(phase));
}

inline float Bell(float hz, float time, float rate) {
  return Struck(time, rate) * Sine(hz, time) + 0.4f * Struck(time, 2 * rate) * Sine(2.76f * hz, time);
}

/// Adds `voice(time)` from `start` on. What passes the end is heard at the beginning, so a loop has no seam.
template <class Voice>
void Play(std::vector<float>& samples, float start, float length, Voice voice, int rate = kSampleRate) {
  const auto first = std::size_t(start * float(rate));
  for (std::size_t i = 0; i < std::size_t(length * float(rate)); ++i) {
    const float time = float(i) / float(rate);
    samples[(first + i) % samples.size()] += voice(time) * Clamp01((length - time) * 200);
  }
}

}  // namespace pelvanto::voices
