/*
 * Keeps the playing time of every source and describes each playback to the mixer once a frame.
 * BeginFrame advances the clocks; EndFrame builds the requests, if anyone listens, and then drops
 * the playbacks that have run their length. Clips therefore end by the frame clock, never by what
 * the mixer has rendered.
 */
#include "platform/audio/audio.hpp"

#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

constexpr float kHighestPitch = 4;
constexpr float kWidestPan = 0.7f;  // One ear never goes quite deaf.

// At 0 or below the clock stands still, so the playback neither advances nor ends.
float Pitch(const AudioSource& source) { return source.pitch > 0 ? std::min(source.pitch, kHighestPitch) : 0; }

// Falls with the distance, as sound does, and is bent down to reach silence at max_distance.
float Falloff(const AudioSource& source, float distance) {
  if (distance <= source.min_distance) return 1;
  // With the default range of 1 to 200, a source 50 away is heard at 1/50 = 0.02; the extra bend
  // starts only beyond 100.
  return source.min_distance / distance * (1 - SmoothStep(source.max_distance * 0.5f, source.max_distance, distance));
}

}  // namespace

void Audio::BeginFrame() {
  for (AudioSource* source : world_.Use<Roster<AudioSource>>().members()) {
    for (AudioSource::Playback& playback : source->playbacks_) playback.seconds += Time::real_delta() * Pitch(*source);
  }
}

void Audio::EndFrame() {
  const auto loops = [](const AudioSource& source, const auto& playback) { return source.loop && !playback.one_shot; };
  const auto ended = [&](const AudioSource& source, const auto& playback) {
    return !loops(source, playback) && playback.seconds >= playback.clip->length();
  };
  const auto sources = world_.Use<Roster<AudioSource>>().members();

  if (listening_) {
    requests_.clear();
    for (const AudioSource* source : sources) {
      for (const AudioSource::Playback& playback : source->playbacks_) {
        requests_.push_back({playback.voice, &playback.clip, &source->filter_, Gain(*source) * playback.volume_scale,
                             Pitch(*source), loops(*source, playback), ended(*source, playback)});
      }
    }
    // The requests point into the sources' playbacks and filters, so this must come before the
    // erasing below. A playback that has just ended is sent one last time, marked as ending.
    mixer_.Update(requests_);
  }
  for (AudioSource* source : sources) {
    std::erase_if(source->playbacks_, [&](const auto& playback) { return ended(*source, playback); });
  }
}

Vec2 Audio::Gain(const AudioSource& source) const {
  const float volume = source.mute ? 0 : Clamp01(source.volume) * Clamp01(AudioListener::volume);
  // Written as a negation so that NaN also counts as silence.
  if (!(volume > 0)) return {};
  const auto listeners = world_.Use<Roster<AudioListener>>().members();
  if (source.spatial_blend <= 0 || listeners.empty()) return Vec2(volume);

  const Object& ears = listeners.back()->object();
  const Vec3 offset = ears.ToLocalDirection(source.object().position() - ears.position());
  if (!IsFinite(offset)) return {};
  const float distance = glm::length(offset);
  // The divisor is at least 1, which avoids dividing by zero and centres very near sources. A
  // source 10 to the right gets pan 0.7 and gains of about 0.55 and 1.30; their squares add up to
  // 2, as for a centred sound.
  const float pan = kWidestPan * offset.x / std::max({distance, source.min_distance, 1.0f});
  const Vec2 placed = Vec2(std::sqrt(1 - pan), std::sqrt(1 + pan)) * Falloff(source, distance);
  return Lerp(Vec2(1), placed, source.spatial_blend) * volume;
}

}  // namespace pelvanto
