#include "platform/engine/sound_device.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "platform/audio/audio.hpp"
#include "platform/core/log.hpp"

namespace pelvanto {
namespace {

using AlsaComplaint = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void NoteAlsaComplaint(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Log::Info("ALSA {}:{} {}: {}", file, line, function, text);
}

// With no sound card, ALSA prints several lines of its own on standard error before SDL gives up on it; they go to the
// debug log instead, behind the one warning below. The library stays loaded, so that the handler outlives SDL's use
// of it.
void QuietenAlsa() {
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  using SetHandler = int (*)(AlsaComplaint);
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
    set(NoteAlsaComplaint);
}

}  // namespace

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
  QuietenAlsa();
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
