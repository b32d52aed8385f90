#include "scenes/catalog.hpp"

#include "platform/scene/world.hpp"
#include "scenes/splash_scene.hpp"

namespace pelvanto {

void RegisterGame(World& world) { world.RegisterScene(std::string(kFirstScene), BuildSplashScene); }

}  // namespace pelvanto
