#pragma once

#include "platform/audio/audio_clip.hpp"

namespace pelvanto {

// Loops.

/// It opens with a roar, which dies down to a murmur.
AudioClipPtr CrowdSound();
AudioClipPtr SkidSound();
/// A kerb's ridges under a wheel, at 100 m/s.
AudioClipPtr KerbSound();

// Played once.

/// Made to be played at a pitch of one half.
AudioClipPtr ImpactSound();
AudioClipPtr WheelGunSound();

}  // namespace pelvanto
