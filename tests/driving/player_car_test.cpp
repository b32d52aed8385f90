/*
 * Drives the player's car round a laid-out circuit by keys, touch and tilt, and checks its
 * handling, assists, boost, wear, penalties and collisions. Each test enters a circuit in some
 * mode, places cars or feeds input, lets simulated time run, and then reads the scripts that
 * Referencias points to. After Enter the car still waits for the lights, which the grid and
 * steering tests make use of. A key set through InputFeed stays down until it is set up again,
 * whereas Hold releases its own.
 */
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/waypoint.hpp"
#include "driving/contacts/colisionador.hpp"
#include "driving/controls/controles.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/ers.hpp"
#include "driving/player/rebufo.hpp"
#include "driving/player/rpm.hpp"
#include "driving/track/detector_superficie.hpp"
#include "driving/track/gestion_penalizacion.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/rect.hpp"
#include "race/referee/game_logic.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {
namespace {

using enum TipoModoJuego;

class PlayerCar : public CircuitFixture {
 protected:
  using CircuitFixture::CircuitFixture;

  // Dereferenced afresh on each call, so tests and lambdas that start again follow the current
  // car. A circuit must have been entered first.
  static ControlCochePlayer& car() { return *Referencias::script_coche_player; }

  // No time passes after the release, so a check straight after Hold sees the car as the key's
  // last frame left it.
  void Hold(Key key, float seconds) {
    InputFeed::SetKey(key, true);
    session.Run(seconds);
    InputFeed::SetKey(key, false);
  }

  /// Sends the player into the back of a standing rival, well up the road from the grid.
  void Ram(float speed) {
    // The cars start 12 m apart. At a speed of 50 the player covers 15 m in the 0.3 s, enough to
    // reach the rival.
    Place(rival(1), 200, 0, 0);
    Place(player(), 188, 0, speed);
    session.Run(0.3f);
  }
};

TEST_F(PlayerCar, RevsOnTheGridThenAcceleratesThroughTheGearsBrakesAndReverses) {
  Enter(Entrenamiento);
  const Vec3 slot = player().position();
  Hold(Key::kUp, 5);
  EXPECT_LT(glm::distance(player().position(), slot), 0.1f);
  EXPECT_EQ(player().Get<RPM>()->GetRpm(), 16000);

  rig::AwaitLightsOut(session);
  Hold(Key::kUp, 5);
  EXPECT_NEAR(car().velocidad_rigidbody_km_h, 168, 8);
  EXPECT_THAT(car().marcha_actual, testing::AnyOf(2, 3));

  Hold(Key::kDown, 3.5f);
  // The same key brakes and then reverses, so 3.5 s takes the car from about 168 km/h through a
  // standstill to a negative forward speed.
  EXPECT_LT(car().velocidad_rigidbody_vectorial.z, -5);
}

TEST_F(PlayerCar, SteeringWindsOnToALimitAndSnapsBackWithADabOfOppositeLock) {
  // With the assist off, the lock read below comes from the keys alone.
  VariablesGlobalesOpciones::SetAsistenciaDireccion(0);
  Enter(Entrenamiento);
  Hold(Key::kRight, 0.25f);
  EXPECT_NEAR(car().input_giro, 0.5f, 0.01f);
  Hold(Key::kLeft, rig::Session::kFrame);
  // Lock winds on at about 2 a second, so one frame of ordinary winding would barely dent the 0.5.
  // The opposite key drops it to exactly 0 instead.
  EXPECT_EQ(car().input_giro, 0);
  Hold(Key::kLeft, 1);
  EXPECT_EQ(car().GetGiroDireccionRealNormalizado(), -1);
  session.Run(0.1f);
  // On release the wheel swings past the centre before it settles, hence two looks 0.1 s apart:
  // first beyond zero, then at zero.
  EXPECT_GT(car().GetGiroDireccionRealNormalizado(), 0);
  session.Run(0.1f);
  EXPECT_EQ(car().GetGiroDireccionRealNormalizado(), 0);

  Place(player(), 0, 0, 60);
  Hold(Key::kRight, 0.3f);
  // At the standing rate 0.3 s would give about 0.6, so at a speed of 60 the lock winds on less
  // than half as fast.
  EXPECT_LT(car().input_giro, 0.3f);
}

TEST_F(PlayerCar, TheAssistsAloneGetItRoundTheFirstCorner) {
  for (const int assists : {1, 0}) {
    VariablesGlobalesOpciones::SetAsistenciaDireccion(assists);
    VariablesGlobalesOpciones::SetAsistenciaFrenado(assists);
    Start(Entrenamiento);
    bool braked = false, steered = false;
    InputFeed::SetKey(Key::kUp, true);
    // The end condition doubles as a recorder. It latches with |= because an assist may act for a
    // few frames only and be idle again when the run stops.
    const auto off_or_through = [&] {
      braked |= car().frenada_asistida;
      steered |= car().GetGiroDireccionRealNormalizado() != 0;
      return Referencias::script_detector_superficie_coche_player->fuera_de_pista || car().distancia_recorrida > 500;
    };
    session.RunUntil(off_or_through, 30, "the corner");
    // No brake or steering key is pressed, so the setting itself, 1 or 0, is the expected answer.
    EXPECT_EQ(braked, assists);
    EXPECT_EQ(steered, assists);
  }
}

TEST_F(PlayerCar, TheSteeringAssistLeavesACarFacingTheWrongWayToThePlayer) {
  Start(Entrenamiento);
  Place(player(), 50, 0, 40, 180);
  InputFeed::SetKey(Key::kUp, true);
  float widest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    session.Tick();
    // The widest point is kept frame by frame, so a swerve that comes back to the middle still
    // counts.
    widest = std::max(widest, std::abs(layout.track.Locate(OnMap(player().position())).lateral));
  }
  InputFeed::SetKey(Key::kUp, false);
  EXPECT_LT(widest, 1) << "steered towards the wall";
}

