#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace pelvanto {

/// The recordings of "round_intros" or "condition_intros", in the order of their subtitles.
std::vector<AudioClipPtr> CommentaryClips(std::string_view name);

/// The recordings of one radio call, as they sound over the air.
std::vector<AudioClipPtr> RadioClips(std::string_view id);

/// The short two-note warning of race control.
AudioClipPtr AlertClip();

}  // namespace pelvanto
