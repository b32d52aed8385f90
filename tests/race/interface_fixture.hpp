#pragma once

#include "platform/ui/label.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/game_logic.hpp"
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
