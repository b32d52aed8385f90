#pragma once

#include "platform/audio/audio_clip.hpp"

namespace pelvanto {

AudioClipPtr ClickSound();
/// A drawer and a bell: money has changed hands.
AudioClipPtr TillSound();
/// Loops while figures count up.
AudioClipPtr CountUpSound();
/// Something slides into view, and lands.
AudioClipPtr SwishSound();
/// Greets a podium, a title or an achievement.
AudioClipPtr FanfareSound();

}  // namespace pelvanto
