#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/kit/widget.hpp"

/// The themed widgets. Each adds a child to `parent`. Controls take a name, by which the rig presses them, and are
/// kControlHeight high; a line of text is as high as it needs; everything else fills its parent. Icons go by their
/// names in the icon font: "flag", "settings", "emoji_events".
namespace pelvanto::kit {

// Surfaces and pictures.

Widget<Image> Paint(Box parent, const Color& color);
Widget<Image> Picture(Box parent, TexturePtr texture = nullptr);
/// Translucent charcoal. Pointers stop at it.
Widget<Image> Panel(Box parent, std::string name = {});
/// A lighter area within a panel.
Widget<Image> Card(Box parent, std::string name = {});
/// A line across a column.
Widget<Image> Divider(Box column);
/// Returns the bar's fill: set its `fill_amount`. Place the bar through `parent`.
Widget<Image> ProgressBar(Box parent, const Color& color = kAccent);

/// Fades `box` in, each time it is shown.
void FadeIn(Box box);

// Text.

Widget<Label> Text(Box parent, const TextStyle& style = kBody, std::string_view text = {});
/// Wraps, from the top of all the room it is given.
Widget<Label> Paragraph(Box parent, std::string_view text = {}, const TextStyle& style = kBody);
Widget<Label> Icon(Box parent, std::string_view icon, float size = 40, const Color& color = kInk);
/// A heading behind the accent's slash.
Widget<Label> SectionHeading(Box parent, std::string_view text = {}, const TextStyle& style = kHeading);

/// A name and its value.
struct Reading {
  Box root;
  Widget<Label> name;
  Widget<Label> value;
};
/// On one line, the value at the right.
Reading ReadingLine(Box parent, std::string_view name = {}, float height = 48);
/// The name small, above a large value.
Reading ReadingTile(Box parent, std::string_view name = {}, Label::Align align = Label::Align::kStart);

// Buttons. `.caption()` is the label, and the button's own Image its face.

enum class Emphasis { kNormal, kPrimary, kQuiet };

Widget<Button> TextButton(Box parent, std::string name, std::string_view text = {}, std::string_view icon = {},
                          Emphasis emphasis = Emphasis::kNormal);
Widget<Button> IconButton(Box parent, std::string name, std::string_view icon, float size = kControlHeight,
                          Emphasis emphasis = Emphasis::kNormal);
/// A bare face that fills its room, to be given any contents.
Widget<Button> TileButton(Box parent, std::string name, const Color& color = kPanel);
/// One of a row or column of tabs. Whoever switches them colours the chosen face kAccent and the others kControl.
Widget<Button> TabButton(Box parent, std::string name, std::string_view text = {}, std::string_view icon = {});

// Other controls.

Widget<Slider> SliderBar(Box parent, std::string name, float min = 0, float max = 1, bool whole_numbers = false);
Widget<Dropdown> DropdownBox(Box parent, std::string name, std::vector<std::string> options = {});
Widget<InputField> TextField(Box parent, std::string name, std::string_view placeholder = {});

/// A value between two arrows. The arrows are named `name` + "Izquierda" and `name` + "Derecha".
struct Stepper {
  Box root;
  Widget<Button> previous;
  Widget<Label> value;
  Widget<Button> next;
};
Stepper AddStepper(Box parent, const std::string& name);

// Lists and tables.

struct TableColumn {
  /// 0 shares what the others leave.
  float width = 0;
  Label::Align align = Label::Align::kStart;
  TextStyle style = kBody;
};

struct TableRow {
  Widget<Image> face;
  Box line;  ///< The row that holds the cells.
  std::vector<Widget<Label>> cells;
};
/// Both go in a column.
TableRow AddTableHeader(Box parent, std::span<const TableColumn> columns);
TableRow AddTableRow(Box parent, std::span<const TableColumn> columns, float height = 52);

/// A hidden panel in the middle of a dimmed screen, which takes every pointer and key while it is shown.
struct Dialog {
  Box root;  ///< Show and hide this.
  Widget<Label> title;
  Widget<Button> close;  ///< On Esc; named `name` + "Cerrar". Wire it, or hide it.
  Box body;
  Box actions;  ///< A row along the bottom, filled towards the right; give its buttons widths.
};
/// `size` is the panel's. Without `with_actions` the body takes their room too.
Dialog AddDialog(Box canvas, const std::string& name, const Vec2& size, bool with_actions = true);
/// Its primary action, on Enter.
Widget<Button> ConfirmButton(const Dialog& dialog, std::string name, std::string_view text);

}  // namespace pelvanto::kit
