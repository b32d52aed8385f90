/*
 * Makes the themed widgets by nesting boxes, images, labels and controls. The pieces start from a
 * new child of the parent, and chained calls then name, size and place it; a later call replaces
 * an earlier length, so the order within a chain matters. Composite widgets return their inner
 * parts, for the caller to fill, wire or show.
 */
#include "scenes/kit/widgets.hpp"

#include "platform/core/time.hpp"

namespace pelvanto::kit {
namespace {

constexpr float kLineRoom = 1.3f;  // Ems.
constexpr float kHairlineWidth = 2;
constexpr float kTextInset = 20;
constexpr TextStyle kButtonText = kHeading.Sized(29);

// Restarts from transparent whenever it is enabled, then adds each frame's share of 0.16 seconds:
// a frame of 0.016 seconds adds 0.1, so ten of them reach 1, where it stays.
class Entrance : public CanvasGroup {
  static constexpr float kSeconds = 0.16f;

  void OnEnable() override { alpha = 0; }
  void OnLateFrame() override { alpha = MoveTowards(alpha, 1, Time::real_delta() / kSeconds); }
};

Color FaceColor(Emphasis emphasis) {
  return emphasis == Emphasis::kPrimary ? kAccent : emphasis == Emphasis::kQuiet ? kTransparent : kControl;
}

template <class T>
Widget<T> AddControl(Box parent, std::string name, const Color& color) {
  // The control is added to the painted object itself, so both share one Rect, and Set can still
  // reach the Image through the returned widget.
  return Paint(parent, color).Rounded().Named(std::move(name)).Height(kControlHeight).template Add<T>();
}

// A null `style` gives each cell its column's own style; otherwise the one style serves the whole
// row.
TableRow AddCells(Widget<Image> face, std::span<const TableColumn> columns, const TextStyle* style) {
  TableRow row{face, Row(face).Inset(kTextInset, 0)};
  for (const TableColumn& column : columns) {
    const auto cell = Text(row.line, style ? *style : column.style).Set(&Label::align, column.align);
    // A cell without a width keeps the equal share that a new child starts with. In a line of 1000
    // units, widths of 0, 200 and 0 with two gaps of 16 leave 768, so the outer cells get 384
    // each. Header and rows line up when given the same columns and room.
    row.cells.push_back(column.width > 0 ? cell.Width(column.width) : cell);
  }
  return row;
}

}  // namespace

Widget<Image> Paint(Box parent, const Color& color) {
  return Widget(parent.Child().Add<Image>()).Set(&Image::color, color);
}

Widget<Image> Picture(Box parent, TexturePtr texture) {
  return Paint(parent, kWhite).Set(&Image::texture, texture).Set(&Image::preserve_aspect, true);
}

Widget<Image> Panel(Box parent, std::string name) {
  return Paint(parent, kPanel).Named(std::move(name)).Rounded().Set(&Image::blocks_pointers, true);
}

Widget<Image> Card(Box parent, std::string name) { return Paint(parent, kRaised).Named(std::move(name)).Rounded(); }
Widget<Image> Divider(Box column) { return Paint(column, kHairline).Height(kHairlineWidth); }
Widget<Image> ProgressBar(Box parent, const Color& color) { return Paint(Paint(parent, kHairline), color); }

void FadeIn(Box box) { box.Add<Entrance>(); }

Widget<Label> Text(Box parent, const TextStyle& style, std::string_view text) {
  // Reserves 1.3 times the font size, rounded up: 39 units for size 30. In a column this also
  // takes the label out of the sharing of room; in a row it keeps its share of the width.
  Label& label = parent.Child().Height(std::ceil(style.size * kLineRoom)).Add<Label>();
  label.font_size = style.size;
  label.color = style.color;
  label.bold = style.bold;
  label.italic = style.italic;
  label.capitals = style.capitals;
  label.tracking = style.tracking;
  label.shadow = style.shadow;
  label.SetText(text);
  return label;
}

Widget<Label> Paragraph(Box parent, std::string_view text, const TextStyle& style) {
  // Text has fixed the height to one line and, in a column, cleared the share. Span and Flex undo
  // both, so that wrapped lines have room.
  return Text(parent, style, text).Span().Flex().Wrapped().Set(&Label::vertical_align, Label::Align::kStart);
}

Widget<Label> Icon(Box parent, std::string_view icon, float size, const Color& color) {
  return Text(parent, {.size = size, .color = color}).WithIcon(icon).Centred().Size(size, size);
}

Widget<Label> SectionHeading(Box parent, std::string_view text, const TextStyle& style) {
  const Box line = parent.Child().Height(std::ceil(style.size * kLineRoom));
  // Everything scales with the font size. At 34 the slash is 13.6 by 27.2 units and the text
  // starts at 22.1, which leaves 8.5 between them.
  Paint(line, kAccent).Slanted().At(kLeftSide, Vec2(0.4f, 0.8f) * style.size);
  return Text(line, style, text).Inset(0.65f * style.size, 0, 0, 0);
}

Reading ReadingLine(Box parent, std::string_view name, float height) {
  const Box line = Row(parent).Height(height);
  // The name gets two shares and the value one: a line of 616 units, less the gap of 16, splits
  // into 400 and 200.
  return {line, Text(line, kBody, name).Flex(2), Text(line, kStrong).AlignedRight()};
}

Reading ReadingTile(Box parent, std::string_view name, Label::Align align) {
  // Room for both lines with no gap: (23 + 56) * 1.3 = 102.7, rounded up to 103, which equals the
  // 30 and 73 that the two labels reserve.
  const Box tile = Column(parent, 0).Height(std::ceil((kCaption.size + kFigure.size) * kLineRoom));
  return {tile, Text(tile, kCaption, name).Set(&Label::align, align), Text(tile, kFigure).Set(&Label::align, align)};
}

Widget<Button> TextButton(Box parent, std::string name, std::string_view text, std::string_view icon,
                          Emphasis emphasis) {
  const Widget<Button> button =
      Paint(parent, FaceColor(emphasis)).Slanted().Named(std::move(name)).Height(kControlHeight).Add<Button>();
  // Span drops the one-line height so that the caption follows the face when a caller resizes the
  // button. Inset must come after it, since Span resets the size and position.
  Text(button, kButtonText, text).WithIcon(icon).Centred().Span().Inset(kTextInset + kTightGap, 0);
  return button;
}

Widget<Button> IconButton(Box parent, std::string name, std::string_view icon, float size, Emphasis emphasis) {
  // Size replaces the height from AddControl, so the button is square whatever `size` is; at 64
  // its icon is 38.
  const auto button = AddControl<Button>(parent, std::move(name), FaceColor(emphasis)).Size(size, size);
  Icon(button, icon, std::round(size * 0.6f));
  return button;
}

Widget<Button> TileButton(Box parent, std::string name, const Color& color) {
  return Paint(parent, color).Rounded().Named(std::move(name)).Add<Button>();
}

Widget<Button> TabButton(Box parent, std::string name, std::string_view text, std::string_view icon) {
  const auto button = TextButton(parent, std::move(name), text, icon).Set(&Button::disabled_alpha, 1.0f);
  button.caption()->font_size = 26;
  return button;
}

Widget<Slider> SliderBar(Box parent, std::string name, float min, float max, bool whole_numbers) {
  constexpr float kTrackHeight = 8;
  constexpr float kMostNotches = 12;
  const Vec2 knob_size(26, 36);
  const auto slider = AddControl<Slider>(parent, std::move(name), kTransparent);
  slider->min = min;
  slider->max = max;
  slider->whole_numbers = whole_numbers;

  // Leaves a knob's width, 26 units, free at each end, so a knob centred on either end of the
  // track stays within the control.
  const Box track = Paint(slider, kControl).Height(kTrackHeight).Inset(knob_size.x, 0);
  // Marks each whole step, but only for ranges up to 12, which gives at most 13 marks. Testing max
  // > min also keeps the division below from dividing by zero. From 1 to 5, the marks stand at 0,
  // 0.25, 0.5, 0.75 and 1 of the track.
  for (float notch = 0; whole_numbers && max > min && max - min <= kMostNotches && notch <= max - min; ++notch) {
    const Box mark = Paint(track, kDisabledInk).Size(4, 2.5f * kTrackHeight);
    // Moving only the anchors is enough: Size left the pivot in the middle and the position at 0,
    // so the mark is centred on its step.
    mark->anchor_min.x = mark->anchor_max.x = notch / (max - min);
  }
  slider->track = track;
  slider->fill = Paint(track, kAccent);
  slider->knob = Paint(track, kInk).Slanted().At(kMiddle, knob_size);
  return slider;
}

Widget<Dropdown> DropdownBox(Box parent, std::string name, std::vector<std::string> options) {
  const auto dropdown = AddControl<Dropdown>(parent, std::move(name), kControl);
  // The right inset of 64 clears the arrow, which takes 40 units plus a margin of 16, with 8 to
  // spare.
  dropdown->caption = Text(dropdown, kStrong).Inset(kTextInset, 0, kControlHeight, 0);
  Icon(dropdown, "expand_more", 40, kSoftInk).Right(40, kGap);
  // The control's colour is slightly translucent; the list gets it opaque, so what lies beneath
  // doesn't show through.
  dropdown->list_color = kControl.WithAlpha(1);
  dropdown->mark_color = kAccent;
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

Widget<InputField> TextField(Box parent, std::string name, std::string_view placeholder) {
  const auto field = AddControl<InputField>(parent, std::move(name), kWell);
  Paint(field, kDisabledInk).Rounded().Outlined(kHairlineWidth);
  const Box room = field.Padded(kTextInset, 0);
  // The mask is on this inner box rather than the field, so long text is clipped at the inset and
  // the outline stays whole.
  room.Add<Mask>();
  field->label = Text(room, kStrong);
  if (!placeholder.empty()) field->placeholder = Text(room, kBody.Tinted(kDisabledInk), placeholder);
  field->selection_color = kAccentInk.WithAlpha(0.4f);
  return field;
}

Stepper AddStepper(Box parent, const std::string& name) {
  const Box root = Paint(parent, kWell).Rounded().Height(kControlHeight);
  // Braced initialisers run from left to right, so the children are added in the order of the
  // fields. The label's inset of 80 clears each 64-unit arrow by 16.
  return {root, IconButton(root, name + "Izquierda", "chevron_left").Left(kControlHeight),
          Text(root, kButtonText).Centred().Inset(kControlHeight + kGap, 0),
          IconButton(root, name + "Derecha", "chevron_right").Right(kControlHeight)};
}

TableRow AddTableHeader(Box parent, std::span<const TableColumn> columns) {
  TableRow header = AddCells(Paint(parent, kTransparent).Height(40), columns, &kCaption);
  for (const Widget<Label>& cell : header.cells) cell.MayBeEmpty();
  return header;
}

TableRow AddTableRow(Box parent, std::span<const TableColumn> columns, float height) {
  return AddCells(Paint(parent, kRaised).Height(height), columns, nullptr);
}

Dialog AddDialog(Box canvas, const std::string& name, const Vec2& size, bool with_actions) {
  const Box root = Paint(canvas, kScrim).Set(&Image::blocks_pointers, true).Named(name).Hidden();
  const Box panel = Paint(root, kSolidPanel).At(kMiddle, size);
  // Only the panel fades; the scrim around it appears at once when the root is shown.
  FadeIn(panel);
  Paint(panel, kAccent).Top(4);
  const Box column = Column(panel.Padded(kPadding + kTightGap), kGap + kTightGap);
  const Box head = Row(column).Height(kControlHeight);

  Dialog dialog{root, Text(head, kTitle.Sized(42))};
  dialog.close = IconButton(head, name + "Cerrar", "close").OnKey(Key::kEscape);
  // Has no fixed height, so it takes what the head and the actions leave. A panel 600 high has 536
  // inside its padding; the head and a gap take 88, leaving 448, and an actions row with its gap
  // takes 88 more, leaving 360.
  dialog.body = column.Child();
  dialog.actions = Row(column).Set(&Stack::justify, 1.0f).Height(kControlHeight).Hidden(!with_actions);
  return dialog;
}

Widget<Button> ConfirmButton(const Dialog& dialog, std::string name, std::string_view text) {
  // Sits in the actions row, so in a dialog made without actions it stays hidden along with that
  // row.
  return TextButton(dialog.actions, std::move(name), text, "check", Emphasis::kPrimary).Width(340).OnKey(Key::kEnter);
}

}  // namespace pelvanto::kit
