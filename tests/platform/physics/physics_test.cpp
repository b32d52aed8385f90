/*
 * Runs small scenes through the physics and compares where bodies end up, and which contact and
 * trigger events they get, with figures worked out by hand. PhysicsTest lays a flat ground at
 * height 0 for every test, and AddCar and AddWall put the usual actors on it. A Feeler on an
 * object logs its events in order, so a test can check a whole sequence at once. Most tests let
 * time pass with RunFor or Tick; those that depend on the length of a frame call engine.Tick with
 * their own.
 */
#include "platform/physics/physics.hpp"

#include "platform/core/time.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

using testing::ElementsAre;

constexpr int kGroundLayer = 6, kWallLayer = 7;

// Logs what its object feels. Contact events and stays go through Note, which drops a repeat of
// the last entry, so a long overlap reads as one "stay" while `stays` counts each call. Enter and
// exit are pushed directly, so that a doubled one shows up.
class Feeler : public Component {
 public:
  std::vector<std::string> events;
  Vec3 first_impulse{}, first_velocity{}, first_normal{};
  int stays = 0;

 private:
  void Note(const std::string& event) {
    if (events.empty() || events.back() != event) events.push_back(event);
  }
  void OnContactBegin(const Contact& contact) override {
    // Holds for the first event of any kind only, so a trigger event that came earlier would leave
    // these values at zero. It must be tested before Note, which fills the list.
    if (events.empty()) {
      first_impulse = contact.impulse;
      first_velocity = contact.relative_velocity;
      first_normal = contact.points.front().normal;
    }
    Note("begin " + contact.other->name());
  }
  void OnContactEnd(const Contact& contact) override { Note("end " + contact.other->name()); }
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().name()); }
  void OnTriggerStay(Collider&) override {
    Note("stay");
    ++stays;
  }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name()); }
};

class PhysicsTest : public EngineFixture {
 protected:
  PhysicsTest() {
    auto& ground = world.AddObject("ground").SetLayer(kGroundLayer).Add<MeshCollider>();
    // Seen from above, the corners are listed so that both triangles face up.
    ground.vertices = {{-3000, 0, -3000}, {-3000, 0, 3000}, {3000, 0, 3000}, {3000, 0, -3000}};
    ground.indices = {0, 1, 2, 0, 2, 3};
  }

  // The default height of 0.62 m is where the car rests on its wheels on flat ground. The low
  // centre of mass, 0.07 m above the ground at that height, helps to keep it upright.
  Body& AddCar(const Vec3& position = {0, 0.62f, 0}, float yaw = 0) {
    Object& car = world.AddObject("car").SetPose({position, FromEuler(0, yaw, 0)});
    auto& body = car.Add<Body>();
    body.mass = 600;
    body.inertia = {1100, 1200, 350};
    body.SetCenterOfMass({0, -0.55f, 0});
    auto& hull = car.Add<BoxCollider>();
    hull.size = {1.8f, 0.7f, 4.6f};
    hull.material.friction = 0.1f;
    // Front wheels come first, then the rear ones, which grip a little better. The steering test
    // takes the first two of Wheels for the front axle, so this order matters.
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      auto& wheel =
          car.AddChild("wheel").SetLocalPosition({0.8f * corner.x, -0.29f, 1.5f * corner.y}).Add<WheelCollider>();
      wheel.sideways_grip = corner.y < 0 ? 1.15f : 1;
    }
    return body;
  }

  /// Thin pieces along z, their face at x = 10.
  void AddWall() {
    // 121 pieces of 5 m set every 5 m meet end to end, which leaves a seam at z = 2.5, 7.5 and so
    // on for a sliding car to catch on.
    for (float z = -300; z <= 300; z += 5) {
      auto& piece = world.AddObject("wall").SetLayer(kWallLayer).SetPosition({10.1f, 1, z}).Add<BoxCollider>();
      piece.size = {0.2f, 2, 5};
      piece.is_barrier = true;
    }
  }

  static std::vector<WheelCollider*> Wheels(const Body& car) { return car.object().GetAllInChildren<WheelCollider>(); }

  Physics& physics = world.Use<Physics>();
};

