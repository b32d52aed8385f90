#include "art/sound/engine_sounds.hpp"

#include <array>

#include "art/menus/voices.hpp"
#include "art/sound/biquad.hpp"
#include "art/sound/signal_chain.hpp"
#include "platform/core/random.hpp"

namespace pelvanto {
namespace {

using Pass = Biquad::Pass;

constexpr float kLoopSeconds = 2;
constexpr float kEngineLevel = 0.25f;

struct Resonance {
  float hz, q, gain;
};

/// Frequencies are those at a pitch of 1; a car races at about three quarters of that.
struct Engine {
  const char* name;
  int cycles_a_second;     // Of two turns of the crank, in which every cylinder fires once.
  std::string_view banks;  // The exhaust, left or right, that each cylinder fires into, in firing order.
  float right_bank;        // How loud the far exhaust is. The difference sounds below the firing note.
  float mismatch;          // Between cylinders: the growl.
  float roughness;         // Between one firing and the next.
  float pulse_ms;          // A short pulse is bright.
  float rasp;              // Noise in each pulse.
  std::array<Resonance, 4> pipes;
  float drive;
  float whine_hz, whine;  // The gears or the turbine.
  float ceiling_hz;
};

// clang-format off
constexpr Engine kEngines[kEngineVoices] = {
    {"engine-v10", 84, "LRLRLRLRLR", 0.55f, 0.20f, 0.10f, 0.10f, 0.30f,
     {{{170, 1.2f, 2.6f}, {430, 2, 1.3f}, {1700, 2, 0.7f}, {3300, 2.5f, 0.65f}}}, 0.75f, 2436, 0.020f, 7500},
    {"engine-v6", 88, "LRLRLR", 0.62f, 0.24f, 0.15f, 0.20f, 0.45f,
     {{{180, 1.5f, 2.2f}, {530, 2, 0.8f}, {1080, 2.5f, 1.2f}, {2300, 2, 0.9f}}}, 0.9f, 4930, 0.035f, 6000},
    {"engine-v8", 46, "LRRLRLLR", 0.45f, 0.22f, 0.20f, 0.27f, 0.50f,
     {{{130, 1.4f, 1.6f}, {370, 2, 1.0f}, {820, 2, 1.2f}, {1750, 1.6f, 1.0f}}}, 1.1f, 1518, 0.015f, 5000},
};
constexpr Engine kRival =
    {"engine-rival", 92, "LRLRLRLR", 0.65f, 0.18f, 0.13f, 0.12f, 0.40f,
     {{{190, 1.2f, 1.4f}, {740, 2, 0.8f}, {1480, 2, 0.9f}, {2900, 2, 0.9f}}}, 0.8f, 2116, 0.010f, 6000};
// clang-format on

/// The puffs of gas that leave the cylinders.
void Fire(Samples& samples, const Engine& engine) {
  constexpr float kSpeedDrift = 0.00022f;  // s: no engine holds its revs exactly.
  constexpr float kPulseLengths = 9;
  Random random(engine.cycles_a_second);
  const int cylinders = int(engine.banks.size());
  std::vector<Vec2> quirks;  // Each cylinder's strength, and its lateness as a share of the time between firings.
  for (const char bank : engine.banks) {
    const float strength = (bank == 'L' ? 1 : engine.right_bank) * (1 + engine.mismatch * random.Range(-1, 1));
    quirks.emplace_back(strength, 0.2f * engine.mismatch * random.Range(-1, 1));
  }

  const int firings = int(kLoopSeconds) * engine.cycles_a_second * cylinders;
  const float pulse = engine.pulse_ms / 1000 * kSampleRate;
  for (int firing = 0; firing < firings; ++firing) {
    const Vec2 quirk = quirks[firing % cylinders];
    const float turn = (float(firing + 1) + quirk.y + 0.12f * engine.roughness * random.Range(-1, 1)) / float(firings);
    const float start = (1 + turn) * float(samples.size()) + kSpeedDrift * kSampleRate * Drift(turn, 3);
    const float strength = quirk.x * (1 + engine.roughness * random.Range(-1, 1));
    for (auto i = std::size_t(start) + 1; float(i) < start + kPulseLengths * pulse; ++i) {
      const float age = (float(i) - start) / pulse;
      samples[i % samples.size()] += strength * age * std::exp(-age) * (1 + engine.rasp * random.Range(-1, 1));
    }
  }
}

void Resonate(Samples& samples, const Engine& engine) {
  std::vector<Biquad> pipes;
  for (const Resonance& pipe : engine.pipes) pipes.emplace_back(Pass::kBand, pipe.hz, kSampleRate, pipe.q);
  Biquad open_air(Pass::kHigh, 60, kSampleRate);
  FilterLoop(samples, [&](float gas) {
    float sound = 0.25f * open_air(gas);
    for (std::size_t i = 0; i < pipes.size(); ++i) sound += engine.pipes[i].gain * pipes[i](gas);
    return sound;
  });
}

AudioClipPtr SoundOf(const Engine& engine) {
  return SharedClip(engine.name, kLoopSeconds, [&engine](Samples& samples) {
    Fire(samples, engine);
    Resonate(samples, engine);
    SetLevel(samples, engine.drive);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const float turn = float(i) / float(samples.size());
      const float whine = std::sin(2 * kPi * engine.whine_hz * kLoopSeconds * turn + 5 * Drift(turn, 3));
      samples[i] = std::tanh(samples[i]) + engine.whine * whine;
    }
    FilterLoop(samples, Biquad(Pass::kHigh, 45, kSampleRate));
    FilterLoop(samples, Biquad(Pass::kLow, engine.ceiling_hz, kSampleRate));
    SetLevel(samples, kEngineLevel);
  });
}

/// One stab of a throttle: the revs jump from idle to `top` and sink back.
void Blip(Samples& samples, const Samples& engine, float start, float length, float top, float loudness) {
  constexpr float kIdle = 0.24f;
  double cursor = 0;
  voices::Play(samples, start, length, [&](float time) {
    const float revs = SmoothStep(0, 0.3f * length, time) * SmoothStep(length, 0.4f * length, time);
    cursor += Lerp(kIdle, top, revs);
    const auto index = std::size_t(cursor);
    return loudness * revs *
           Lerp(engine[index % engine.size()], engine[(index + 1) % engine.size()], float(cursor - double(index)));
  });
}

}  // namespace

AudioClipPtr EngineSound(int voice) { return SoundOf(kEngines[std::clamp(voice, 0, kEngineVoices - 1)]); }

AudioClipPtr RivalEngineSound() { return SoundOf(kRival); }

AudioClipPtr GridSound() {
  constexpr float kSeconds = 7;
  constexpr int kBlips = 20;
  return SharedClip("grid", kSeconds, [](Samples& samples) {
    const AudioClipPtr engine = RivalEngineSound();
    Random random(11);
    for (int i = 0; i < kBlips; ++i) {
      const float start = (float(i) + random.Value()) * kSeconds / kBlips;
      const float length = random.Range(0.6f, 1.7f), top = random.Range(0.45f, 0.8f);
      Blip(samples, engine->samples(), start, length, top, random.Range(0.3f, 1));
    }
    FilterLoop(samples, Biquad(Pass::kLow, 1700, kSampleRate));
    SetLevel(samples, 0.15f);
  });
}

}  // namespace pelvanto
