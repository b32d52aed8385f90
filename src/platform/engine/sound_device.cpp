#include "platform/engine/sound_device.hpp"

#include <SDL.h>

#include "platform/audio/audio.hpp"
#include "platform/core/log.hpp"

namespace pelvanto {

SoundDevice::SoundDevice(Audio& audio) {
  SDL_AudioSpec format{};
  format.freq = kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = Mixer::kChannels;
  format.samples = 1024;
  format.userdata = this;
  format.callback = [](void* self, Uint8* bytes, int size) {
    static_cast<SoundDevice*>(self)->mixer_->Pull({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!device_) {
    Log::Warning("No sound device ({}): playing in silence", SDL_GetError());
    return;
  }
  mixer_ = &audio.Listen();
  SDL_PauseAudioDevice(device_, 0);
}

SoundDevice::~SoundDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
}

}  // namespace pelvanto
