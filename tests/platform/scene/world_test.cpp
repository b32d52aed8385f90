/*
 * Drives small scenes through the world and engine and compares the order in which hooks, routines
 * and callbacks ran with the order expected. Witness, Ticker and the tests' own lambdas write in
 * one shared diary. A test sets up objects, advances time with Tick or RunFor, then often takes
 * the diary, which empties it, so that the next expectation covers only what came later. Handles,
 * poses, resources and logged errors are checked directly.
 */
#include "platform/core/time.hpp"
#include "platform/scene/resources.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

/// Writes each of its hooks in a diary.
class Witness : public Component {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

  // Waits one scaled second, then the real second inside Pause, which must finish before "three"
  // is written, so the diary shows which wait has passed.
  Routine Count() {
    Note("one");
    co_await Seconds(1);
    co_await Pause();
    Note("three");
  }

 private:
  Routine Pause() {
    Note("two");
    co_await RealSeconds(1);
  }

  void Note(const std::string& what) { diary_.push_back(object().name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Diary& diary_;
};

class Ticker : public Component {
 public:
  // Empty lambdas rather than empty functions, because calling an empty std::function throws and a
  // test may set just one of them.
  std::function<void()> step = [] {}, frame = [] {}, late = [] {};

 private:
  void OnPhysicsStep() override { step(); }
  void OnFrame() override { frame(); }
  void OnLateFrame() override { late(); }
};

class WorldTest : public EngineFixture {
 protected:
  Witness& AddWitness(const std::string& name) { return world.AddObject(name).Add<Witness>(diary); }
  Diary TakeDiary() { return std::exchange(diary, {}); }

  static inline Diary diary;  // Outlives the world, which writes in it as it ends.
};

TEST_F(WorldTest, ASceneIsCreatedInItsBuildersOrderAndStartsWhenAllOfItExists) {
  world.RegisterScene("scene", [&](World&) {
    AddWitness("a");
    // An object inactive from the start gets no hook until it is switched on, while a disabled
    // component on an active object is created but neither enabled nor started.
    AddWitness("hidden").object().SetActive(false);
    AddWitness("off").SetEnabled(false);
    AddWitness("b");
    EXPECT_THAT(diary, IsEmpty());
  });
  world.LoadScene("scene");
  Tick();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("a create", "a enable", "off create", "b create", "b enable", "a start", "b start"));
  EXPECT_EQ(world.Find("hidden"), nullptr);

  // Roots stand in the order they were added, so index 1 is "hidden", which Find passes over while
  // it is inactive.
  world.roots()[1]->SetActive(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("hidden create", "hidden enable"));
  Tick();
  EXPECT_THAT(TakeDiary(), ElementsAre("hidden start"));
}

TEST_F(WorldTest, AFrameRunsStepsThenFrameHooksThenRoutinesThenLateHooks) {
  auto& ticker = world.AddObject("ticker").Add<Ticker>();
  ticker.step = [] { diary.push_back("step"); };
  ticker.frame = [] { diary.push_back("frame"); };
  ticker.late = [] { diary.push_back("late"); };
  ticker.CallLater(0, [] { diary.push_back("routine"); });

  engine.Tick(0.05f);
  EXPECT_THAT(TakeDiary(), ElementsAre("step", "step", "frame", "routine", "late"));
  engine.Tick(60);  // Capped, not caught up.
  EXPECT_EQ(std::ranges::count(TakeDiary(), "step"), 5);
  // At scale zero no time passes for physics, so no step runs, but the frame and late hooks still
  // do.
  Time::scale = 0;
  Tick();
  EXPECT_THAT(TakeDiary(), ElementsAre("frame", "late"));
}

TEST_F(WorldTest, AComponentSwitchedOnDuringAPassRunsInItOnlyIfItsTurnIsStillToCome) {
  std::array<Ticker*, 3> tickers{};
  for (int i = 0; i < 3; ++i) {
    const std::string name(1, char('a' + i));
    tickers[i] = &world.AddObject(name).Add<Ticker>();
    tickers[i]->frame = [name] { diary.push_back(name); };
  }
  Ticker &a = *tickers[0], &b = *tickers[1], &c = *tickers[2];
  Tick();
  b.SetEnabled(false);
  c.object().SetActive(false);
  Tick();
  EXPECT_THAT(TakeDiary(), ElementsAre("a", "b", "c", "a"));

  // "a" runs first and switches on "c", still ahead in the pass, so "c" runs at once; "c" then
  // switches on "b", whose turn has gone by, so "b" waits for the next Tick.
  a.frame = [&] {
    diary.push_back("a");
    c.object().SetActive(true);
  };
  c.frame = [&] {
    diary.push_back("c");
    b.SetEnabled(true);
  };
  Tick();
  EXPECT_THAT(TakeDiary(), ElementsAre("a", "c"));
  Tick();
  EXPECT_THAT(TakeDiary(), ElementsAre("a", "b", "c"));
}

TEST_F(WorldTest, HandlesAndSubscriptionsEndWithTheFrameThatDestroysTheirTarget) {
  Object& parent = world.AddObject("parent");
  const Handle<Witness> witness = parent.AddChild("child").Add<Witness>(diary);
  Signal<> signal;
  signal.Subscribe(witness, [] { diary.push_back("heard"); });
  Tick();
  TakeDiary();

  parent.Destroy();
  // Destroy takes effect in the coming Tick: until then the handle holds and the subscriber hears.
  // The Emit after that Tick adds nothing.
  signal.Emit();
  EXPECT_TRUE(witness);
  Tick();
  signal.Emit();
  EXPECT_THAT(TakeDiary(), ElementsAre("heard", "child disable", "child destroy"));
  // New witnesses may take over the memory of the old one, and the handle must not mistake one for
  // its target.
  for (int i = 0; i < 10; ++i) AddWitness("next tenant");
  EXPECT_FALSE(witness);
  EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(WorldTest, RoutinesWaitOnTheirOwnClocks) {
  Witness& witness = AddWitness("w");
  Tick();
  TakeDiary();
  const RoutineId id = witness.Start(witness.Count());
  // Seconds stands still at scale zero, so five seconds of frames get no further than "one";
  // RealSeconds, reached later, runs out even at that scale.
  Time::scale = 0;
  RunFor(5);
  EXPECT_THAT(TakeDiary(), ElementsAre("w one"));
  Time::scale = 1;
  RunFor(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("w two"));
  Time::scale = 0;
  RunFor(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("w three"));
  EXPECT_FALSE(witness.IsRunning(id));
}

TEST_F(WorldTest, RoutinesEndWithTheirOwner) {
  Witness &destroyed = AddWitness("destroyed"), &hidden = AddWitness("hidden"), &stopped = AddWitness("stopped");
  destroyed.Start(destroyed.Count());
  hidden.Start(hidden.Count());
  hidden.CallLater(1, [] { diary.push_back("delayed call"); });
  stopped.Stop(stopped.Start(stopped.Count()));
  destroyed.object().Destroy();
  // Switching the object off ends its Count for good, and switching it on again does not revive
  // it, yet the call delayed on the same component survives.
  hidden.object().SetActive(false).SetActive(true);
  Tick();
  TakeDiary();

  RunFor(3);
  EXPECT_THAT(diary, ElementsAre("delayed call"));
}

TEST_F(WorldTest, OnlyKeptObjectsOutliveAScene) {
  const Handle<Object> kept = world.AddObject("kept"), lost = world.AddObject("lost");
  kept->KeepAcrossScenes();
  world.RegisterScene("next", [](World&) {});
  world.LoadScene("no such scene");
  Tick();
  EXPECT_TRUE(lost);
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("no such scene")));

