/*
 * Mixes voices into limited stereo, block by block. Update, on the main thread, matches requests
 * to voices by id and sets only goals; Pull, on the audio side, glides towards them while
 * rendering. One mutex guards the voices they share. A voice leaves the list in a later Update,
 * once it is no longer requested and has finished or faded out.
 */
#include "platform/audio/mixer.hpp"

#include <array>

namespace pelvanto {
namespace {

constexpr std::size_t kBlockSamples = 512 * Mixer::kChannels;
constexpr float kCeiling = 0.97f;
constexpr float kLimiterRecovery = 1.0f / (0.25f * kSampleRate);  // For each frame: a quarter of a second.

}  // namespace

void Mixer::Update(std::span<const Request> requests) {
  for (const Request& request : requests) (*request.clip)->samples();  // Made here, not while the device waits.

  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.wanted = false;
  for (const Request& request : requests) {
    AudioClip& clip = **request.clip;
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 advances 0.91875.
    const float step = request.pitch * float(clip.rate()) / kSampleRate;
    auto voice = std::ranges::find(voices_, request.voice, &Voice::id);
    if (voice == voices_.end()) {
      // The voice shares ownership of the clip, which keeps the span into its samples valid after
      // the source lets go. The filter is copied here once, so a later change reaches only new
      // voices.
      voice = voices_.insert(voice, {.id = request.voice,
                                     .clip = *request.clip,
                                     .samples = clip.samples(),
                                     .filter = *request.filter,
                                     .gain = request.loop ? Vec2() : request.gain,  // A loop may begin mid-wave.
                                     .step = step});
    }
    voice->wanted = true;
    voice->goal_gain = request.gain;
    voice->goal_step = step;
    voice->loop = request.loop;
    voice->ending = request.ending;
  }
  for (Voice& voice : voices_) {
    // A voice that was cut fades out over the next block; one that was ending keeps its gain and
    // plays its tail.
    if (!voice.wanted && !voice.ending) voice.goal_gain = {};
  }
  // A finished voice that is still requested must stay, or the next Update would insert it anew
  // and play it from the start.
  std::erase_if(voices_, [](const Voice& voice) {
    return !voice.wanted && (voice.finished || (voice.gain == Vec2() && voice.goal_gain == Vec2()));
  });
}

void Mixer::Pull(std::span<float> output) {
  const std::lock_guard lock(mutex_);
  for (std::size_t first = 0; first < output.size(); first += kBlockSamples) {
    MixBlock(output.subspan(first, std::min(kBlockSamples, output.size() - first)));
  }
}

void Mixer::MixBlock(std::span<float> block) {
  std::ranges::fill(block, 0.0f);
  std::array<float, kBlockSamples> storage;
  const std::span<float> own(storage.data(), block.size());
  for (Voice& voice : voices_) {
    if (voice.finished) continue;
    if (!voice.filter) {
      Render(voice, block);
      continue;
    }
    // A filter must see its own voice alone, so that voice is rendered apart and added afterwards.
    std::ranges::fill(own, 0.0f);
    Render(voice, own);
    voice.filter(own, kChannels);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] += own[i];
  }
  Limit(block);
}

void Mixer::Render(Voice& voice, std::span<float> block) {
  const std::size_t frames = block.size() / kChannels;
  const std::size_t length = voice.samples.size();
  const Vec2 gain_slope = (voice.goal_gain - voice.gain) / float(frames);
  const float step_slope = (voice.goal_step - voice.step) / float(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    if (voice.cursor >= double(length)) {
      voice.finished = !voice.loop;
      if (voice.finished) break;
      // Keeping the remainder, not resetting to 0, holds the loop in time when a step jumps past
      // the end.
      voice.cursor = std::fmod(voice.cursor, double(length));
    }
    const auto index = std::size_t(voice.cursor);
    const float here = voice.samples[index];
    // The last sample blends into the first when looping, and into silence otherwise. At cursor
    // 10.25 the result is three quarters of sample 10 and one quarter of sample 11.
    const float next = index + 1 < length ? voice.samples[index + 1] : voice.loop ? voice.samples[0] : 0;
    const float sample = here + (next - here) * float(voice.cursor - double(index));
    block[frame * kChannels] += sample * voice.gain.x;
    block[frame * kChannels + 1] += sample * voice.gain.y;
    voice.gain += gain_slope;
    voice.step += step_slope;
    // Rounding may take a step that glides to 0 slightly below it; the cursor must not move
    // backwards.
    voice.cursor += std::max(voice.step, 0.0f);
  }
  // Landing exactly on the goal removes rounding left by the slopes, so that Update's comparison
  // with zero can succeed.
  voice.gain = voice.goal_gain;
  voice.step = voice.goal_step;
}

// Turns the whole mix down at once when it would clip, and back up slowly.
void Mixer::Limit(std::span<float> block) {
  for (std::size_t i = 0; i + 1 < block.size(); i += kChannels) {
    const float peak = std::max(std::abs(block[i]), std::abs(block[i + 1]));
    limiter_gain_ += (1 - limiter_gain_) * kLimiterRecovery;
    // A peak of 1.94 sets the gain to 0.5 and comes out at 0.97. Both channels share the gain,
    // which keeps the stereo balance.
    if (peak * limiter_gain_ > kCeiling) limiter_gain_ = kCeiling / peak;
    block[i] *= limiter_gain_;
    block[i + 1] *= limiter_gain_;
  }
}

}  // namespace pelvanto