TEST_F(PlayerCar, TheSteeringAssistLetsAPlayerWhoSteersForThePitLaneInAndKeepsTheRestOnTheTrack) {
  Start(Entrenamiento);
  Waypoint* entry = session.world().Find<Waypoint>(fmt::format("Waypoint_{}", layout.pit.entry_waypoint));
  ASSERT_TRUE(entry && entry->es_punto_entrada_pitlane);
  // The pit lane may lie on either side, depending on the circuit.
  const Key towards_pits = layout.pit.side == kRightSide ? Key::kRight : Key::kLeft;
  for (const float tap : {0.0f, 0.25f}) {
    SCOPED_TRACE(fmt::format("steering for the pits for {} s", tap));
    Place(player(), layout.route[layout.pit.entry_waypoint].distance - 20, 0, 50);
    // The car has been set down here and not driven, so the waypoint it heads for is set to match.
    car().waypoint_activo = entry;
    InputFeed::SetKey(Key::kUp, true);
    if (tap > 0) Hold(towards_pits, tap);
    // Past the nose of the pit wall.
    const float from = car().distancia_recorrida;
    bool in_pit_lane = false;
    // Bounded by distance, so that the run without a tap ends too, after 160 m outside the pit
    // lane.
    while (!in_pit_lane && car().distancia_recorrida < from + 160) {
      session.Tick();
      in_pit_lane = car().EstaEnPitlane();
    }
    InputFeed::SetKey(Key::kUp, false);
    EXPECT_EQ(in_pit_lane, tap > 0);
  }
}

TEST_F(PlayerCar, TheBoostPullsHarderRunsOutAndRechargesUnderBraking) {
  const auto speed_after_sprint = [&](bool boost) {
    Start(Entrenamiento);
    // One press is enough: the boost stays on for the whole sprint.
    if (boost) session.PressKey(Key::kE);
    Hold(Key::kUp, 4);
    return car().velocidad_rigidbody;
  };
  const float plain = speed_after_sprint(false);
  EXPECT_GT(speed_after_sprint(true), plain * 1.06f);
  ERS& boost = *Referencias::script_ers_player;
  // The boost drains about 9 a second, so 4 s leave roughly 64 of 100.
  EXPECT_NEAR(boost.energia_electrica, 100 - 4 * 9, 1);

  // At that rate a charge of 1 lasts about a ninth of a second, well inside the half second of
  // throttle, and the boost switches itself off.
  boost.energia_electrica = 1;
  Hold(Key::kUp, 0.5f);
  EXPECT_FALSE(car().boton_ERS_activado);
  Hold(Key::kDown, 0.5f);
  EXPECT_GT(boost.energia_electrica, 5);
}

