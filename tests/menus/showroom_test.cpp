#include <gmock/gmock.h>

#include "menus/shell/escenas.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/rect.hpp"
#include "rig/lib/session.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

/// What the chosen car covers in the view of the menu's camera, 0..1 across and up.
Area CarOnScreen(const World& world) {
  const Camera& camera = *world.Find("PivoteCamara")->GetInChildren<Camera>();
  Area seen{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const MeshRenderer* piece : world.Find("Coches")->GetAllInChildren<MeshRenderer>()) {
    for (const Vertex& vertex : piece->mesh->data().vertices) {
      const Vec2 at(camera.WorldToViewport(piece->object().ToWorldPoint(vertex.position)));
      seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
    }
  }
  return seen;
}

// The camera circles the stand, and keeps its place from one screen to the next: the car must fit from every side.
TEST(Showroom, TheChosenCarStaysWholeOnTheScreenAllTheWayRound) {
  rig::Session session;
  // The calendar's circuits hide the car; the others show it.
  VariablesGlobales::tipo_circuito = TipoCircuito::circuito_urbano;
  for (const char* scene :
       {escenas::kMenuPrincipal, escenas::kTipoCircuitos, escenas::kCircuitos, escenas::kMenuCarrera, escenas::kResumen,
        escenas::kOpciones, escenas::kMultijugador, escenas::kGuardadoNube}) {
    session.Load(scene);
    for (const int model : {0, 10, 11}) {
      VariablesGlobalesCoches::SetCocheSeleccionado(model);
      for (int yaw = 0; yaw < 360; yaw += 15) {
        session.world().Find("PivoteCamara")->SetRotation(AngleAxis(float(yaw), kUp));
        session.Tick();
        const Area seen = CarOnScreen(session.world());
        EXPECT_TRUE(seen.min.x > 0 && seen.min.y > 0 && seen.max.x < 1 && seen.max.y < 1)
            << scene << ", model " << model << " from " << yaw << "°: " << seen.min.x << " to " << seen.max.x
            << " across, " << seen.min.y << " to " << seen.max.y << " up";
      }
    }
  }
}

}  // namespace
}  // namespace pelvanto
