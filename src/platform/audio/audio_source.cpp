/*
 * Keeps the list of playbacks that Audio advances, sends to the mixer and removes. Play and
 * PlayOneShot both add to it through Begin; being enabled puts the source in the roster that Audio
 * walks, and being disabled empties the list and takes it out.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

void AudioSource::Play() {
  // One-shots carry on; only the previous main clip is replaced.
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.one_shot; });
  Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volume_scale) { Begin(std::move(shot), volume_scale, true); }

void AudioSource::Stop() { playbacks_.clear(); }

void AudioSource::Begin(AudioClipPtr sound, float volume_scale, bool one_shot) {
  if (!sound || !enabled() || !object().active()) return;
  // A fresh number for each playback, shared across the world's sources, lets the mixer tell a
  // restarted clip from the one it replaces.
  playbacks_.push_back({++world().Use<Audio>().last_voice_, std::move(sound), volume_scale, one_shot});
}

void AudioSource::ReadOutput(std::span<float> samples) const {
  std::ranges::fill(samples, 0.0f);
  for (const Playback& playback : playbacks_) {
    const std::vector<float>& wave = playback.clip->samples();
    // The clock already includes the pitch: 0.5 s at 48000 frames a second is frame 24000.
    const auto cursor = std::size_t(playback.seconds * playback.clip->rate());
    const bool wraps = loop && !playback.one_shot;
    for (std::size_t i = 0; i < samples.size() && (wraps || cursor + i < wave.size()); ++i) {
      samples[i] += wave[(cursor + i) % wave.size()] * (mute ? 0 : volume * playback.volume_scale);
    }
  }
}

void AudioSource::OnEnable() {
  world().Use<Roster<AudioSource>>().Add(this);
  if (play_on_enable) Play();
}

void AudioSource::OnDisable() {
  Stop();
  world().Use<Roster<AudioSource>>().Remove(this);
}

void AudioListener::OnEnable() { world().Use<Roster<AudioListener>>().Add(this); }

void AudioListener::OnDisable() { world().Use<Roster<AudioListener>>().Remove(this); }

}  // namespace pelvanto
