#pragma once

#include <cstdint>

namespace pelvanto {

class Audio;
class Mixer;

/// Plays the mix on the default output while it lives. Without one, the game plays on in silence.
class SoundDevice {
 public:
  explicit SoundDevice(Audio& audio);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

 private:
  Mixer* mixer_ = nullptr;
  std::uint32_t device_ = 0;
};

}  // namespace pelvanto
