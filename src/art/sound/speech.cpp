/*
 * Finds numbered voice recordings and, for the radio, remakes each one as a noisy narrow-band
 * transmission. Takes gathers the files and caches what its `treat` function makes of them:
 * commentary passes through as it is, radio calls go through OverTheAir. AlertClip reads no asset
 * and is built from two notes.
 */
#include "art/sound/speech.hpp"

#include <fmt/core.h>

#include "art/menus/voices.hpp"
#include "art/sound/biquad.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

constexpr float kChirp = 0.22f;     // Seconds before the voice.
constexpr float kSquelch = 0.12f;   // And after it.
constexpr float kLoudness = 0.62f;  // Its peaks stay clear of the limiter over the grid.

// The numbers must start at 0 without a gap, as the first missing file ends the list: with _0, _1
// and _3 on disk, two clips come back. The cache key leaves out the treatment, so a name should
// belong to one caller only.
std::vector<AudioClipPtr> Takes(std::string_view name, AudioClipPtr (*treat)(AudioClipPtr)) {
  std::vector<AudioClipPtr> clips;
  for (int index = 0;; ++index) {
    const std::string path = fmt::format("speech/{}_{}.ogg", name, index);
    if (!std::filesystem::exists(AssetPath(path))) return clips;
    clips.push_back(Resources::Cached<AudioClip>(path, [&] { return treat(AudioClip::FromAsset(path)); }));
  }
}

// A narrow band, driven a little too hard, over hiss; a chirp opens the channel and a burst of noise closes it.
AudioClipPtr OverTheAir(AudioClipPtr voice) {
  const auto transmit = [voice](std::vector<float>& samples) {
    const int rate = voice->rate();
    const auto first = std::size_t(kChirp * float(rate));
    const std::vector<float>& speech = voice->samples();
    Biquad floor(Biquad::Pass::kHigh, 380, rate), ceiling(Biquad::Pass::kLow, 3300, rate, 1.1f);
    Random hiss(7);
    for (std::size_t i = first; i < samples.size(); ++i) {
      const bool speaking = i - first < speech.size();
      // Falls from 1 to 0 over the closing 0.12 s; halfway through, the burst peaks at 0.07 * 0.5
      // = 0.035.
      const float fade = Clamp01(float(samples.size() - i) / (kSquelch * float(rate)));
      const float sound = (speaking ? speech[i - first] : 0) + hiss.Range(-1, 1) * (speaking ? 0.006f : 0.07f * fade);
      // The lows go before the tanh so that they don't eat up its drive; the low-pass follows it
      // to trim the harmonics it adds.
      samples[i] = kLoudness * ceiling(std::tanh(5.5f * floor(sound)));
    }
    // The last note ends at 0.12 + 0.05 = 0.17 s, before the voice enters at 0.22 s.
    for (const int note : {0, 1, 2}) {
      const float hz = note == 1 ? 1560.0f : 1170.0f;
      voices::Play(
          samples, 0.06f * float(note), 0.05f,
          [hz](float t) { return 0.2f * voices::Struck(t, 8) * voices::Sine(hz, t); }, rate);
    }
  };
  return AudioClip::Synthesised(voice->name(), kChirp + voice->length() + kSquelch, transmit, voice->rate());
}

}  // namespace

std::vector<AudioClipPtr> CommentaryClips(std::string_view name) {
  return Takes(name, [](AudioClipPtr clip) { return clip; });
}

std::vector<AudioClipPtr> RadioClips(std::string_view id) { return Takes(id, OverTheAir); }

AudioClipPtr AlertClip() {
  return AudioClip::Synthesised("alert", 0.45f, [](std::vector<float>& samples) {
    for (const int note : {0, 1}) {
      const float hz = voices::Pitch(note == 0 ? 88 : 83);
      voices::Play(samples, 0.15f * float(note), 0.28f,
                   [hz](float t) { return 0.35f * voices::Struck(t, 12) * voices::Reed(hz, t, 0.5f); });
    }
  });
}

}  // namespace pelvanto
