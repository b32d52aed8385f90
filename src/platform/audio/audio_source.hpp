#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Plays clips from its object's place, and stops when it is disabled. Every field may change at any time.
///
/// A clip takes its length, divided by the pitch, on the frame clock to finish, whether or not anything is heard.
class AudioSource : public Component {
 public:
  /// Runs on the audio thread over each buffer of this source's interleaved output: capture values only.
  using Filter = std::function<void(std::span<float> samples, int channels)>;

  explicit AudioSource(AudioClipPtr clip = nullptr) : clip(std::move(clip)) {}

  AudioClipPtr clip;
  float volume = 1;  ///< 0..1
  float pitch = 1;   ///< Playback speed, 0..4
  bool loop = false;
  bool mute = false;
  bool play_on_enable = false;
  /// 0 is heard the same everywhere; 1 is panned, and fades from min_distance to silence at max_distance.
  float spatial_blend = 0;
  float min_distance = 1;
  float max_distance = 200;

  /// Starts `clip` from its beginning.
  void Play();
  /// Plays a clip once, on top of whatever else the source plays.
  void PlayOneShot(AudioClipPtr shot, float volume_scale = 1);
  /// Ends the clip and all one-shots.
  void Stop();
  bool playing() const { return !playbacks_.empty(); }

  /// Applies to what is played from now on.
  void SetFilter(Filter filter) { filter_ = std::move(filter); }
  /// The latest samples of the clip it is playing, at the source's volume; zeros when it is silent.
  void ReadOutput(std::span<float> samples) const;

 private:
  friend class Audio;

  struct Playback {
    std::uint64_t voice = 0;
    AudioClipPtr clip;
    float volume_scale = 1;
    bool one_shot = false;
    double seconds = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Begin(AudioClipPtr sound, float volume_scale, bool one_shot);

  std::vector<Playback> playbacks_;
  Filter filter_;
};

/// The ears: the one most recently enabled hears the scene.
class AudioListener : public Component {
 public:
  /// The volume of everything, 0..1.
  static inline float volume = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pelvanto