TEST_F(PlayerCar, GetsATowOnlyWhileCloseBehindARivalAtSpeed) {
  Start(CarreraRapida);
  const auto towed = [&](float gap, float speed) {
    // Equal speeds and a run of only 0.05 s keep the gap as it was set. The cases put the least
    // speed for a tow between 50 and 70, and its reach between 20 and 70 m.
    Place(rival(1), 60 + gap, 0, speed);
    Place(player(), 60, 0, speed);
    session.Run(0.05f);
    return player().Get<Rebufo>()->GetAplicarRebufo();
  };
  EXPECT_FALSE(towed(20, 50));
  EXPECT_TRUE(towed(20, 70));
  EXPECT_FALSE(towed(70, 70));
}

TEST_F(PlayerCar, TyresWearInARaceButNotInPractice) {
  for (const TipoModoJuego mode : {Entrenamiento, CarreraRapida}) {
    Start(mode);
    DriveUntil([] { return car().distancia_recorrida > 1000; }, 60);
    // A kilometre of racing costs about 2.5 of 100.
    EXPECT_NEAR(Referencias::script_neumaticos_player->GetEstadoNeumaticos(), mode == Entrenamiento ? 100 : 97.5f,
                0.15f);
  }
}

TEST_F(PlayerCar, RejoiningAtSpeedIsAnInfringementThatCostsAPracticeLap) {
  VariablesGlobalesOpciones::SetOpcionPenalizaciones(1);
  Start(Entrenamiento);
  const auto rejoin = [&](float speed) {
    // The side away from the pits, 4 m past the track's edge, so the excursion cannot be taken for
    // a visit to the pit lane.
    Place(player(), 50, -Sign(layout.pit.side) * (layout.track.half_width + 4), speed);
    EXPECT_TRUE(Referencias::script_detector_superficie_coche_player->fuera_de_pista);
    Place(player(), 50, 0, speed);
    return driver(0).limites_de_pista_superados;
  };
  session.Run(0.1f);
  DriveUntil([] { return driver(0).contador_posicionadores == 1; }, 10);
  EXPECT_EQ(rejoin(25), 0);
  // The count is a running total: rejoining at 25 added nothing and 35 adds the first.
  EXPECT_EQ(rejoin(35), 1);

  DriveUntil([] { return Referencias::script_gamelogic->lap == 3; }, 200);
  // The spoilt lap is stored as -1 in place of a time, which leaves the next lap as the fastest.
  EXPECT_EQ(VariablesGlobales::matriz_datos_entrenamiento[1][1], -1);
  EXPECT_EQ(VariablesGlobales::matriz_datos_entrenamiento[2][1], VariablesGlobales::tiempo_vuelta_rapida);
  EXPECT_EQ(GestionPenalizacion::CrearMensajeLimitePista(5), "5");
  EXPECT_EQ(GestionPenalizacion::CrearMensajeLimitePista(6), "6 (+10s)");
}

TEST_F(PlayerCar, AHardHitOnARivalCutsTheThrustForASecond) {
  Start(CarreraRapida);
  InputFeed::SetKey(Key::kUp, true);
  Ram(50);
  EXPECT_TRUE(player().Get<Colisionador>()->impacto_con_ia);
  // The throttle key is still down, so zero thrust comes from the hit, and it returns without
  // another press.
  EXPECT_EQ(car().empuje, 0);
  session.Run(1);
  EXPECT_GT(car().empuje, 0);
  EXPECT_FALSE(driver(0).abandono);
}

TEST_F(PlayerCar, AFatalHitRetiresBothCarsAndEndsTheRace) {
  VariablesGlobalesOpciones::SetResistenciaCoche(2);
  Start(CarreraRapida);
  Ram(75);
  EXPECT_TRUE(VariablesGlobales::impacto_mortal);
  EXPECT_TRUE(Referencias::script_gamelogic->final_carrera);
  EXPECT_EQ(driver(0).posicion_carrera, 20);
  EXPECT_EQ(driver(1).posicion_carrera, 21);
  session.Run(3);
  EXPECT_LT(rival(1).Get<ControlMonoplazaIA>()->velocidad_rigidbody, 1);
}

