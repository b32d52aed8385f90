#pragma once

#include <functional>

namespace pelvanto {

class World;

/// Covers the screen with Pelvanto's own spot for a few seconds. The player can close it sooner.
void PlaySponsorSpot(World& world, std::function<void(bool watched_to_the_end)> ended);

}  // namespace pelvanto
