#pragma once

#include "platform/audio/audio_clip.hpp"

namespace pelvanto {

/// Sixteen bars that loop: drums, bass, chords and a tune.
AudioClipPtr MenuMusic();

}  // namespace pelvanto
