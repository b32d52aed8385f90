/*
 * Fills a world with art and car templates first, then with the scenes, which are registered by
 * group except for two that are named here.
 */
#include "scenes/catalog.hpp"

#include "art/cars/car_art.hpp"
#include "art/team_art.hpp"
#include "platform/scene/world.hpp"
#include "scenes/authoring_scene.hpp"
#include "scenes/cars/car_templates.hpp"
#include "scenes/circuit/circuit_scene.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/online/online_scenes.hpp"
#include "scenes/splash_scene.hpp"

namespace pelvanto {

void RegisterGame(World& world) {
  RegisterTeamArt();
  RegisterCarArt();
  RegisterCarTemplates();
  RegisterCircuitScenes(world);
  RegisterMenuScenes(world);
  RegisterOnlineScenes(world);
  world.RegisterScene(kAuthoringScene, BuildAuthoringScene);
  // The constant is a string view, which does not convert to a string implicitly.
  world.RegisterScene(std::string(kFirstScene), BuildSplashScene);
}

}  // namespace pelvanto
