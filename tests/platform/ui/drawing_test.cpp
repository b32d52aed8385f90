/*
 * Lays out rects, labels and images on a canvas and checks either the numbers the layout settles
 * on or the picture and triangle lists drawn from it. Layout cases change a property, tick the
 * engine so that the change takes effect, then read screen areas measured from the bottom left.
 * Drawing cases run on an offscreen display over a black backdrop, so a pixel's red value tells
 * how much of a white shape covers it. Two cases that need neither canvas nor engine feed markup
 * and characters straight to the text code.
 */
#include <functional>

#include "platform/ui/image.hpp"
#include "platform/ui/interface_fixture.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/stack.hpp"

namespace pelvanto {
namespace {

using LayoutTest = InterfaceFixture;

// On the 1920 wide screen the 400 child and two gaps of 10 leave 1500, shared 1 to 2 as 500 and
// 1000, so the last child starts at 400 + 10 + 500 + 10 = 920. The inactive 700 child takes
// neither length nor gap. At 2520 wide there is 2100 to share, and the start moves to 400 + 10 +
// 700 + 10 = 1120.
TEST_F(LayoutTest, AStackSharesWhatFixedLengthsLeaveAndFollowsTheScreen) {
  Rect& row = AddRect(canvas, {}, {0, 100});
  // With the left anchor at 0, the right one at 1 and no width of its own, the row is as wide as
  // the canvas and follows each resize.
  row.anchor_max.x = 1;
  Stack& stack = row.object().Add<Stack>();
  stack.direction = Stack::Direction::kRow;
  stack.gap = 10;
  AddRect(row.object(), {}, {400, 100});
  AddRect(row.object(), {}, {700, 100}).object().SetActive(false);
  AddRect(row.object(), {}, {0, 100}).flex = 1;
  Rect& last = AddRect(row.object(), {}, {0, 100});
  last.flex = 2;

  // The 960 by 720 screen shows the canvas at half scale, hence 460 and 50. The 2520 by 1080 one
  // keeps full scale and gives the extra width to the flexible children.
  const std::tuple<IVec2, float, float> cases[] = {
      {{1920, 1080}, 920, 100}, {{960, 720}, 460, 50}, {{2520, 1080}, 1120, 100}};
  for (const auto& [screen, left, height] : cases) {
    engine.Resize(screen);
    Tick();
    EXPECT_NEAR(last.screen_area().min.x, left, 0.01f);
    EXPECT_NEAR(last.screen_area().max.x, float(screen.x), 0.01f);
    EXPECT_NEAR(last.screen_area().max.y, height, 0.01f);
  }
}

// The stack runs downwards from the top while y grows upwards, so the first child holds the
// highest range. At first, 600 less 100 and 50 leaves the middle child 450, from 50 to 500. Each
// later step alters one input of that sum and expects the line to be worked out afresh.
TEST_F(LayoutTest, AStackLaysItselfOutAgainAfterEveryChangeThatDecidesItsLine) {
  Rect& outer = AddRect(canvas, {}, {300, 600});
  Rect& inner = AddRect(outer.object(), {}, {});
  // Anchors spanning the whole parent make the inner rect take its height from the outer one, so
  // resizing the outer rect has to reach the stack through a rect that was not itself touched.
  inner.anchor_max = Vec2(1);
  Stack& stack = inner.object().Add<Stack>();
  Rect& top = AddRect(inner.object(), {}, {300, 100});
  Rect& middle = AddRect(inner.object(), {}, {300, 0});
  middle.flex = 1;
  Rect& bottom = AddRect(inner.object(), {}, {300, 50});

  // Each change holds for the cases after it; the heights are of the active children, from the top.
  const std::pair<std::function<void()>, std::vector<Vec2>> cases[] = {
      {[] {}, {{500, 600}, {50, 500}, {0, 50}}},
      {[&] { top.size_delta.y = 200; }, {{400, 600}, {50, 400}, {0, 50}}},
      {[&] { bottom.object().SetActive(false); }, {{400, 600}, {0, 400}}},
      {[&] { outer.size_delta.y = 800; }, {{600, 800}, {0, 600}}},
      {[&] {
         // The new child joins at the end of the line, after the inactive bottom one, and takes 0
         // to 100. The step after it moves the middle child by hand and expects the same ranges,
         // since the stack owns its children's places.
         AddRect(inner.object(), {}, {300, 100});
       },
       {{600, 800}, {100, 600}, {0, 100}}},
      {[&] { middle.position.y = 5; }, {{600, 800}, {100, 600}, {0, 100}}},
      {[&] { stack.gap = 10; }, {{600, 800}, {110, 590}, {0, 100}}},
      {[&] {
         // With no flexible child left, the others pack from the top and the spare length stays
         // empty below: the first ends at 600, the gap takes 10, and the last runs from 590 down
         // to 490.
         middle.object().Destroy();
         Tick();
       },
       {{600, 800}, {490, 590}}},
  };
  for (const auto& [change, heights] : cases) {
    change();
    Tick();
    std::vector<Vec2> laid_out;
    // The list of children includes inactive ones, which keep whatever area they last had, so they
    // are left out of the comparison.
    for (const Object* child : inner.object().children()) {
      const Area area = child->Get<Rect>()->screen_area();
      if (child->active_self()) laid_out.emplace_back(area.min.y, area.max.y);
    }
    EXPECT_EQ(laid_out, heights);
  }
}

// The setter has to undo the parent's turn of 30 degrees and its doubled scale to find the local
// position. Reading the place back goes through the same transform forwards, so the two agree only
// if one inverts the other.
TEST_F(LayoutTest, AScreenPositionHoldsUnderATurnedAndScaledParent) {
  Rect& parent = AddRect(canvas, {600, 300}, Vec2(200));
  parent.object().SetLocalRotation(AngleAxis(30, kForward)).SetLocalScale(Vec3(2));
  Rect& child = AddRect(parent.object(), {}, Vec2(10));
  child.SetScreenPosition({123, 456});
  EXPECT_LT(glm::distance(child.screen_position(), Vec2(123, 456)), 0.01f);
}

// The steps come in order: wrap if allowed, shrink from 40 down to 24 at the least, and cut what
// still does not fit. A room of 900 holds the line at 40, one of 300 makes it shrink without a
// cut, and one of 100 reaches 24 and is cut. With wrapping, 220 by 200 gives several lines, at
// least 88 high, while a height of 30 leaves room for a single line of 24.
TEST_F(LayoutTest, ALabelWrapsThenShrinksThenCutsItsText) {
  struct Case {
    Vec2 room;
    bool wrap, clipped;
    float least_height, most_height;
  };
  for (const Case& c : {Case{{900, 50}, false, false, 40, 40}, Case{{300, 50}, false, false, 24, 39},
                        Case{{100, 50}, false, true, 24, 24}, Case{{220, 200}, true, false, 88, 140},
                        Case{{100, 30}, true, true, 24, 24}}) {
    Label& label = Add<Label>(canvas, {}, c.room);
    label.font_size = 40;
    label.wrap = c.wrap;
    label.SetText("the quick <b>brown</b> fox jumps");
    SCOPED_TRACE(c.room.x);
    EXPECT_EQ(label.clipped(), c.clipped);
    // The width has to fit in every case, cut text included, so the reported size is that of what
    // is shown and not of the full string.
    EXPECT_LE(label.text_size().x, c.room.x + 0.1f);
    EXPECT_THAT(label.text_size().y,
                testing::AllOf(testing::Ge(c.least_height - 0.1f), testing::Le(c.most_height + 0.1f)));
  }
}

// Both strings have five figures, a colon and a point in the same places, so their widths can
// differ only through the figures. The first has the slimmest figure five times, which would make
// a running time jitter if figures kept their natural widths.
TEST_F(LayoutTest, FiguresAreOfOneWidth) {
  Label& label = Add<Label>(canvas, {}, {});
  label.SetText("1:11.11");
  const float narrow = label.text_size().x;
  label.SetText("0:48.70");
  EXPECT_FLOAT_EQ(label.text_size().x, narrow);
}

// Closing a colour returns to the one around it, so the second case goes red, white, red. Closing
// tags with nothing open vanish, while an unknown tag, a malformed colour and a lone bracket stay
// as text. Escaped tags come out as plain characters that still take the bold around them, and the
// line break among them shows as a space.
TEST(MarkupTest, TagsStyleTheTextAndEscapedTextShowsAsItStands) {
  // A capital stands for bold, and * for a red character.
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>b<color=#FF0000>c</color>d</b>e", "aB*De"},
      {"<color=#ff0000>a<color=white>b</color>c", "*b*"},
      {"</b></color>a<u>b<color=#12>c<", "a<u>b<color=#12>c<"},
      {"<b>" + EscapeMarkup("</b><color=red>x\ny") + "</b>z", "</B><COLOR=RED>X Yz"},
  };
  for (const auto& [markup, expected] : cases) {
    std::vector<StyledCharacter> characters;
    ReadMarkup(markup, true, false, characters);
    std::string seen;
    // Red is tested before bold, so a character that is both, such as the c of the first case,
    // shows as a star and not as a capital.
    for (const StyledCharacter& c : characters)
      seen += c.color == Rgba{255, 0, 0} ? '*' : char(c.bold ? std::toupper(c.code) : c.code);
    EXPECT_EQ(seen, expected);
  }
}

// A letter the text face has stays in it, and others fall back by script. All letters of a name
// have to agree on one face, as a mixed name would show strokes of two designs. The first letter
// is then shaped and rasterised, which proves that the chosen face really holds a glyph for it.
TEST(FontTest, SymbolsAndEastAsianScriptsFallBackAndIconsGoByName) {
  EXPECT_EQ(font::Choose(U'ñ', true, false), Typeface::kBold);
  EXPECT_EQ(font::Choose(U'🔌', true, false), Typeface::kSymbols);
  // Each name in one face, though the symbols' face has の and 中, and the Chinese one three Korean syllables.
  for (const auto& [name, face] : {std::pair(U"李明中", Typeface::kHanKana), std::pair(U"さくらの", Typeface::kHanKana),
                                   std::pair(U"김민준한", Typeface::kHangul)}) {
    for (const char32_t letter : std::u32string_view(name)) EXPECT_EQ(font::Choose(letter, true, false), face);
    const std::span<const ShapedGlyph> glyphs = font::Shape(face, std::u32string(name, 1));
    ASSERT_EQ(glyphs.size(), 1);
    EXPECT_GT(glyphs[0].advance, 0.5f);
    EXPECT_FALSE(font::Rasterise(face, glyphs[0].id, 32, 1).pixels.empty());
  }
  EXPECT_NE(font::FindIcon("arrow_back"), 0u);
  // Zero is the answer for an unknown icon name, so it cannot serve as the glyph of a real one.
  EXPECT_EQ(font::FindIcon("no_such_icon"), 0u);
}

// Adds a real picture to the canvas fixture. The backdrop is the first child, so whatever a case
// adds later is drawn over it.
class DrawingTest : public InterfaceFixture {
 protected:
  DrawingTest() : InterfaceFixture(EngineOptions::Display::kOffscreen) {
    Add<Image>(canvas, {}, {1920, 1080}).color = kBlack;
  }

