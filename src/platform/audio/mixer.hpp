#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_source.hpp"

namespace pelvanto {

/// Adds voices together. The main thread says what should be playing; any one thread pulls the result.
class Mixer {
 public:
  static constexpr int kChannels = 2;

  struct Request {
    std::uint64_t voice = 0;
    const AudioClipPtr* clip = nullptr;
    const AudioSource::Filter* filter = nullptr;
    Vec2 gain{};  ///< Left and right.
    float pitch = 1;
    bool loop = false;
    /// It has run its length on the frame clock: let it play out rather than cut it.
    bool ending = false;
  };

  /// Starts the voices that are new, steers the known ones and fades out those no longer asked for.
  void Update(std::span<const Request> requests);

  /// Fills interleaved stereo at kSampleRate. It never leaves -1..1.
  void Pull(std::span<float> output);

 private:
  struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    std::span<const float> samples;
    AudioSource::Filter filter;
    double cursor = 0;
    // Gain and step glide to their goals across each block, so that a change makes no click.
    Vec2 gain{}, goal_gain{};
    float step = 1, goal_step = 1;
    bool loop = false;
    bool ending = false;
    bool wanted = true;
    bool finished = false;
  };

  void MixBlock(std::span<float> block);
  static void Render(Voice& voice, std::span<float> block);
  void Limit(std::span<float> block);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  float limiter_gain_ = 1;
};

}  // namespace pelvanto
