/*
 * Synthesises the crowd, skid, kerb, impact and wheel gun from filtered noise, struck tones and
 * reeds. Hiss lays beds of noise that loop, Knock and Play put short events on top, and MixIn and
 * SetLevel balance the result by root mean square. The generators are seeded from constants or
 * from the sound's own parameters, not from the clock. A helper's rate has to suit its clip: the
 * crowd is made and stored at half rate, while the impact is computed at half rate on purpose but
 * stored at the full one.
 */
#include "art/sound/track_sounds.hpp"

#include "art/menus/voices.hpp"
#include "art/sound/biquad.hpp"
#include "art/sound/signal_chain.hpp"
#include "platform/core/random.hpp"

namespace pelvanto {
namespace {

using namespace voices;
using Pass = Biquad::Pass;

/// Enough for what has no highs.
constexpr int kHalfRate = kSampleRate / 2;

/// A loop of noise about one frequency.
Samples Hiss(std::size_t length, float hz, float q, int rate) {
  // Seeded by frequency, so that layers at different frequencies don't share the same noise.
  Random random{std::uint64_t(hz)};
  Samples noise(length);
  for (float& sample : noise) sample = random.Range(-1, 1);
  FilterLoop(noise, Biquad(Pass::kBand, hz, rate, q));
  return noise;
}

/// A knock on something that rings at `hz` and falls silent at `decay` a second.
void Knock(Samples& samples, float start, float hz, float q, float decay, float loudness, int rate) {
  // The start is part of the seed because the kerb knocks at 780 Hz again and again; without it
  // each ridge would get identical noise.
  Random random{std::uint64_t(hz + start * float(rate))};
  Biquad body(Pass::kBand, hz, rate, q);
  // The length follows from the decay: 12 gives half a second, 260 about 23 ms.
  Play(
      samples, start, 6 / decay, [&](float time) { return loudness * Struck(time, decay) * body(random.Range(-1, 1)); },
      rate);
}

/// Many people, each holding a vowel on a note that rises and falls.
Samples Shouts(std::size_t length, float seconds) {
  Random random(3);
  Samples shouts(length);
  for (int i = 0; i < 70; ++i) {
    const float start = random.Range(0, seconds), held = random.Range(0.5f, 1.6f), hz = random.Range(170, 440);
    // Two resonances, one low and one higher, colour the buzz like a vowel. They are drawn anew
    // for each voice, so the crowd doesn't shout in unison.
    Biquad throat(Pass::kBand, random.Range(550, 900), kHalfRate, 4);
    Biquad mouth(Pass::kBand, random.Range(1050, 1900), kHalfRate, 5);
    float phase = 0;
    const auto shout = [&](float time) {
      const float effort = Held(time, held, 0.3f * held, 0.6f * held);
      // The pitch changes with every sample, so the phase is summed step by step; hz * time would
      // jump. The jitter draws from the generator that also picks the next voice, so a change here
      // alters all later shouts.
      phase += hz * (0.8f + 0.2f * effort + random.Range(-0.2f, 0.2f)) / kHalfRate;
      // Keeps the phase in 0..1, which makes `phase - 0.5f` a sawtooth centred on zero.
      phase -= std::floor(phase);
      return effort * (throat(phase - 0.5f) + 0.7f * mouth(phase - 0.5f));
    };
    Play(shouts, start, held, shout, kHalfRate);
  }
  return shouts;
}

Samples Applause(std::size_t length, float seconds) {
  Random random(5);
  Samples claps(length);
  for (int i = 0; i < 600; ++i) {
    const float start = random.Range(0, seconds), hz = random.Range(1100, 2800);
    Knock(claps, start, hz, 2, 190, random.Range(0.2f, 1), kHalfRate);
  }
  return claps;
}

// The second reed sounds a major third above the first: 415 Hz is joined by about 523 Hz.
void AddAirHorn(Samples& samples, float start, float length, float hz) {
  const auto horn = [=](float time) {
    return 0.035f * Held(time, length, 0.06f, 0.25f) * (Reed(hz, time, 0.7f) + Reed(hz * 1.26f, time, 0.6f));
  };
  Play(samples, start, length, horn, kHalfRate);
}

/// Rounds the peaks off, so that it stays within -1..1.
void Soften(Samples& samples) {
  for (float& sample : samples) sample = std::tanh(sample);
}

}  // namespace

AudioClipPtr CrowdSound() {
  constexpr float kSeconds = 9;
  const auto synth = [](Samples& samples) {
    const std::size_t length = samples.size();
    // The levels set each layer's loudness however many voices or claps went into it.
    MixIn(samples, Hiss(length, 520, 1.1f, kHalfRate), 0.08f);
    MixIn(samples, Hiss(length, 1150, 1.8f, kHalfRate), 0.05f);
    MixIn(samples, Shouts(length, kSeconds), 0.09f);
    MixIn(samples, Applause(length, kSeconds), 0.03f);
    for (std::size_t i = 0; i < length; ++i) {
      const float time = float(i) / kHalfRate;
      // The gain climbs from 0.7 to 1.5 in the first 0.6 s, holds until 1.5 s and is back at 0.7
      // by 6 s. It is the same at both ends of the loop, so the seam isn't heard. The horns come
      // after it and keep their own level.
      samples[i] *= 0.7f + 0.8f * SmoothStep(0, 0.6f, time) * SmoothStep(6, 1.5f, time);
    }
    AddAirHorn(samples, 0.9f, 1.1f, 415);
    AddAirHorn(samples, 5.2f, 0.6f, 349);
    FilterLoop(samples, Biquad(Pass::kLow, 3800, kHalfRate));
    Soften(samples);
  };
  return SharedClip("crowd", kSeconds, synth, kHalfRate);
}

AudioClipPtr SkidSound() {
  constexpr float kSeconds = 2;
  return SharedClip("skid", kSeconds, [](Samples& samples) {
    // Each tyre squeals on a wavering note of its own, and chatters as it grips and lets go.
    for (const auto& [hz, wavers] : {std::pair{840.0f, 7}, {1010.0f, 11}}) {
      // Noise around 60 and 72 Hz is the chatter. It shakes both the phase and the loudness of the
      // squeal below.
      Samples squeal = Hiss(samples.size(), hz / 14, 0.8f, kSampleRate);
      SetLevel(squeal, 0.4f);
      for (std::size_t i = 0; i < squeal.size(); ++i) {
        const float turn = float(i) / float(squeal.size());
        // hz * kSeconds must be a whole number, here 1680 and 2020 cycles, and Drift ends where it
        // began, so the tone meets itself at the seam. Dividing by `wavers` keeps the pitch swing
        // alike for both tyres, since more swings would otherwise bend the note further.
        const float phase = 2 * kPi * hz * kSeconds * turn + 45.0f / float(wavers) * Drift(turn, wavers) + squeal[i];
        squeal[i] = (1 + squeal[i]) * (std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.12f * std::sin(3 * phase));
      }
      MixIn(samples, squeal, 0.09f);
    }
    MixIn(samples, Hiss(samples.size(), 950, 2.5f, kSampleRate), 0.07f);
    MixIn(samples, Hiss(samples.size(), 260, 0.8f, kSampleRate), 0.05f);
  });
}

AudioClipPtr KerbSound() {
  return SharedClip("kerb", 1, [](Samples& samples) {
    constexpr int kRidges = 52;
    Random random(9);
    for (int i = 0; i < kRidges; ++i) {
      // The ridges divide the one-second loop evenly, so the gap from the last back to the first
      // is like the others. Thump and rattle share one weight, which makes a ridge strong or weak
      // as a whole.
      const float start = float(i) / kRidges, weight = random.Range(0.75f, 1);
      Play(samples, start, 0.04f, [=](float time) { return weight * Struck(time, 130) * Sine(190, time); });
      Knock(samples, start, 780, 1.5f, 260, 3 * weight, kSampleRate);
    }
    FilterLoop(samples, Biquad(Pass::kHigh, 40, kSampleRate));
    SetLevel(samples, 0.17f);
  });
}

AudioClipPtr ImpactSound() {
  return SharedClip("impact", 0.7f, [](Samples& samples) {
    // Times and frequencies are as they will be heard: a thud, the crunch of carbon, then splinters that skitter away.
    const auto thud = [](float time) { return 0.9f * Struck(time, 11) * Sine(78 - 35 * time, time); };
    // Computed at half rate in a full-rate clip, so the 0.7 s hold 1.4 s of sound as heard at a
    // pitch of one half. The thud's 0.6 s therefore take up 0.3 s of the clip.
    Play(samples, 0, 0.6f, thud, kHalfRate);
    Knock(samples, 0, 240, 1, 12, 4, kHalfRate);
    Knock(samples, 0, 1500, 0.6f, 20, 1.8f, kHalfRate);
    Random random(13);
    for (int i = 0; i < 46; ++i) {
      const float late = random.Value(), hz = random.Range(700, 5200);
      // Squaring crowds the splinters towards the start, and later ones are quieter: a `late` of
      // 0.5 lands at 0.275 s with a loudness of about 1.28. The last can begin near 1.1 s and
      // still ring out within the 1.4 s.
      Knock(samples, 1.1f * late * late, hz, 7, 55, 2.2f * (1.08f - late), kHalfRate);
    }
    Soften(samples);
    SetLevel(samples, 0.1f);  // Loud enough over the engine, and clear of the limiter over a slide.
  });
}

AudioClipPtr WheelGunSound() {
  return SharedClip("wheel-gun", 0.55f, [](Samples& samples) {
    constexpr float kBurst = 0.34f, kBlowsASecond = 44;
    const auto motor = [](float time) {
      const float spin = 620 + 900 * time;
      return 0.1f * Held(time, 0.45f, 0.02f, 0.16f) * Reed(spin, time, 0.72f);
    };
    Play(samples, 0, 0.45f, motor);
    // Blows come about 23 ms apart: 14 of them, the last at roughly 0.325 s, just before the air
    // at 0.34 s.
    for (float start = 0.03f; start < kBurst; start += 1 / kBlowsASecond) {
      Knock(samples, start, 2900, 4, 170, 2.6f, kSampleRate);
      Knock(samples, start, 620, 3, 130, 3.2f, kSampleRate);
    }
    Knock(samples, kBurst, 5200, 0.8f, 30, 0.3f, kSampleRate);  // The air that it lets off.
    Soften(samples);
  });
}

}  // namespace pelvanto
