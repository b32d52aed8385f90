#pragma once

namespace pelvanto {

class World;

/// The first scene: shows the logo while the game sets itself up.
void BuildSplashScene(World& world);

}  // namespace pelvanto
