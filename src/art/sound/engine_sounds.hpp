#pragma once

#include "platform/audio/audio_clip.hpp"

namespace pelvanto {

inline constexpr int kEngineVoices = 3;

/// The player's engine at its highest revs, as a loop: 0 is a screaming V10, 1 a turbocharged V6, 2 a burbling V8.
AudioClipPtr EngineSound(int voice);
/// Another car's, heard from outside.
AudioClipPtr RivalEngineSound();
/// A field of cars blipping their throttles on the grid, as a loop.
AudioClipPtr GridSound();

}  // namespace pelvanto