// Dropped from 0.28 m above its resting height, the car must settle within 3 s and then neither
// creep nor tremble for 500 ticks. Each wheel should carry a quarter of its weight.
TEST_F(PhysicsTest, AWheeledBodyComesToRestAtMidTravelAndStaysThere) {
  const Body& car = AddCar({500, 0.9f, 500});
  RunFor(3);
  const Vec3 rest = car.object().position();
  EXPECT_NEAR(rest.y, 0.62f, 0.003f);
  for (int step = 0; step < 500; ++step) {
    Tick();
    ASSERT_LT(glm::length(car.velocity()) + glm::length(car.angular_velocity()), 0.005f) << step;
  }
  EXPECT_LT(glm::distance(car.object().position(), rest), 0.003f);
  EXPECT_NEAR(Wheels(car)[0]->ground_hit()->load, 600 * kGravity / 4, 100);
}

// The deck's top lies at 0.1 m in both forms, so the car has to rise from 0.62 to 0.72 m. It
// appears with the wheels already standing below that top, and once it is gone they must find the
// ground again.
TEST_F(PhysicsTest, AWheelMeetsGroundThatIsLaidOrTakenAwayUnderIt) {
  const Body& car = AddCar();
  RunFor(1);
  const auto under_wheel = [&] { return Wheels(car)[0]->ground_hit()->collider->object().name(); };
  for (const bool solid : {false, true}) {
    SCOPED_TRACE(solid ? "a box" : "a mesh");
    Object& deck = world.AddObject("deck").SetLayer(kGroundLayer).SetPosition({0, 0.05f, 0});
    if (solid) {
      deck.Add<BoxCollider>().size = {20, 0.1f, 20};
    } else {
      auto& mesh = deck.Add<MeshCollider>();
      mesh.vertices = {{-10, 0.05f, -10}, {-10, 0.05f, 10}, {10, 0.05f, 10}, {10, 0.05f, -10}};
      mesh.indices = {0, 1, 2, 0, 2, 3};
    }
    RunFor(0.5f);
    EXPECT_EQ(under_wheel(), "deck");
    EXPECT_NEAR(car.object().position().y, 0.72f, 0.01f);

    deck.Destroy();
    RunFor(0.5f);
    EXPECT_EQ(under_wheel(), "ground");
  }
}

TEST_F(PhysicsTest, WheelsDriveStraightAtTheirGripAndSteerRight) {
  Body& car = AddCar();
  car.SetFrozen(true);
  // The torque is set while the car is frozen and stays on for the rest of the test. The frozen
  // car must not move at all, and once freed it starts from rest.
  for (WheelCollider* wheel : Wheels(car)) wheel->motor_torque = 2000;
  RunFor(1);
  EXPECT_EQ(car.object().position(), Vec3(0, 0.62f, 0));

  car.SetFrozen(false);
  RunFor(4);
  // The torque is more than the tyres can pass on, so their grip sets the pace: about one g, which
  // makes 4 x kGravity after 4 s.
  EXPECT_NEAR(car.velocity().z, 4 * kGravity, 1.5f);
  EXPECT_NEAR(car.object().position().x, 0, 0.1f);
  EXPECT_GT(Wheels(car)[0]->rpm(), 0);

  Wheels(car)[0]->steer_angle = Wheels(car)[1]->steer_angle = 3;
  RunFor(1);
  EXPECT_GT(car.object().position().x, 3);

  // A negative stiffness must act as no grip at all: with motor and steering still on, the car
  // keeps its velocity for a second.
  for (WheelCollider* wheel : Wheels(car)) wheel->forward_friction.stiffness = wheel->sideways_friction.stiffness = -1;
  const Vec3 sliding = car.velocity();
  RunFor(1);
  EXPECT_LT(glm::distance(car.velocity(), sliding), 0.2f);
}

