#pragma once

#include "platform/audio/audio_clip.hpp"

namespace pelvanto {

enum EngineVoice { kScreamingV10, kTurboV6, kBurblingV8, kEngineVoices };

/// An EngineVoice at its highest revs, as a loop.
AudioClipPtr EngineSound(int voice);
/// Another car's, heard from outside.
AudioClipPtr RivalEngineSound();
/// A field of cars blipping their throttles on the grid, as a loop.
AudioClipPtr GridSound();

}  // namespace pelvanto
