#pragma once

#include "art/menus/circuit_card.hpp"
#include "scenes/kit/screen.hpp"

namespace pelvanto {

// Pieces that several menus share.

class Listado;

std::shared_ptr<const CircuitCard> CardOf(int circuit);
/// "5.2 km".
std::string LengthOf(const CircuitCard& card);
kit::Widget<Image> Flag(kit::Box parent, TexturePtr flag, float width);

/// Equal cells, row by row.
std::vector<kit::Box> Grid(kit::Box parent, int columns, int rows, float gap);

/// Darkens the left of the set, so that text can stand on it with no panel.
void ShadeLeft(const kit::MenuScreen& screen);
/// Darkens the whole set, behind a screen that is full of figures.
void ShadeAll(const kit::MenuScreen& screen);
/// Sends a stripe of light across a button now and then.
void AddShine(kit::Box button);

/// A panel that takes the screen's place, with a bar of its own at the top. It starts hidden.
struct Sheet {
  kit::Box root;
  kit::Widget<Label> title;
  kit::Widget<Button> close;  ///< Where the back button is; on Esc, and named `name` + "Cerrar".
  kit::Box body;
};
Sheet AddSheet(kit::Box canvas, const std::string& name);

/// Fills `parent` with a panel, a header and the rows of `table`. With `emblems`, the second column makes room for
/// each row's team. Returns the header.
kit::TableRow AddResultTable(kit::Box parent, Listado& table, std::span<const kit::TableColumn> columns, int rows,
                             bool emblems = true);

// The columns that such tables share.
inline constexpr kit::TextStyle kCellText = kit::kBody.Sized(25);
inline constexpr kit::TextStyle kKeyCellText = kit::kStrong.Sized(25);
inline constexpr kit::TableColumn kPositionColumn{40, Label::Align::kCentre, kit::kHeading.Sized(25)};
inline constexpr kit::TableColumn kNameColumn{340, Label::Align::kStart, kKeyCellText};
inline constexpr kit::TableColumn kFigureColumn{0, Label::Align::kCentre, kCellText};
inline constexpr kit::TableColumn kTotalColumn{110, Label::Align::kEnd, kit::kHeading.Sized(27)};

}  // namespace pelvanto