// The ramp climbs 4 m over 20 m, an angle of 11.31 degrees. At z = 203 its surface is at 3.6 m and
// the crate, already tilted to match, starts about 0.05 m above it.
TEST_F(PhysicsTest, ABodyWithoutWheelsSettlesOnASlopingMesh) {
  auto& ramp = world.AddObject("ramp").SetLayer(kGroundLayer).SetPosition({200, 3, 200}).Add<MeshCollider>();
  ramp.vertices = {{-10, -2, -10}, {10, -2, -10}, {10, 2, 10}, {-10, 2, 10}};
  ramp.indices = {0, 2, 1, 0, 3, 2};
  Object& crate = world.AddObject("crate").SetPose({{201, 3.9f, 203}, FromEuler(-11.31f, 0, 0)});  // Along it.
  crate.Add<Body>().mass = 100;
  crate.Add<BoxCollider>().size = {1, 0.5f, 2};
  const Feeler& feeler = crate.Add<Feeler>();
  RunFor(2);
  // Using at(0) turns an empty list into a test failure by exception instead of undefined
  // behaviour.
  EXPECT_EQ(feeler.events.at(0), "begin ramp");
  // The slope rises 0.2 m in each metre, and the crate's middle stands 0.25 m above it, measured upright.
  EXPECT_NEAR(crate.position().y, 3 + 0.2f * (crate.position().z - 200) + 0.25f * std::sqrt(1.04f), 0.03f);
}

TEST_F(PhysicsTest, ABodyWithoutWheelsThatLandsTiltedOnASlopeStaysOnIt) {
  auto& ramp = world.AddObject("ramp").SetLayer(kGroundLayer).SetPosition({200, 3, 200}).Add<MeshCollider>();
  ramp.vertices = {{-20, -4, -20}, {20, -4, -20}, {20, 4, 20}, {-20, 4, 20}};
  ramp.indices = {0, 2, 1, 0, 3, 2};
  const auto slope_at = [](float z) { return 3 + 0.2f * (z - 200); };
  // Pitch, yaw and roll as they fall 2 m, spread across the slope.
  const std::vector<Vec3> tilts = {{0, 0, 0}, {30, 0, 0}, {-40, 0, 20}, {-11.31f, 0, 0}, {0, 35, 45}, {30, 0, 70}};
  std::vector<Object*> crates;
  for (std::size_t i = 0; i < tilts.size(); ++i) {
    const Vec3 place(185 + 6.0f * float(i), slope_at(195) + 2, 195);
    Object& crate = world.AddObject("crate").SetPose({place, FromEuler(tilts[i].x, tilts[i].y, tilts[i].z)});
    crate.Add<Body>().mass = 100;
    crate.Add<BoxCollider>().size = {1, 0.5f, 2};
    crates.push_back(&crate);
  }
  RunFor(4);
  for (std::size_t i = 0; i < tilts.size(); ++i) {
    float lowest = kInfinity;
    for (const Vec3& corner : {Vec3(1, 1, 1), Vec3(1, 1, -1), Vec3(1, -1, 1), Vec3(1, -1, -1), Vec3(-1, 1, 1),
                               Vec3(-1, 1, -1), Vec3(-1, -1, 1), Vec3(-1, -1, -1)}) {
      // Each corner is measured against the slope at its own z, so the check holds wherever the
      // crate has slid to and whichever side it lies on. Only sinking in is judged: a corner may
      // be at most 2 cm under the surface.
      const Vec3 point = crates[i]->ToWorldPoint(corner * Vec3(0.5f, 0.25f, 1));
      lowest = std::min(lowest, point.y - slope_at(point.z));
    }
    EXPECT_GT(lowest, -0.02f) << "tilted " << tilts[i].x << ", " << tilts[i].y << ", " << tilts[i].z;
  }
}

