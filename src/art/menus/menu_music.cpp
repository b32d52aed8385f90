/*
 * Synthesises the menu's looping music, 32 seconds at 120 beats a minute. Mix repeats one bar of
 * drums and one four-bar phrase of backing through the whole clip, then PlayTune adds a melody
 * over the second half. The lengths must divide evenly, or the loop would jump at its end. The
 * random seed is fixed, so the result is the same each time.
 */
#include "art/menus/menu_music.hpp"

#include "art/menus/voices.hpp"
#include "platform/core/random.hpp"

namespace pelvanto {
namespace {

using namespace voices;
using Samples = std::vector<float>;

constexpr int kRate = 32000;
constexpr float kBeat = 0.5f;
constexpr float kBar = 4 * kBeat;
constexpr float kEighth = kBeat / 2;
constexpr int kBarsInPhrase = 4;
constexpr int kPhrases = 4;

struct Chord {
  int bass;
  int notes[3];
};
// The chords are voiced close together: from one to the next, and back round to the first, no
// upper note moves by more than two semitones.
constexpr Chord kChords[kBarsInPhrase] = {
    {38, {62, 65, 69}}, {34, {62, 65, 70}}, {41, {60, 65, 69}}, {36, {60, 64, 67}}};

struct Note {
  int eighths;
  int pitch;  ///< 0 is a rest.
};
// Two phrases: a question and its answer.
constexpr Note kTune[] = {{3, 74}, {1, 69}, {2, 77}, {2, 76}, {3, 74}, {1, 77}, {2, 74}, {2, 70},
                          {3, 72}, {1, 69}, {2, 72}, {2, 77}, {5, 76}, {1, 0},  {1, 72}, {1, 76},
                          {3, 77}, {1, 74}, {2, 81}, {2, 79}, {3, 77}, {1, 82}, {2, 81}, {2, 77},
                          {3, 81}, {1, 79}, {2, 77}, {2, 72}, {3, 76}, {1, 72}, {4, 74}};

Samples Silence(int bars) { return Samples(std::size_t(float(bars) * kBar * kRate)); }

/// Everything but the drums gives way to the kick.
float Ducked(float time) { return 1 - 0.55f * std::exp(-9 * Repeat(time, kBeat)); }

Samples Drums() {
  Samples bar = Silence(1);
  Random random(3);
  float last = 0;
  // The difference between successive random values keeps the high frequencies and loses the low
  // ones. It remembers the previous value between calls, so it depends on being called sample by
  // sample.
  const auto hiss = [&] {
    const float before = std::exchange(last, random.Range(-1, 1));
    return last - before;
  };
  for (int beat = 0; beat < 4; ++beat) {
    const float start = float(beat) * kBeat;
    // The kick's pitch is the slope of its phase: it starts near 147 Hz (48 + 2.6 * 38) and drops
    // to 48 Hz.
    Play(
        bar, start, 0.3f,
        [](float t) { return 0.42f * Struck(t, 13) * std::sin(2 * kPi * (48 * t + 2.6f * (1 - std::exp(-38 * t)))); },
        kRate);
    Play(
        bar, start + kEighth, 0.12f, [&](float t) { return 0.035f * Struck(t, 32) * hiss(); }, kRate);
    Play(
        bar, start + 1.5f * kEighth, 0.04f, [&](float t) { return 0.016f * Struck(t, 90) * hiss(); }, kRate);
    // The snare falls on the second and fourth beats only.
    if (beat % 2 == 0) continue;
    Play(
        bar, start, 0.22f, [&](float t) { return 0.13f * Struck(t, 21) * (random.Range(-1, 1) + 0.6f * Sine(190, t)); },
        kRate);
  }
  return bar;
}

Samples Backing() {
  Samples phrase = Silence(kBarsInPhrase);
  for (int bar = 0; bar < kBarsInPhrase; ++bar) {
    const Chord& chord = kChords[bar];
    const float start = float(bar) * kBar;
    for (const int note : chord.notes) {
      const float hz = Pitch(note);
      Play(
          phrase, start, kBar,
          [=](float t) {
            // Time counts from the start of the bar, which is also a beat, so Ducked dips in step
            // with the kick: to 0.45 on the beat and back to about 0.99 before the next. Two reeds
            // 0.3% to either side of the pitch beat slowly against each other.
            return 0.03f * Held(t, kBar, 0.08f, 0.1f) * Ducked(t) *
                   (Reed(hz * 0.997f, t, 0.6f) + Reed(hz * 1.003f, t, 0.6f));
          },
          kRate);
    }
    for (int step = 0; step < 8; ++step) {
      const float hz = Pitch(chord.bass + (step == 3 || step == 7 ? 12 : 0));
      Play(
          phrase, start + float(step) * kEighth, 0.23f,
          [=](float t) {
            // The bass is louder between the beats, where it does not meet the kick.
            return (step % 2 ? 0.24f : 0.15f) * Struck(t, 5) * Reed(hz, t, 0.55f + 0.33f * std::exp(-14 * t));
          },
          kRate);
    }
    for (int step = 0; step < 16; ++step) {
      // Three notes against sixteen steps shift the accent; each bar starts again from the first
      // note.
      const float hz = Pitch(chord.notes[step % 3] + 12);
      Play(
          phrase, start + float(step) * kEighth / 2, 0.16f,
          [=](float t) { return 0.04f * Struck(t, 20) * Reed(hz, t, 0.55f); }, kRate);
    }
  }
  return phrase;
}

/// The tune takes the second half, and its echo carries on into the first.
void PlayTune(Samples& samples) {
  // The lengths in kTune add up to 64 eighths, exactly these eight bars. A longer tune would not
  // fit.
  Samples dry = Silence(2 * kBarsInPhrase);
  float start = 0;
  for (const Note& note : kTune) {
    const float length = float(note.eighths) * kEighth;
    const float hz = Pitch(note.pitch);
    const auto voice = [=](float t) {
      const float vibrato = 0.00012f * Clamp01(t * 2) * Sine(5.5f, t);
      return 0.085f * Held(t, length, 0.012f, 0.08f) *
             (Reed(hz, t + vibrato, 0.5f + 0.2f * std::exp(-6 * t)) + 0.5f * Sine(hz / 2, t));
    };
    if (note.pitch != 0) Play(dry, start, length, voice, kRate);
    // A rest plays nothing but still takes its time.
    start += length;
  }
  // Three sixteenths, or 0.375 s, which is 12000 samples. The four passes have levels 1, 0.33,
  // 0.11 and 0.04, and the remainder wraps the echoes past the end round to the start, so the loop
  // has no seam.
  constexpr auto kEcho = std::size_t(3 * kEighth / 2 * kRate);
  for (std::size_t repeat = 0; repeat < 4; ++repeat) {
    const float level = std::pow(0.33f, float(repeat));
    for (std::size_t i = 0; i < dry.size(); ++i)
      samples[(dry.size() + repeat * kEcho + i) % samples.size()] += level * dry[i];
  }
}

void Mix(Samples& samples) {
  const Samples drums = Drums();
  const Samples backing = Backing();
  // This assigns rather than adds, so it must come before the tune.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = drums[i % drums.size()] + backing[i % backing.size()];
  PlayTune(samples);
}

}  // namespace

AudioClipPtr MenuMusic() { return AudioClip::Synthesised("menu music", kPhrases * kBarsInPhrase * kBar, Mix, kRate); }

}  // namespace pelvanto
