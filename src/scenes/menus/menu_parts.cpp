/*
 * Builds the pieces that menu screens put together: circuit cards, flags, grids, shades, sheets
 * and result tables. The functions keep no state of their own; they add children to the box or
 * canvas they are given and return what the caller needs to wire to its logic. AddResultTable also
 * appends to arrays of the Listado it receives, so a second call on the same table would add to
 * the rows already there.
 */
#include "scenes/menus/menu_parts.hpp"

#include <fmt/core.h>

#include "menus/results/listados.hpp"
#include "presentation/interface/efectos_interfaz.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

using namespace kit;

std::shared_ptr<const CircuitCard> CardOf(int circuit) {
  // An index outside the list of names makes at() throw std::out_of_range.
  return CardOfCircuit(VariablesGlobales::array_nombres_escenas_circuitos.at(circuit));
}

std::string LengthOf(const CircuitCard& card) { return fmt::format("{:.1f} km", card.kilometres); }

Widget<Image> Flag(Box parent, TexturePtr flag, float width) {
  return Picture(parent, std::move(flag)).Size(width, width * 0.75f);
}

// Cell x of row y ends up at index y * columns + x: with 3 columns, the second cell of the third
// row is 7.
std::vector<Box> Grid(Box parent, int columns, int rows, float gap) {
  std::vector<Box> cells;
  const Box column = Column(parent, gap);
  for (int y = 0; y < rows; ++y) {
    const Box row = Row(column, gap);
    for (int x = 0; x < columns; ++x) cells.push_back(row.Child());
  }
  return cells;
}

void ShadeLeft(const MenuScreen& screen) {
  Paint(screen.canvas, kBackdrop.WithAlpha(0.92f))
      .FadingRight(kBackdrop.WithAlpha(0))
      .Left(1000)
      .object()
      .SetSiblingIndex(0);
}

void ShadeAll(const MenuScreen& screen) {
  Paint(screen.canvas, kBackdrop.WithAlpha(0.55f)).object().SetSiblingIndex(0);
}

void AddShine(Box button) {
  const Box window = button.Padded(kGap, 0);
  window.Add<Mask>();
  auto& shine = window.Add<EfectoShiny>();
  shine.shinyImage = Paint(window, kWhite.WithAlpha(0)).FadingRight(kWhite.WithAlpha(0.3f)).Slanted().Width(110);
  shine.loop = true;
}

Sheet AddSheet(Box canvas, const std::string& name) {
  const Box root = canvas.Child(name).Hidden();
  Paint(root, kBackdrop.WithAlpha(0.55f));
  const Box bar = TopBarRow(root);
  const auto close = IconButton(bar, name + "Cerrar", "arrow_back").OnKey(Key::kEscape);
  const Box body = root.Child().Inset(kMargin, kTopBarHeight + kWideGap, kMargin, kFooterMargin);
  FadeIn(body);
  return {root, Text(bar, kTitle), close, body};
}

TableRow AddResultTable(Box parent, Listado& table, std::span<const TableColumn> columns, int rows, bool emblems) {
  constexpr float kEmblem = 30;
  table.color_casilla_player = kAccent;
  table.color_celda_vacia = kInk.WithAlpha(0.26f);
  const Box list = Column(Panel(parent).Padded(kGap, kTightGap + 4), 2);
  TableRow header = AddTableHeader(list, columns);
  for (int index = 0; index < rows; ++index) {
    const TableRow row = AddTableRow(list, columns);
    // Row 0 and the other even rows keep kRaised's own alpha while odd rows take 0.025, which
    // gives the stripes.
    table.array_filas.push_back(row.face.Flex().Set(&Image::color, kRaised.WithAlpha(index % 2 ? 0.025f : kRaised.a)));
    if (!emblems) continue;
    const auto emblem = Picture(row.line).Size(kEmblem, kEmblem);
    // The emblem is created after the row's cells, so it has to be moved behind the first one. The
    // header's spacer takes the same place and width, which keeps the headings above their
    // columns.
    emblem.object().SetSiblingIndex(1);
    table.array_iconos_equipos.push_back(emblem);
  }
  if (emblems) Spacer(header.line, kEmblem).object().SetSiblingIndex(1);
  return header;
}

}  // namespace pelvanto
