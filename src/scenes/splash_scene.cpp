#include "scenes/splash_scene.hpp"

#include "platform/scene/world.hpp"
#include "state/startup/presentacion.hpp"
#include "state/startup/variables_globales_inicializador.hpp"

namespace pelvanto {

void BuildSplashScene(World& world) {
  Object& logic = world.AddObject("Presentacion");
  logic.Add<VariablesGlobalesInicializador>();
  logic.Add<Presentacion>();
}

}  // namespace pelvanto
