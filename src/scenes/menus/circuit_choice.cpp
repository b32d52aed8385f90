/*
 * Builds the two screens on which a circuit is chosen: one offers the championship circuits and
 * the others as two large tiles, the next has a tile for each circuit. Numbers below
 * kRondasCampeonato are championship rounds and the rest are other circuits. The same number picks
 * the card, the cell, the label slot and the argument of the click handler. The second screen
 * builds both groups whichever was chosen, and reads VariablesGlobales::tipo_circuito for its
 * title, shading and car, so that has to be set beforehand.
 */
#include <fmt/core.h>

#include "localisation/binders/textos_antes_de_carrera.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/navigation/logica_escena_seleccion_circuitos.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaSeleccionCircuitos;

constexpr int kOtherCircuits = kNumeroCircuitos - kRondasCampeonato;

/// A tile that stands for a run of circuits, with the outlines of the first five and the flags of all.
Widget<Button> AddCollection(Box column, const std::string& name, int first, int count) {
  constexpr int kOutlines = 5, kFlagsInRow = 10;
  const auto tile = TileButton(column, name);
  const Box inside = Column(tile.Padded(), kGap);
  const Box head = Row(inside).Height(64);
  SectionHeading(head, {}, kTitle);
  Text(head, kFigure.Tinted(kAccentInk), std::to_string(count)).AlignedRight().Width(80);
  Icon(head, "chevron_right", 56, kMutedInk);

  const Box outlines = Row(inside);
  for (int i = 0; i < std::min(count, kOutlines); ++i) Picture(outlines, CardOf(first + i)->small_outline);
  // Rows are rounded up: 23 circuits take 10 columns and (23 + 9) / 10 = 3 rows, which leaves 7
  // cells empty, while 4 circuits take 4 columns and one row. The count has to be above zero,
  // since columns is a divisor.
  const int columns = std::min(count, kFlagsInRow), rows = (count + columns - 1) / columns;
  const std::vector<Box> flags = Grid(inside.Child().Height(float(rows) * 48), columns, rows, kTightGap);
  for (int i = 0; i < count; ++i) Flag(flags[i], CardOf(first + i)->flag, 52);
  return tile;
}

// Returns the label for the circuit's name, still without text, for the caller to store under the
// same number.
Widget<Label> AddCircuitTile(Box cell, int circuit, Logica& logica) {
  const auto card = CardOf(circuit);
  // Being locked only dims the tile and adds a padlock here. The click handler stays attached, so
  // the logic receives clicks on locked circuits too and has to deal with them.
  const bool locked = Logica::CircuitoBloqueado(circuit);
  const auto tile = TileButton(cell, fmt::format("BotonCircuito{}", circuit))
                        .OnClick(logica, &Logica::BotonCircuitoSeleccionado, circuit);
  const Box inside = tile.Padded(kGap, kGap - 2);
  const bool on_calendar = circuit < kRondasCampeonato;

  // On a calendar tile the outline starts 84 from the left, which leaves a strip for the round
  // number and the length. The other tiles have no number, so their outline takes the full width
  // below the length.
  const Box map = Picture(inside, on_calendar ? card->small_outline : card->large_outline)
                      .Set(&Image::color, kInk.WithAlpha(locked ? 0.25f : 1))
                      .Inset(on_calendar ? 84 : 0, on_calendar ? 0 : 28, 0, 52);
  if (locked) Icon(map, "lock", 72, kSoftInk);
  if (on_calendar)
    Text(inside, kFigure.Sized(44).Tinted(kDisabledInk), fmt::format("{:02}", circuit + 1)).At(kTopLeft, {72, 52});
  Text(inside, kCaption.Sized(21), LengthOf(*card)).At(kTopLeft, {84, 28}, {0, on_calendar ? 52 : 0});

  const Box line = Row(inside, kGap - 4).Bottom(44);
  Flag(line, card->flag, 48);
  return Text(line, kHeading.Sized(31).Tinted(locked ? kMutedInk : kInk));
}

}  // namespace