  // Rows of the bitmap count from the top and canvas positions from the bottom, so y is turned
  // over: on a picture 1080 high, y = 100 reads row 979.
  static int Red(const Bitmap& picture, int x, int y) { return picture.at(x, picture.height - 1 - y).r; }
};

// A batch holds one texture and one clip. Plain shapes and text share a texture and so share a
// batch, and the masked image with its own clip makes the second.
TEST_F(DrawingTest, ShapesMasksAndGroupsReachTheScreenInFewBatches) {
  Add<Image>(canvas, {0, 0}, Vec2(100)).corner_radius = 40;
  Add<Image>(canvas, {200, 0}, Vec2(100)).fill_amount = 0.5f;
  Image& faded = Add<Image>(canvas, {400, 0}, Vec2(100));
  faded.object().Add<CanvasGroup>().alpha = 0.5f;
  Add<Label>(canvas, {0, 200}, {400, 50}).SetText("text between shapes");
  Add<Image>(Add<Mask>(canvas, {600, 0}, {50, 100}).object(), {}, Vec2(100));
  Tick();

  const Bitmap picture = engine.Capture();
  // The pixel at 4, 4 lies about 50 from the centre of the corner's arc at 40, 40, beyond its
  // radius of 40, so it is black. The pairs 249 and 250, and 649 and 650, straddle the end of the
  // half fill and the edge of the mask, and half opacity turns 255 into 128.
  const std::tuple<int, int, int> probes[] = {{50, 50, 255},  {4, 4, 0},      {249, 50, 255}, {250, 50, 0},
                                              {450, 50, 128}, {649, 50, 255}, {650, 50, 0}};
  for (const auto& [x, y, red] : probes) EXPECT_NEAR(Red(picture, x, y), red, 2) << x << ", " << y;

  Overlay overlay;
  world.Use<Interface>().Draw(overlay);
  EXPECT_EQ(overlay.batches.size(), 2u);
}

// An element keeps what it painted while nothing it was painted from changes, so what is drawn again after a change
// must be what a fresh element would draw.
TEST_F(DrawingTest, AnElementPaintedAgainAfterAChangeShowsWhatAFreshOneWould) {
  struct Elements {
    Rect& group;
    Label& label;
    Image& panel;
  };
  // Builds the same elements at the same places on each call, so two calls can differ only in what
  // is done to them afterwards.
  const auto make = [&] {
    Rect& group = AddRect(canvas, {100, 100}, {600, 300});
    Label& label = Add<Label>(group.object(), {20, 20}, {300, 60});
    label.shadow = true;
    label.SetText("lap <color=#FF8000>2</color> of 3");
    label.SetIcon("flag");
    Image& panel = Add<Image>(group.object(), {20, 120}, {300, 100});
    panel.corner_radius = 20;
    panel.outline = 3;
    return Elements{group, label, panel};
  };
  const auto drawn = [&] {
    Overlay overlay;
    world.Use<Interface>().Draw(overlay);
    return overlay;
  };
  // Copies corners into tuples, which compare member by member. Equality is exact, so a kept
  // element has to arrive at the very same floats as a fresh one.
  const auto corners = [](const Overlay& overlay) {
    std::vector<std::tuple<Vec2, Vec2, Rgba>> all;
    for (const Overlay::Corner& corner : overlay.corners) all.emplace_back(corner.position, corner.uv, corner.color);
    return all;
  };
  // With the span of each batch's corners, which must be what its triangles reach.
  const auto batches = [](const Overlay& overlay) {
    std::vector<std::tuple<const Texture*, Vec4, std::uint32_t, std::uint32_t, Vec2, Vec2>> all;
    for (const Overlay::Batch& batch : overlay.batches) {
      all.emplace_back(batch.texture.get(), batch.clip, batch.first_index, batch.index_count, batch.low, batch.high);
      // The bounds start inside out, so the first corner visited sets both.
      Vec2 low(kInfinity), high(-kInfinity);
      for (std::uint32_t i = batch.first_index; i < batch.first_index + batch.index_count; ++i) {
        low = glm::min(low, overlay.corners[overlay.indices[i]].position);
        high = glm::max(high, overlay.corners[overlay.indices[i]].position);
      }
      EXPECT_EQ(batch.low, low);
      EXPECT_EQ(batch.high, high);
    }
    return all;
  };

  const std::pair<std::string_view, std::function<void(Elements&)>> changes[] = {
      {"nothing", [](Elements&) {}},
      {"text", [](Elements& e) { e.label.SetText("last lap"); }},
      {"colour", [](Elements& e) { e.label.color = kBlack; }},
      {"alignment", [](Elements& e) { e.label.align = Label::Align::kEnd; }},
      {"size", [](Elements& e) { e.label.font_size = 20; }},
      {"fill", [](Elements& e) { e.panel.fill_amount = 0.5f; }},
      {"corners", [](Elements& e) { e.panel.corner_radius = 5; }},
      {"gradient", [](Elements& e) { e.panel.fade_to = kBlack; }},
      {"place", [](Elements& e) { e.group.position.x += 7.5f; }},
      {"turn", [](Elements& e) { e.group.object().SetLocalRotation(AngleAxis(10, kForward)); }},
      {"opacity", [](Elements& e) { e.group.object().Add<CanvasGroup>().alpha = 0.5f; }},
  };
  // Each change is applied twice: to elements already painted once, and to new ones before their
  // first painting. Positions, texture places, colours, indices and batches must then be equal.
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Elements painted = make();
    Tick();
    // The result is dropped, but the call matters: it makes the elements paint and keep their
    // corners. Without it the next drawing would itself be a first one, and the comparison would
    // prove nothing.
    drawn();
    change(painted);
    Tick();
    const Overlay again = drawn();
    // Hidden elements add no corners, so the fresh set is drawn alone over the backdrop, and its
    // indices and batch offsets start where the first set's did. The fresh set is hidden at the
    // end of the round for the same reason.
    painted.group.object().SetActive(false);
    Elements fresh = make();
    change(fresh);
    Tick();
    const Overlay first = drawn();
    EXPECT_EQ(corners(again), corners(first));
    EXPECT_EQ(again.indices, first.indices);
    EXPECT_EQ(batches(again), batches(first));
    fresh.group.object().SetActive(false);
  }
}