TEST_F(PlayerCar, ReversesAwayFromAWall) {
  Start(Entrenamiento);
  const float side = -Sign(layout.pit.side);
  // Facing the wall opposite the pits, with the nose 5 cm short of it.
  Place(player(), 50, side * (layout.track.At(50).wall[Opposite(layout.pit.side)] - kCarNose - 0.05f), 0, 90 * side);
  Hold(Key::kDown, 2);
  // This speed carries no sign and is positive in reverse too, so the direction is read from the
  // local z below.
  EXPECT_GT(car().velocidad_rigidbody, 5);
  EXPECT_LT(car().velocidad_rigidbody_vectorial.z, 0);
}

using SlowPlayerCar = PlayerCar;

TEST_F(SlowPlayerCar, AHundredWallHitsAtFullSpeedLeaveEitherKindOfCarInsideAndUpright) {
  // The fixed seed makes every run hit the walls in the same places.
  Random random(7);
  for (const bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "a computer car" : "the player");
    const TipoModoJuego mode = computer ? CarreraRapida : Entrenamiento;
    Start(mode);
    for (int hit = 0; hit < 100; ++hit) {
      // The side alternates and the angle widens with each hit, from -10 degrees at hit 0 to 168.4
      // at hit 99.
      const float distance = random.Range(0, layout.track.length),
                  yaw = (hit % 2 ? 1.0f : -1.0f) * (10 + 1.6f * float(hit));
      SCOPED_TRACE(fmt::format("at {} m, {} degrees", distance, yaw));
      Object& car = computer ? rival(1) : player();
      Place(car, distance, 0, 95, yaw);
      // Thirty looks over 3 s catch a car that goes through a wall and comes back.
      for (int look = 0; look < 30; ++look) {
        session.Run(0.1f);
        ASSERT_LT(layout.track.Locate(OnMap(car.position())).beyond_wall, 0);
      }
      EXPECT_GT(car.up().y, 0.8f);
      // A computer car looks at the ground only once a second.
      if (!computer) {
        EXPECT_TRUE(Referencias::script_detector_superficie_coche_player->sobre_suelo);
      }
      // A hit can retire the player, so the remaining ones go on from a new start.
      if (driver(0).abandono) Start(mode);
    }
  }
}

class TouchControls : public PlayerCar {
 protected:
  TouchControls() : PlayerCar({.touch = true}) {}

  // Presses the middle of the control's area on the screen, then runs 0.1 s so that the game can
  // respond. The finger number tells simultaneous touches apart.
  void Touch(PointerEvent::Phase phase, int finger, const Object* control) {
    InputFeed::Point({phase, finger, control->Get<Rect>()->screen_area().centre()});
    session.Run(0.1f);
  }
};

TEST_F(TouchControls, EachSchemeDrivesAndSteersWithItsOwnControls) {
  using enum PointerEvent::Phase;
  for (const int scheme : {kControlBotones, kControlAcelerometro, kControlVolante, kControlAcelerometro1}) {
    SCOPED_TRACE(scheme);
    VariablesGlobalesOpciones::SetControlSeleccionadoGuardado(scheme);
    Enter(Entrenamiento);
    session.Tick();
    const Controles& controls = *Referencias::script_controles;
    const bool second_pedals = scheme == kControlAcelerometro1;
    const Object* brake = second_pedals ? controls.boton_frenar_acelerometro_1 : controls.boton_frenar;
    Touch(kDown, 0, second_pedals ? controls.boton_acelerador_acelerometro_1 : controls.boton_acelerador);
    EXPECT_EQ(car().input_motor, 1);

    if (scheme == kControlBotones || scheme == kControlVolante) {
      const Object* left = scheme == kControlBotones ? controls.boton_izquierda : controls.boton_izquierda_volante;
      Touch(kDown, 1, left);
      EXPECT_LT(car().input_giro, 0);
      Touch(kUp, 1, left);
      EXPECT_EQ(car().input_motor, 1) << "another finger lifting leaves the pedal down";
    } else {
      InputFeed::SetTilt({-0.25f, 0, 0});
      session.Tick();
      // Tilt goes straight into the steering input, with no winding on as there is for keys.
      EXPECT_FLOAT_EQ(car().input_giro, -0.25f);
    }

    // The finger slides over without lifting, so the accelerator has to let go by itself.
    Touch(kMove, 0, brake);
    EXPECT_EQ(car().input_motor, -1) << "a thumb rolls from one pedal to the other";
    Touch(kUp, 0, brake);
    EXPECT_EQ(car().input_motor, 0);
  }
}

}  // namespace
}  // namespace pelvanto