void BuildCircuitTypeChoice(World& world) {
  using Tipo = LogicaEscenaSeleccionTipoCircuito;
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Tipo>();
  auto& textos = logic.Add<TextoEscenaMenuSeleccionTipoCircuitos>();
  AddShowroom(world, {.car_at = {0.775f, 0.46f}, .distance = 17.5f});

  const MenuScreen screen = AddMenuScreen(world);
  screen.RemoveFooter();
  textos.guitext_titulo_seleccion_circuito = screen.title;
  const Box column = Column(screen.body).Left(1000);
  // The handler's argument tells the two groups apart: 0 here, 1 for the others. Enter is bound to
  // this tile alone.
  textos.guitext_boton_circuitos_del_campeonato =
      AddCollection(column, "BotonCircuitosCampeonato", 0, kRondasCampeonato)
          .Flex(1.15f)
          .OnKey(Key::kEnter)
          .OnClick(logica, &Tipo::BotonSeleccionTipoCircuito, 0)
          .caption();
  textos.guitext_boton_otros_circuitos = AddCollection(column, "BotonOtrosCircuitos", kRondasCampeonato, kOtherCircuits)
                                             .OnClick(logica, &Tipo::BotonSeleccionTipoCircuito, 1)
                                             .caption();
}

void BuildCircuitChoice(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Logica>();
  auto& textos = logic.Add<TextoEscenaMenuSeleccionCircuitos>();
  const bool calendar = VariablesGlobales::tipo_circuito == TipoCircuito::circuito_carreras;
  AddShowroom(world, {.car_at = {0.79f, 0.25f}, .distance = 18.5f, .with_car = !calendar});

  const MenuScreen screen = AddMenuScreen(world);
  screen.RemoveFooter();
  if (calendar) ShadeAll(screen);
  // Both title slots get a real label whichever group was chosen, so text can be written to
  // either. The one that is not needed starts hidden.
  const Widget<Label> other_title = Text(screen.top_row, kTitle).Hidden();
  textos.guitext_titulo_circuitos_del_campeonato = calendar ? screen.title : other_title;
  textos.guitext_titulo_circuitos_libres = calendar ? other_title : screen.title;

  const Box rounds = screen.body.Child("MenuCircuitos");
  const Box others = screen.body.Child("MenuUrbanos");
  // Cells are looked up by circuit number, and this grid supplies the first 5 x 4 = 20.
  // kRondasCampeonato therefore has to be 20, or tiles would land in the other group's grid.
  std::vector<Box> cells = Grid(rounds, 5, 4, kGap - 4);
  constexpr int kOtherColumns = 3;
  const int other_rows = (kOtherCircuits + kOtherColumns - 1) / kOtherColumns;
  std::ranges::copy(Grid(others, kOtherColumns, other_rows, kGap), std::back_inserter(cells));
  for (int circuit = 0; circuit < kNumeroCircuitos; ++circuit) {
    textos.array_textos_circuitos[circuit] = AddCircuitTile(cells[circuit], circuit, logica);
  }

  const Dialog warning = AddDialog(screen.canvas, "PanelAvisoRango", {1000, 320});
  warning.title.WithIcon("lock", kAccentInk)->SetText(TextoJuego::categoria_piloto);
  warning.close.OnClick(logica, &Logica::BotonCerrarPanelAvisoRangoNecesario);
  ConfirmButton(warning, "BotonAceptar", TextoJuego::boton_aceptar)
      .OnClick(logica, &Logica::BotonCerrarPanelAvisoRangoNecesario);
  textos.guitext_panel_aviso_rango_necesario = Paragraph(warning.body, {}, kBody.Sized(34));

  logica.menu_circuitos = rounds;
  logica.menu_urbanos = others;
  logica.gui_principal = screen.page;
  logica.panel_aviso_rango_necesario = warning.root;
}

}  // namespace pelvanto
