#pragma once

#include <gmock/gmock.h>

#include "platform/physics/body.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/referee/gestionador_posiciones_carrera.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/circuit_session.hpp"
#include "scenes/cars/chassis.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

/// The whole game, ready to go to the first circuit once a test has set its options.
class CircuitFixture : public testing::Test {
 protected:
  explicit CircuitFixture(const rig::Options& options = {}) : session(options), layout(rig::ChosenCircuit(options)) {}

  void TearDown() override { EXPECT_THAT(session.log_errors(), testing::IsEmpty()); }

  void Enter(TipoModoJuego mode) { rig::EnterCircuit(session, layout, mode); }
  void Start(TipoModoJuego mode) {
    Enter(mode);
    rig::AwaitLightsOut(session);
  }

  /// Puts a car on the circuit, heading `yaw` degrees right of the way of the race, and lets its wheels find the
  /// ground.
  void Place(Object& car, float distance, float lateral, float speed, float yaw = 0) {
    const Pose ground = layout.track.PoseAt(distance, lateral);
    car.SetPose({ground.position + kUp * kCarOriginHeight, ground.rotation * AngleAxis(yaw, kUp)});
    car.Get<Body>()->SetVelocity(car.forward() * speed);
    car.Get<Body>()->SetAngularVelocity({});
    session.Run(0.05f);
  }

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
  }

  void DriveUntil(const std::function<bool()>& done, float most_seconds) {
    rig::Autopilot autopilot(session, layout);
    for (float left = most_seconds; !done(); left -= rig::Session::kFrame) {
      ASSERT_GT(left, 0) << "the autopilot ran out of time";
      autopilot.Drive();
    }
  }

  static Object& player() { return *Referencias::player; }
  static Piloto& driver(int index) { return VariablesGlobales::array_pilotos.at(index); }
  Object& rival(int index) { return *session.world().FindWithTag(driver(index).tag_piloto); }

  rig::Session session;
  CircuitLayout layout;
};

}  // namespace pelvanto