// No Tick comes between adding the colliders and the first rays. The trigger at x = 2 lies nearer
// than the car, whose side is at x = 4.1, and must be passed over; the layer mask then lets a ray
// through the car to the wall.
TEST_F(PhysicsTest, RaysFindCollidersByLayerAsSoonAsTheyAreAdded) {
  AddWall();
  AddCar({5, 0.62f, 0});
  world.AddObject("trigger").SetPosition({2, 0.5f, 0}).Add<BoxCollider>().is_trigger = true;

  EXPECT_EQ(physics.Raycast({0, 0.5f, 0}, kRight, 20)->collider->object().name(), "car");
  const auto wall = physics.Raycast({0, 0.5f, 0}, kRight, 20, MaskOf(kWallLayer));
  EXPECT_NEAR(wall->distance, 10, 1e-4f);
  EXPECT_EQ(wall->normal, -kRight);
  EXPECT_FALSE(physics.Raycast({0, 0.5f, 0}, kRight, 9, MaskOf(kWallLayer)));
  EXPECT_NEAR(physics.Raycast({40, 200, 3}, -kUp, 1000)->point.y, 0, 1e-3f);

  Tick();
  // A collider that is switched off must be gone for the very next ray too, without another Tick.
  world.Find("ground")->SetActive(false);
  EXPECT_FALSE(physics.Raycast({40, 200, 3}, -kUp, 1000));
}

TEST_F(PhysicsTest, AHeadOnBlowIsReportedWhole) {
  AddWall();
  // Turned by 90 degrees, the car drives along +x with its nose 2.3 m ahead of its middle, so it
  // stops at about x = 7.7. At z = 1 its width spans 0.1 to 1.9, within the one piece from -2.5 to
  // 2.5, which therefore takes the whole blow: 600 kg x 60 m/s = 36000.
  Body& car = AddCar({-3.3f, 0.62f, 1}, 90);
  const Feeler& feeler = car.object().Add<Feeler>();
  car.SetVelocity({60, 0, 0});
  RunFor(0.5f);
  EXPECT_EQ(feeler.events.at(0), "begin wall");
  EXPECT_NEAR(feeler.first_impulse.x, -600 * 60, 3000);
  EXPECT_NEAR(feeler.first_velocity.x, -60, 3);
  EXPECT_EQ(feeler.first_normal, -kRight);
  EXPECT_NEAR(car.object().position().x, 10 - 2.3f, 0.2f);
}

TEST_F(PhysicsTest, NothingPassesThroughABarrierOrCatchesOnItsSeams) {
  AddWall();
  // Thirty headings from 3 to 177 degrees, all with some speed towards the wall. At 95 m/s a car
  // crosses the wall's 0.2 m in about 2 ms, so a check of end positions alone could step over it.
  for (float yaw = 3; yaw < 180; yaw += 6) {
    Body& car = AddCar({6, 0.62f, 0}, yaw);
    car.max_angular_speed = {1, 7, 1};
    car.SetVelocity(car.object().forward() * 95.0f);
    for (int step = 0; step < 75; ++step) {
      Tick();
      ASSERT_LT(car.object().position().x, 10) << yaw;
      ASSERT_GT(car.object().up().y, 0.7f) << yaw;
    }
    // At 3 and 9 degrees the car only grazes the wall. It must keep most of its roughly 94 m/s
    // along z, which a catch on a seam would take away.
    if (yaw < 10) {
      EXPECT_GT(car.velocity().z, 80) << yaw;
    }
    car.object().Destroy();
    Tick();
  }
}

TEST_F(PhysicsTest, BodiesPushEachOtherUnlessTheirLayersAreKeptApart) {
  physics.SetLayersCollide(0, 9, false);
  // The cars stand in line with gaps of 1.4 m. The first has to pass through the ghost on layer 9
  // untouched, then run 7.4 m to hit the third.
  Body &behind = AddCar(), &ghost = AddCar({0, 0.62f, 6}), &ahead = AddCar({0, 0.62f, 12});
  ghost.object().SetLayer(9);
  const Feeler& feeler = ahead.object().Add<Feeler>();
  behind.SetVelocity({0, 0, 20});
  RunFor(1);
  EXPECT_NEAR(ghost.velocity().z, 0, 0.01f);
  EXPECT_GT(ahead.velocity().z, 6);
  EXPECT_GT(feeler.first_impulse.z, 3000);
}

