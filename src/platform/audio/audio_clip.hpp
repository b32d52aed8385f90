#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelvanto {

/// The mixer's frames a second.
inline constexpr int kSampleRate = 48000;

/// A mono sound. Its length is known at once; its samples are made when it is first heard.
class AudioClip {
 public:
  /// Fills a buffer of zeros that is as long as the clip.
  using Synth = std::function<void(std::vector<float>& samples)>;

  static std::shared_ptr<AudioClip> Synthesised(std::string name, float seconds, Synth synth, int rate = kSampleRate);
  /// An Ogg Vorbis file among the assets. Throws std::runtime_error, naming it, when it cannot be read.
  static std::shared_ptr<AudioClip> FromAsset(std::string_view relative_path);

  const std::string& name() const { return name_; }
  float length() const { return float(frame_count_) / float(rate_); }
  int rate() const { return rate_; }
  const std::vector<float>& samples();

 private:
  std::string name_;
  int rate_ = kSampleRate;
  std::size_t frame_count_ = 0;
  Synth synth_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace pelvanto
