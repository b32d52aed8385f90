#include "scenes/catalog.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {

void RegisterGame(World& world) {
  world.RegisterScene(std::string(kFirstScene), [](World&) {});
}

}  // namespace pelvanto
