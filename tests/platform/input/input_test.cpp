/*
 * Feeds raw key, axis and pointer events in through InputFeed and, after a Tick, reads what the
 * game would see through Input.
 */
#include "platform/input/input.hpp"

#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

using InputTest = EngineFixture;

// Press and release both arrive before the Tick, so reading only the final key state would miss
// the tap.
TEST_F(InputTest, ATapShorterThanAFrameIsStillSeenOnce) {
  InputFeed::SetKey(Key::kPadSouth, true);
  InputFeed::SetKey(Key::kPadSouth, false);
  Tick();
  EXPECT_TRUE(Input::ButtonPressed("ERS"));
  Tick();
  EXPECT_FALSE(Input::ButtonPressed("ERS"));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  InputFeed::SetMouseIsFinger(true);
  InputFeed::SetKey(Key::kA, true);
  InputFeed::SetPadAxis(PadAxis::kRightTrigger, 1);
  InputFeed::Point({PointerEvent::Phase::kDown, kMousePointer, {5, 5}});
  InputFeed::Point({PointerEvent::Phase::kDown, 3, {9, 9}});
  Tick();
  EXPECT_EQ(Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")), Vec2(-1, 1));
  EXPECT_EQ(Input::touches().size(), 2u);

  // No release is fed for anything held; losing the focus alone must clear it.
  engine.SetFocused(false);
  Tick();
  EXPECT_EQ(Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")), Vec2(0, 0));
  EXPECT_TRUE(Input::touches().empty());
  EXPECT_FALSE(Input::Held(Key::kMouseLeft));
}

}  // namespace
}  // namespace pelvanto
