/*
 * Synthesises the menu's short sounds from noise, bells and reeds. Each public function names a
 * clip, gives its length and supplies a function that adds its layers into the samples; Clip
 * caches the result by name, so names must be unique.
 */
#include "art/menus/menu_sounds.hpp"

#include "art/menus/voices.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

using namespace voices;
using Samples = std::vector<float>;

// The synth is a plain function pointer, so the lambdas passed here cannot capture anything.
AudioClipPtr Clip(const std::string& name, float seconds, void (*synth)(Samples&)) {
  return Resources::Cached<AudioClip>("Sounds/" + name, [&] { return AudioClip::Synthesised(name, seconds, synth); });
}

/// Noise whose brightness (0..1) and loudness follow two curves.
template <class Brightness, class Loudness>
void PlayNoise(Samples& samples, float start, float length, Brightness brightness, Loudness loudness) {
  // A fixed seed makes the noise the same each time. The level moves towards each random value by
  // the share that brightness gives: at 1 it is the raw noise, and near 0 it barely moves, which
  // leaves a dull rumble.
  Random random(7);
  float level = 0;
  Play(samples, start, length, [&](float time) {
    level += (random.Range(-1, 1) - level) * brightness(time);
    return level * loudness(time);
  });
}

void PlayTap(Samples& samples, float start, float loudness) {
  PlayNoise(
      samples, start, 0.04f, [](float) { return 0.5f; }, [=](float time) { return loudness * Struck(time, 170); });
}

}  // namespace

AudioClipPtr ClickSound() {
  return Clip("click", 0.12f, [](Samples& samples) {
    PlayTap(samples, 0, 0.25f);
    Play(samples, 0, 0.11f, [](float time) {
      return 0.26f * Struck(time, 55) * Sine(1180, time) + 0.2f * Struck(time, 42) * Sine(295, time);
    });
  });
}

AudioClipPtr TillSound() {
  return Clip("till", 1.1f, [](Samples& samples) {
    // Three quick taps at uneven gaps sound like a mechanism before the two bells, which are five
    // semitones apart. The second bell ends at 1.08 s, just inside the clip.
    for (const float start : {0.0f, 0.04f, 0.075f}) PlayTap(samples, start, 0.4f);
    Play(samples, 0.10f, 0.9f, [](float time) { return 0.17f * Bell(Pitch(95), time, 7); });
    Play(samples, 0.18f, 0.9f, [](float time) { return 0.2f * Bell(Pitch(100), time, 5); });
  });
}

AudioClipPtr CountUpSound() {
  return Clip("count-up", 0.12f, [](Samples& samples) {
    // Two notes of 55 ms, the second three semitones higher, end at 0.115 s within the 0.12 s
    // clip.
    Play(samples, 0, 0.055f, [](float time) { return 0.14f * Bell(Pitch(88), time, 60); });
    Play(samples, 0.06f, 0.055f, [](float time) { return 0.14f * Bell(Pitch(91), time, 60); });
  });
}

AudioClipPtr SwishSound() {
  return Clip("swish", 0.35f, [](Samples& samples) {
    // The brightness climbs from 0.03 to 0.38 over the clip, so the noise opens up as it passes.
    PlayNoise(
        samples, 0, 0.35f, [](float time) { return 0.03f + time; },
        [](float time) { return 0.35f * Held(time, 0.35f, 0.2f, 0.15f); });
  });
}

AudioClipPtr FanfareSound() {
  return Clip("fanfare", 2.8f, [](Samples& samples) {
    struct Chord {
      float start, length;
      int notes[4];
    };
    // Two short chords lead to longer ones, and the last ends at 2.78 s, within the clip's 2.8 s.
    // A chord's first note is its bass.
    constexpr Chord kChords[] = {{0.00f, 0.16f, {53, 65, 69, 72}},
                                 {0.18f, 0.16f, {53, 65, 69, 72}},
                                 {0.36f, 0.34f, {53, 65, 69, 72}},
                                 {0.72f, 0.34f, {55, 67, 71, 74}},
                                 {1.08f, 1.70f, {45, 69, 73, 76}}};
    for (const Chord& chord : kChords) {
      for (const int note : chord.notes) {
        Play(samples, chord.start, chord.length, [&](float time) {
          // The fade takes 60% of the chord's length, whatever that is. The swell also shapes the
          // first reed's tone, while the second, 0.4% sharper, keeps a fixed one and thickens the
          // sound.
          const float swell = Held(time, chord.length, 0.03f, chord.length * 0.6f);
          return 0.06f * swell * (Reed(Pitch(note), time, 0.8f * swell) + Reed(Pitch(note) * 1.004f, time, 0.7f));
        });
      }
    }
  });
}

}  // namespace pelvanto
