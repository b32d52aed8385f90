#include "scenes/catalog.hpp"

#include "art/team_art.hpp"
#include "platform/scene/world.hpp"
#include "scenes/splash_scene.hpp"

namespace pelvanto {

void RegisterGame(World& world) {
  RegisterTeamArt();
  world.RegisterScene(std::string(kFirstScene), BuildSplashScene);
}

}  // namespace pelvanto
