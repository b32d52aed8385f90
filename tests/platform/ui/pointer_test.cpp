/*
 * Sends pointer, wheel, key and typing events to widgets and checks which of them react, and in
 * what order. Most callbacks add a mark to one shared string, so a single comparison shows who was
 * called, how often and in which sequence. The fixture's helpers tick after each event, while the
 * last case queues several events by hand before one tick. Within a case, each step builds on the
 * state that the one before it left.
 */
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/interface_fixture.hpp"
#include "platform/ui/scroll_list.hpp"
#include "platform/ui/slider.hpp"

namespace pelvanto {
namespace {

class PointerTest : public InterfaceFixture {
 protected:
  /// A button of 100 by 100 that adds `mark` to `clicks`.
  Button& AddButton(Object& parent, char mark, const Vec2& corner = {}) {
    Button& button = Add<Button>(parent, corner, Vec2(100));
    button.on_click.Subscribe(&button, [this, mark] { clicks += mark; });
    return button;
  }

  InputField& AddField() {
    InputField& field = Add<InputField>(canvas, {}, {300, 60});
    field.label = Add<Label>(field.object(), {}, {300, 60});
    return field;
  }

  void Type(std::string text) {
    InputFeed::Type(std::move(text));
    Tick();
  }

  std::string clicks;
};

// The changes add up. A widget that is not interactable still stops the pointer, so the click is
// lost and does not fall through to the one below. Only when the group no longer blocks does the
// click reach the lower canvas, where the later sibling b lies over a and the cover lets pointers
// pass until told to block.
TEST_F(PointerTest, APointerReachesTheTopmostWidgetThatTakesIt) {
  Object& above = world.AddObject("Above");
  above.Add<Canvas>().order = 1;
  CanvasGroup& group = above.Add<CanvasGroup>();
  AddButton(above, 'c');
  AddButton(canvas, 'a');
  Button& later = AddButton(canvas, 'b');
  Image& cover = Add<Image>(canvas, {}, Vec2(100));

  const std::pair<std::function<void()>, std::string> steps[] = {
      {[] {}, "c"},
      {[&] { group.interactable = false; }, ""},
      {[&] { group.blocks_pointers = false; }, "b"},
      {[&] { cover.blocks_pointers = true; }, ""},
      {[&] { cover.object().SetActive(false), later.interactable = false; }, ""},
      {[&] { later.object().SetActive(false); }, "a"},
  };
  for (const auto& [change, expected] : steps) {
    change();
    clicks.clear();
    Click(Vec2(50));
    EXPECT_EQ(clicks, expected);
  }
}

// Each finger has its own id and its own pressed button. Lifting finger 1 clicks the right button
// and leaves the left one held, and a cancel then lets go of that one without a click.
TEST_F(PointerTest, AClickBeginsAndEndsOnTheButtonAndFingersAreIndependent) {
  const Button& left = AddButton(canvas, 'l');
  const Button& right = AddButton(canvas, 'r', {200, 0});
  Drag({50, 50}, {250, 50});
  EXPECT_EQ(clicks, "");

  Point(Phase::kDown, {50, 50}, 0);
  Point(Phase::kDown, {250, 50}, 1);
  EXPECT_TRUE(left.pressed() && right.pressed());
  Point(Phase::kUp, {250, 50}, 1);
  EXPECT_TRUE(left.pressed());
  Point(Phase::kCancel, {50, 50}, 0);
  EXPECT_FALSE(left.pressed());
  EXPECT_EQ(clicks, "r");
}

// Both buttons listen to the same key, but the dialog covers the first one. The dialog's own
// button hides it, which uncovers the other for the second press.
TEST_F(PointerTest, AKeyWorksOnlyTheButtonThatAPointerCouldReach) {
  AddButton(canvas, 'b').key = Key::kEscape;
  Image& dialog = Add<Image>(canvas, {}, {1920, 1080});
  dialog.blocks_pointers = true;
  Button& close = AddButton(dialog.object(), 'c', Vec2(500));
  close.key = Key::kEscape;
  close.on_click.Subscribe(&close, [&] { dialog.object().SetActive(false); });

  Press(Key::kEscape);
  EXPECT_EQ(clicks, "c");
  Press(Key::kEscape);
  EXPECT_EQ(clicks, "cb");
}

TEST_F(PointerTest, AListScrollsByDragAndWheelAndHidesWhatIsOutOfView) {
  ScrollList& list = Add<ScrollList>(canvas, {0, 500}, {100, 200});
  list.object().Add<Mask>();
  list.content = AddRect(list.object(), {}, {100, 400});
  list.content->anchor_min.y = list.content->anchor_max.y = list.content->pivot.y = 1;
  // The content is 400 high in a view of 200 and hangs from the top, so the rows start at 600,
  // 500, 400 and 300 on screen. The click at 450 falls on row 2 but outside the mask. The wheel
  // stops at 400 - 200 = 200, which lifts row 3 to between 500 and 600, under the last click.
  for (int row = 0; row < 4; ++row) AddButton(list.content->object(), char('0' + row), {0, 300 - 100 * row});

  Click({50, 450});
  Drag({50, 550}, {50, 580});
  EXPECT_EQ(clicks, "");
  EXPECT_GE(list.offset(), 30);

  InputFeed::Scroll(-20);
  Tick();
  EXPECT_EQ(list.offset(), 200);
  Click({50, 550});
  EXPECT_EQ(clicks, "3");
}

TEST_F(PointerTest, ASliderFollowsThePointerAndReportsOnlyChanges) {
  Slider& slider = Add<Slider>(canvas, {100, 0}, {200, 50});
  slider.max = 2;
  slider.whole_numbers = true;
  std::vector<float> values;
  slider.on_change.Subscribe(&slider, [&](float value) { values.push_back(value); });

  // The track runs from 100 to 300 for values 0 to 2, so 190 gives 0.9 and 215 gives 1.15, both
  // rounded to 1 and reported once. At 200 the value is still 1, and 900 is held to 2.
  Drag({190, 25}, {215, 25});
  Drag({200, 25}, {900, 700});
  // The value is held to the range here too, so -4 becomes 0, and no callback runs.
  slider.SetValueSilently(-4);
  EXPECT_THAT(values, testing::ElementsAre(1, 2));
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(PointerTest, ADropdownOpensOnItsValueAndClosesOnAChoiceOrEsc) {
  AddButton(canvas, 'b').key = Key::kEscape;
  Dropdown& dropdown = Add<Dropdown>(canvas, {500, 100}, {300, 60});
  dropdown.caption = dropdown.object().Add<Label>();
  std::vector<std::string> options(30);
  for (int i = 0; i < 30; ++i) options[i] = "option " + std::to_string(i);
  dropdown.SetOptions(options);
  dropdown.SetValueSilently(25);
  dropdown.on_change.Subscribe(&dropdown, [&](int value) { clicks += std::to_string(value); });

  Click({600, 130});
  const Object* item = world.Find("Dropdown List")->FindChild("Viewport/Content/Item 26");
  // Item 26 lies far down a list of 30. It can be reached without scrolling only because the list
  // opens at the current value, 25.
  const std::optional<Vec2> spot = world.Use<Interface>().Reach(*item);
  ASSERT_TRUE(spot);
  Click(*spot);
  EXPECT_EQ(dropdown.caption->text(), "option 26");

  Click({600, 130});
  // The open list takes the key before the button that shares it, so no b is added to the marks.
  Press(Key::kEscape);
  EXPECT_FALSE(world.Find("Dropdown List"));
  EXPECT_EQ(clicks, "26");
}

// Backspace takes the x, two steps left select the next two characters, and the cut leaves a.
// After the paste in front of it, three characters leave room for five of the limit of 8, so 12345
// goes in, the line break is dropped and the rest is refused. The limit counts characters: the
// final text has 8 of them but 11 bytes in UTF-8.
TEST_F(PointerTest, AFieldEditsWholeCharactersWithinItsLimit) {
  InputField& field = AddField();
  field.character_limit = 8;
  Click({290, 30});
  Type("añ€x");
  Press(Key::kBackspace);
  Press(Key::kLeft, Key::kLeftShift);
  Press(Key::kLeft, Key::kLeftShift);
  Press(Key::kX, Key::kLeftControl);
  EXPECT_EQ(Input::clipboard(), "ñ€");
  Press(Key::kHome);
  Press(Key::kV, Key::kLeftControl);
  Type("1\n23456789");
  EXPECT_EQ(field.text(), "ñ€12345a");

  field.read_only = true;
  Drag({0, 30}, {299, 30});
  // A cut in a read-only field still fills the clipboard but leaves the text alone.
  Press(Key::kX, Key::kLeftControl);
  EXPECT_EQ(Input::clipboard(), field.text());
  EXPECT_EQ(field.text(), "ñ€12345a");
}

TEST_F(PointerTest, AFieldKeepsTheKeyboardUntilItsEditingEnds) {
  AddButton(canvas, 'b', Vec2(500)).key = Key::kEscape;
  InputField& field = AddField();
  field.on_end_edit.Subscribe(&field, [&](const std::string&) { clicks += 'e'; });
  field.on_submit.Subscribe(&field, [&](const std::string&) { clicks += 's'; });

  for (const Key key : {Key::kEscape, Key::kEnter}) {
    Click({10, 30});
    Press(key);
  }
  Click({10, 30});
  Click(Vec2(550));
  Type("lost");
  // Esc gives e, Enter gives e and then s, and the click elsewhere ends the edit before the button
  // gets its b. Neither key press reached the button.
  EXPECT_EQ(clicks, "eeseb");
  EXPECT_EQ(field.text(), "");
}

TEST_F(PointerTest, TypingAndClicksInOneFrameAreTakenInTheOrderThatTheyCame) {
  InputField& field = AddField();
  std::string read;
  Button& join = AddButton(canvas, 'j', Vec2(500));
  join.on_click.Subscribe(&join, [&] { read = field.text(); });
  // Unlike the fixture's Click, this queues both halves without a tick, so they share a frame with
  // the typed letter.
  const auto click = [](const Vec2& at) {
    for (const Phase phase : {Phase::kDown, Phase::kUp}) InputFeed::Point({phase, kMousePointer, at});
  };

  Click({10, 30});
  Type("AB1");
  InputFeed::Type("2");  // The last letter, and the button at once.
  click(Vec2(550));
  Tick();
  EXPECT_EQ(read, "AB12");

  // The click lies to the right of the short text, which puts the caret behind it, so the 3 lands
  // at the end.
  click({290, 30});  // The field again, after its end, and a letter at once.
  InputFeed::Type("3");
  Tick();
  EXPECT_EQ(field.text(), "AB123");
}

}  // namespace
}  // namespace pelvanto