TEST_F(PhysicsTest, AKinematicBodyGoesWhereItIsSentAndPushesWhatIsInTheWay) {
  Body &sent = AddCar(), &ahead = AddCar({0, 0.62f, 8});
  sent.SetKinematic(true);
  RunFor(0.5f);
  for (int step = 1; step <= 50; ++step) {
    // A new target is given before each single physics step. Moving 0.4 m in a step of 0.02 s
    // makes the 20 m/s expected below, so the body's velocity comes from the distance it was sent.
    sent.MoveTo({{0, 0.62f, 0.4f * float(step)}, FromEuler(0, 0, 0)});
    engine.Tick(Time::kPhysicsStep);
    ASSERT_NEAR(sent.pose().position.z, 0.4f * float(step), 1e-4f) << step;
  }
  EXPECT_NEAR(sent.velocity().z, 20, 0.01f);
  EXPECT_GT(ahead.velocity().z, 10);
  EXPECT_GT(ahead.object().position().z, sent.object().position().z + 4);
}

// One gate sees three cars leave it: moved away, switched off and destroyed. The log is emptied
// after each round, so every ending must give the same full sequence.
TEST_F(PhysicsTest, ATriggerReportsAnExitHoweverTheOverlapEnds) {
  Object& gate = world.AddObject("gate");
  gate.Add<BoxCollider>().is_trigger = true;
  Feeler& feeler = gate.Add<Feeler>();
  const std::function<void(Object&)> endings[] = {[](Object& car) {
                                                    car.SetPosition({50, 0.62f, 0});
                                                  },
                                                  [](Object& car) { car.SetActive(false); },
                                                  [](Object& car) { car.Destroy(); }};
  for (const auto& end : endings) {
    Object& car = AddCar().object();
    RunFor(0.1f);
    end(car);
    RunFor(0.1f);
    EXPECT_THAT(std::exchange(feeler.events, {}), ElementsAre("enter car", "stay", "exit car"));
  }
}

// It does not listen to the contact that goes on, and is told no more of it; the overlap it still hears.
TEST_F(PhysicsTest, AnOverlapIsHeardAtEveryStepBesideAContactThatIsIgnored) {
  // The scale makes the unit box reach 5 m each way, so the crate is inside it from the start
  // while it also rests on the ground.
  world.AddObject("gate").SetLocalScale(Vec3(10)).Add<BoxCollider>().is_trigger = true;
  Object& crate = world.AddObject("crate").SetPosition({0, 0.5f, 0});
  crate.Add<Body>().mass = 100;
  crate.Add<BoxCollider>();
  const Feeler& feeler = crate.Add<Feeler>();
  RunFor(1);
  EXPECT_THAT(feeler.events, ElementsAre("begin ground", "enter gate", "stay"));
  EXPECT_GE(feeler.stays, 45);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyWhenFramesAndStepsDiffer) {
  auto& body = world.AddObject("ball").SetPosition({0, 10, 0}).Add<Body>();
  body.use_gravity = false;
  body.SetVelocity({0, 0, 60});
  // Lets a few physics steps pass first, so that there are positions to show the motion between.
  // At 60 m/s a step of 0.02 s covers 1.2 m and a frame of 1/60 s must show 1 m; showing the
  // latest step as it is would give 0 or 1.2.
  RunFor(0.1f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = body.object().position().z;
    engine.Tick(1.0f / 60);
    ASSERT_NEAR(body.object().position().z - before, 1, 1e-3f);
  }
}

}  // namespace
}  // namespace pelvanto
