#pragma once

#include "platform/ui/label.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionador_posiciones_carrera.hpp"
#include "rig/lib/hands.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {

/// A circuit as the player sees it, in English unless the options say otherwise.
class RaceInterfaceFixture : public CircuitFixture {
 protected:
  explicit RaceInterfaceFixture(const rig::Options& options = {.language = 1}) : CircuitFixture(options) {}

  static GUICarrera& hud() { return *Referencias::script_gui_carrera; }
  static GameLogic& referee() { return *Referencias::script_gamelogic; }
  /// Empty while none is shown.
  static std::string subtitle() { return hud().hud_texto_voces->active() ? hud().texto_voces->text() : ""; }

  void Press(std::string_view button) { rig::Press(session, button); }
  bool Shown(std::string_view name) { return session.world().Find(name) != nullptr; }

  /// Holds every car on the grid, so that only Pass moves the race on.
  static void HoldCars() {
    for (Object* car : Referencias::script_gestionador_parrilla->GetArrayMonoplazas()) {
      if (car) car->Get<Body>()->SetFrozen(true);
    }
  }

  /// That driver's car crosses so many checkpoints, a frame apart.
  void Pass(int index, int checkpoints) {
    for (int i = 0; i < checkpoints; ++i) {
      GestionadorPosicionesCarrera::ActualizarPosicionesCoches(driver(index).tag_piloto);
      session.Tick();
    }
    session.Tick();
  }

  /// Rolls the car into its pit box.
  void EnterPitBox() {
    const Pose& box = layout.pit.boxes[0].stop;
    const Vec3 ahead = box.rotation * kForward;
    player().SetPose({box.position + kUp * kCarOriginHeight - 3.0f * ahead, box.rotation});
    player().Get<Body>()->SetVelocity(10.0f * ahead);
    session.Run(1);
  }
};

}  // namespace pelvanto