// The first glyph packed lies beside the white patch that plain shapes draw with; filtering must not bleed it in.
TEST_F(DrawingTest, TheFirstGlyphOfTheAtlasShowsNothingOfItsNeighbour) {
  Label& label = Add<Label>(canvas, {100, 100}, {100, 40});
  label.font_size = 16;
  label.SetText("C");
  Tick();
  const Bitmap picture = engine.Capture();
  // Top and bottom start the wrong way round, so finding no lit pixel at all fails the assertion
  // below instead of passing over an empty range.
  int top = 0, bottom = 1080, middle_left = 1920;
  for (int y = 100; y < 140; ++y) {
    for (int x = 100; x < 200; ++x) {
      if (Red(picture, x, y) < 128) continue;
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
  }
  ASSERT_GT(top, bottom);
  // A C reaches furthest left at half its height, so the first lit pixel of the middle row bounds
  // the whole letter on that side.
  for (int x = 100; x < 200 && middle_left == 1920; ++x) {
    if (Red(picture, x, (top + bottom) / 2) >= 128) middle_left = x;
  }
  for (int y = bottom; y <= top; ++y) {
    // The scan starts 5 pixels left of the label and stops short of the letter's edge, leaving a
    // pixel for its soft outline. Whatever is lit in between can only have come from beside the
    // glyph.
    for (int x = 95; x < middle_left - 1; ++x) EXPECT_LT(Red(picture, x, y), 24) << x << ", " << y;
  }
}

// Twelve sizes from 150 to 194, with 16 letters each, ask for up to 192 large glyphs in one frame.
// The icon comes after them all, so it needs its place when the atlas has already been filled, and
// its middle must still be fully lit.
TEST_F(DrawingTest, TextStaysWholeWhenItsGlyphsOverflowTheAtlas) {
  for (int row = 0; row < 12; ++row) {
    Label& label = Add<Label>(canvas, {0, 700}, {0, 0});
    label.font_size = 150 + 4 * float(row);
    label.SetText("ABCDEFGHJKLMNOPQ");
  }
  Label& last = Add<Label>(canvas, {}, Vec2(200));
  last.font_size = 200;
  last.SetIcon("stop");
  Tick();
  EXPECT_EQ(Red(engine.Capture(), 100, 100), 255);
}

}  // namespace
}  // namespace pelvanto