  world.LoadScene("next");
  Tick();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST_F(WorldTest, AHookThatUsesAnEmptyHandleIsLoggedAndTheFrameGoesOn) {
  world.AddObject("faulty").Add<Ticker>().frame = [] { Handle<Object>()->SetActive(false); };
  world.AddObject("sound").Add<Ticker>().frame = [] { diary.push_back("ran"); };
  Tick();
  EXPECT_THAT(diary, ElementsAre("ran"));
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("on \"faulty\": empty handle")));
}

TEST_F(WorldTest, ChildrenFollowTheirParentAndAPositiveYawTurnsRight) {
  Object& parent = world.AddObject("parent").SetLocalScale(Vec3(2));
  Object& child = parent.AddChild("child").SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.position(), Vec3(0, 0, 2));
  // The parent's scale puts the child 2 along z; the quarter turn carries that to 2 along x, and
  // the move adds 5 to y.
  parent.SetPose({{0, 5, 0}, FromEuler(0, 90, 0)});
  EXPECT_LT(glm::distance(child.position(), Vec3(2, 5, 0)), 1e-5f);

  // Detaching keeps the child's place and heading in the world, so its local position becomes the
  // world one.
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.local_position(), Vec3(2, 5, 0)), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler(20, 250, 340)), Vec3(20, 250, 340)), 1e-3f);
  EXPECT_NEAR(SignedAngle(kForward, child.forward(), kUp), 90, 1e-3f);
}

TEST_F(WorldTest, AResourceIsMadeOnceAndUnloadedOnlyWhenNothingHoldsIt) {
  int made = 0;
  Resources::Register<int>("number", [&] { return std::make_shared<int>(++made); });
  auto held = Resources::Load<int>("number");
  // While "held" shares the resource it stays cached, and Load returns the same pointer; once
  // released it is dropped, and the next Load makes number 2.
  Resources::UnloadUnused();
  EXPECT_EQ(Resources::Load<int>("number"), held);
  held.reset();
  Resources::UnloadUnused();
  EXPECT_EQ(*Resources::Load<int>("number"), 2);
  EXPECT_EQ(Resources::Load<float>("number"), nullptr);
}

}  // namespace
}  // namespace pelvanto
