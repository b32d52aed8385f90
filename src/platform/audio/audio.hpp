#pragma once

#include "platform/audio/mixer.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

/// Moves every source's clips on with the frame clock and, if anyone listens, tells the mixer what to play.
class Audio : public System {
 public:
  explicit Audio(World& world) : world_(world) {}

  /// From now on sound is mixed, and the caller must pull it: the sound device does, or a test.
  Mixer& Listen() {
    listening_ = true;
    return mixer_;
  }
  bool listening() const { return listening_; }

  void BeginFrame() override;
  void EndFrame() override;

 private:
  friend class AudioSource;

  Vec2 Gain(const AudioSource& source) const;

  World& world_;
  Mixer mixer_;
  std::vector<Mixer::Request> requests_;
  std::uint64_t last_voice_ = 0;
  bool listening_ = false;
};

}  // namespace pelvanto
