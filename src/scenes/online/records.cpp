/*
 * Builds the online records screen: a grid of circuit tiles, and a sheet with the table of one
 * circuit. The logic component receives the clicks, and holds the row faces and cells that it
 * fills. Two switches choose between times with and without penalties, and their colours are kept
 * here, apart from the logic, by a small function that the tiles call too. The sheet is therefore
 * built before the grid, which needs that function.
 */
#include <functional>

#include "localisation/binders/textos_online.hpp"
#include "online/listado_records_online.hpp"
#include "platform/services/links.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/showroom.hpp"
#include "scenes/online/online_scenes.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = ListadoRecordsOnline;
using Textos = TextoEscenaListadoRecordsOnline;

// The rows are made once, when the scene is built, so this is the greatest number of records the
// table can show at a time.
constexpr int kRows = 15;

/// Colours the switch of the list on show as a chosen tab: index 1 is the one with penalties.
using ShowChosen = std::function<void(int penalties)>;

void AddCircuits(Box body, Logica& logica, Textos& textos, const ShowChosen& show_chosen) {
  // Five by four gives 20 cells, so kRondasCampeonato must not exceed 20. The circuit's number
  // picks its cell, its card, its label and the argument of its click handler, so all of them must
  // keep the same order.
  const std::vector<Box> cells = Grid(body, 5, 4, kGap - 4);
  for (int circuit = 0; circuit < kRondasCampeonato; ++circuit) {
    const auto tile = TileButton(cells[circuit], "BotonCircuito" + std::to_string(circuit));
    // The function is captured by value: the parameter refers to a temporary that is gone once
    // BuildRecords has made its last call, while the click comes much later.
    tile->on_click.Subscribe(&tile.object(), [show_chosen] { show_chosen(1); });  // A table opens with penalties.
    const Box inside = tile.OnClick(logica, &Logica::BotonRankingCircuito, circuit).Padded(kGap, kGap - 2);
    Picture(inside, CardOf(circuit)->small_outline).Inset(0, 0, 0, 52);
    const Box line = Row(inside, kGap - 4).Bottom(44);
    Flag(line, CardOf(circuit)->flag, 48);
    textos.array_textos_circuitos[circuit] = Text(line, kHeading.Sized(31));
  }
}

ShowChosen AddTable(Box canvas, Logica& logica, Textos& textos) {
  const Sheet sheet = AddSheet(canvas, "PanelRecords");
  sheet.close.OnClick(logica, &Logica::BotonCerrarPanel);
  logica.panel_records_circuito = sheet.root;
  logica.guitext_titulo_panel_listado_records = sheet.title;

  const Box page = Column(sheet.body);
  const Box table = Panel(page);
  const Box list = Column(table.Padded(kGap, kGap), 4);
  // The heading and the rows are made from the same columns, which keeps their cells in line.
  // Cells 1 to 4 are name, user id, time and date; the position column, 0, gets no heading label
  // in the text component.
  const TableColumn columns[] = {kPositionColumn,
                                 {0, Label::Align::kStart, kKeyCellText},
                                 kFigureColumn,
                                 {0, Label::Align::kCentre, kHeading.Sized(27)},
                                 kFigureColumn};
  const TableRow header = AddTableHeader(list, columns);
  textos.guitext_titulo_nombre = header.cells[1];
  textos.guitext_titulo_id_usuario = header.cells[2];
  textos.guitext_titulo_tiempo = header.cells[3];
  textos.guitext_titulo_fecha = header.cells[4];
  for (int place = 0; place < kRows; ++place) {
    const TableRow row = AddTableRow(list, columns);
    row.face.Flex();
    logica.array_filas.push_back(row.face);
    // The reference is good only until the next emplace_back may move the rows, so the cells are
    // filled within the same turn. Both vectors grow together, so an index means the same place in
    // each.
    Logica::Fila& cells = logica.matriz_textos_filas.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = row.cells[i].MayBeEmpty();
  }
  // One label with two holders: the logic can show or hide it, and the text component can word it.
  // It sits in the table's panel beside the list, so it takes up no row.
  const auto none = Text(table, kBody.Tinted(kMutedInk)).Centred().Hidden();
  logica.aviso_sin_records = none;
  textos.guitext_sin_records = none;

  const Box switches = Row(page, 0).Height(kControlHeight);
  const auto add_switch = [&](std::string name, std::string_view icon, int penalties) {
    return TabButton(switches, std::move(name), {}, icon)
        .Width(560)
        .OnClick(logica, &Logica::BotonListadoPenelizaciones_ON_OFF, penalties);
  };
  const auto with = add_switch("BotonConPenalizaciones", "flag", 1);
  const auto without = add_switch("BotonSinPenalizaciones", "block", 0);
  textos.guitext_boton_penalizaciones_activadas = with.caption();
  textos.guitext_boton_penalizaciones_desactivadas = without.caption();

  // The order matters, because the penalties value is used as the index. With 1, faces[0]
  // (without) gets the plain colour and faces[1] (with) gets the accent.
  const std::array<Handle<Image>, 2> faces{without, with};
  ShowChosen show_chosen = [faces](int penalties) {
    for (int i = 0; i < int(faces.size()); ++i) faces[i]->color = i == penalties ? kAccent : kControl;
  };
  // A switch's place is the penalties it chooses.
  const std::array<Widget<Button>, 2> buttons{without, with};
  // A second subscription beside the one made in add_switch: that one tells the logic which list
  // to show, and this one only recolours the two switches.
  for (int penalties = 0; penalties < int(buttons.size()); ++penalties)
    buttons[penalties]->on_click.Subscribe(&buttons[penalties].object(),
                                           [show_chosen, penalties] { show_chosen(penalties); });
  return show_chosen;
}

}  // namespace

void BuildRecords(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Logica>();
  auto& textos = logic.Add<Textos>();
  AddShowroom(world, {.car_at = {0.82f, 0.25f}, .distance = 16});

  const MenuScreen screen = AddMenuScreen(world);
  textos.guitext_titulo_panel_principal = screen.title;
  logica.barra_superior = screen.top_bar;
  logica.panel_circuitos = screen.page;
  textos.texto_tutorial_youtube = TextButton(screen.footer, "BotonTutorial", {}, "ondemand_video")
                                      .Width(kActionWidth)
                                      .OnClick(logica, &Logica::BotonTutorialYouTube)
                                      .caption();
  // The tutorial button is the only thing put in the footer, so without its link the whole footer
  // goes.
  if (!HasLink(Link::kRecordsTutorial)) screen.RemoveFooter();
  // AddTable runs first, as an argument, and its result is what lets a circuit tile reset the
  // switches.
  AddCircuits(screen.body, logica, textos, AddTable(screen.canvas, logica, textos));
}

}  // namespace pelvanto
