/*
 * Builds the season's two standings and the tournament screen, which share one table layout.
 * AddPointsTable puts the columns together, and AddSeasonTable sets a whole screen around it for
 * drivers or teams. BuildTournament instead shows a panel for each race and keeps its table in a
 * sheet that starts hidden. The listing components receive the rows, and the text components
 * receive the headings that depend on them. Race numbers index the panels, the labels and the race
 * columns alike, so these have to stay in the same order.
 */
#include "localisation/binders/textos_antes_de_carrera.hpp"
#include "localisation/binders/textos_trayectoria.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/career/gestion_torneo.hpp"
#include "menus/results/listados.hpp"
#include "presentation/interface/efectos_interfaz.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

using namespace kit;

// Position and name come before the races, so race n stands in header cell n + 2. It must change
// together with the columns that AddPointsTable puts in front.
constexpr int kFirstRaceColumn = 2;

TableRow AddPointsTable(Box parent, Listado& table, int races, int rows) {
  std::vector<TableColumn> columns{kPositionColumn, kNameColumn};
  // Inserts one figure column for each race. With 5 races the table has 8 columns: position, name,
  // five figures at 2 to 6, and the total at 7.
  columns.insert(columns.end(), races, kFigureColumn);
  columns.push_back(kTotalColumn);
  TableRow header = AddResultTable(parent, table, columns, rows);
  // The total is added last, so back() finds its heading whatever the number of races.
  header.cells.back()->SetText(TextoJuego::puntos);
  return header;
}

/// A screen that is one table of the season, each round under its flag. Returns the title and the head of the names.
std::pair<Handle<Label>, Handle<Label>> AddSeasonTable(Listado& table, int rows) {
  // The world is taken from the table's component, so the table must already belong to an object
  // when it gets here.
  AddShowroom(table.world(), {.with_car = false});
  const MenuScreen screen = AddMenuScreen(table.world());
  screen.RemoveFooter();
  ShadeAll(screen);
  const TableRow header = AddPointsTable(screen.body, table, kRondasCampeonato, rows);
  // The round number is used directly as the circuit's index, so the columns follow the order of
  // the circuit list.
  for (int round = 0; round < kRondasCampeonato; ++round)
    Flag(header.cells[kFirstRaceColumn + round], CardOf(round)->flag, 38);
  // The order matters: callers unpack the pair with std::tie, the title first and the heading of
  // the names second.
  return {screen.title, header.cells[1]};
}

// Builds one race's panel as a stack of title, outline, name and position. The backgrounds go to
// the component that colours them, the title to the texts, and the name, position and frame to the
// tournament's logic, under the same race index throughout.
void AddTournamentRace(Box row, int race, GestionTorneo& gestion, PanelesTorneo& paneles, TextoEscenaTorneos& textos) {
  // The first entry of a race's data is the index of its circuit.
  const auto card = CardOf(VariablesGlobalesTorneos::GetDatosCarreraTorneo(race)[0]);
  const auto panel = Panel(row);
  const Box column = Column(panel, 0);
  const auto title = Paint(column, kControl).Height(56);
  Picture(column.Child().Padded(kGap + kTightGap, kGap), card->small_outline);
  const auto name = Paint(column, kRaised).Height(72);
  const auto position = Paint(column, kWell).Height(88);
  paneles.array_fondos_paneles[race] = panel;
  paneles.array_fondos_titulos[race] = title;
  paneles.array_fondos_nombres[race] = name;
  paneles.array_fondos_posiciones[race] = position;

  textos.array_titulos_carreras[race] = Text(title, kHeading.Sized(30)).Centred();
  const Box line = Row(name).Inset(kGap + kTightGap, 0);
  Flag(line, card->flag, 52);
  gestion.array_nombres_circuitos[race] = Text(line, kHeading);
  // The caption leaves 120 free on the right, where the position's figure is aligned.
  Text(position, kCaption, TextoJuego::posicion).Inset(kGap + kTightGap, 0, 120, 0);
  gestion.array_textos_posicion_carrera[race] = Text(position, kFigure).AlignedRight().Inset(kGap + kTightGap, 0);

  // A frame over the whole panel, with an arrow above it. The arrow is a child of the frame, so
  // hiding the frame hides both.
  const Box current = Paint(panel, kInk).Outlined(3);
  gestion.array_iconos_carrera_actual[race] = current;
  auto& pulse = Icon(current, "arrow_drop_down", 96)
                    .At(kTop, Vec2(96), {0, -76})
                    .Set(&Label::color, kInk)
                    .Add<iluminacion_periodica_ui>();
  // The arrow is an icon drawn by a label, and the pulse is given that label of its own object to
  // fade, down to an alpha of 0.3.
  pulse.texto = pulse.Get<Label>();
  pulse.alpha_min = 0.3f;
}

// Sets two colours for each of the four layers of a race panel, one for the active state and one
// for the inactive. The inactive position strip is transparent, so the panel behind it shows
// through.
void ColourTournament(PanelesTorneo& paneles) {
  paneles.color_fondos_paneles_activado = kSolidPanel.WithAlpha(0.95f);
  paneles.color_fondos_titulos_activado = kAccent;
  paneles.color_fondos_nombres_activado = kControl;
  paneles.color_fondos_posiciones_activado = kWell;
  paneles.color_fondos_paneles_desactivado = kPanel;
  paneles.color_fondos_titulos_desactivado = kControl;
  paneles.color_fondos_nombres_desactivado = kRaised;
  paneles.color_fondos_posiciones_desactivado = kTransparent;
}

}  // namespace

void BuildDriverStandings(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& textos = logic.Add<TextoMenuClasificacion>();
  // The listing is added to the same object as the texts and passed on at once; the pair that
  // comes back fills two text fields in one step.
  std::tie(textos.guitext_titulo_clasificacion, textos.guitext_titulo_piloto) =
      AddSeasonTable(logic.Add<ListadoClasificacion>(), kNumeroPilotos);
}

void BuildTeamStandings(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& textos = logic.Add<TextoMenuClasificacionConstructores>();
  std::tie(textos.guitext_titulo_clasificacion_constructores, textos.guitext_titulo_equipos) =
      AddSeasonTable(logic.Add<ListadoClasificacionConstructores>(), kNumeroEquipos);
}

void BuildTournament(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& gestion = logic.Add<GestionTorneo>();
  auto& paneles = logic.Add<PanelesTorneo>();
  auto& textos = logic.Add<TextoEscenaTorneos>();
  AddShowroom(world, {.car_at = {0.5f, 0.72f}, .distance = 13});

  const MenuScreen screen = AddMenuScreen(world);
  textos.guitext_titulo_panel_principal = screen.title;
  gestion.panel_principal = screen.page;
  gestion.barra_superior = screen.top_bar;

  ColourTournament(paneles);
  const Box races = Row(screen.body).Bottom(432);
  // The panels are added from left to right, so the index of a race is also its place in the row.
  for (int race = 0; race < kCarrerasTorneo; ++race) AddTournamentRace(races, race, gestion, paneles, textos);
  textos.guitex_boton_clasificacion_torneo =
      TextButton(screen.footer, "BotonClasificacionTorneo", {}, "format_list_numbered")
          .Width(380)
          .OnClick(gestion, &GestionTorneo::BotonAbrirPanelClasificacionTorneo)
          .caption();
  textos.guitex_boton_continuar =
      screen.AddPrimaryAction("BotonContinuarTorneo").OnClick(gestion, &GestionTorneo::BotonContinuarTorneo).caption();

  // The sheet lies on the canvas and not inside the page, so the logic can switch the page and the
  // standings separately.
  const Sheet standings = AddSheet(screen.canvas, "PanelClasificacionTorneo");
  standings.close.OnClick(gestion, &GestionTorneo::BotonCerrarPanelClasificacionTorneo);
  gestion.panel_listado_clsificacion_torneo = standings.root;
  textos.guitext_titulo_panel_clasificacion_torneo = standings.title;
  // The listing sits on the sheet's root, the object that the logic receives as the panel, so it
  // is shown and hidden along with its table.
  const TableRow header =
      AddPointsTable(standings.body, standings.root.Add<ListadoClasificacionTorneo>(), kCarrerasTorneo, kNumeroPilotos);
  textos.guitext_titulo_piloto = header.cells[1];
  // The headings of the race columns are handed over as labels for the logic to fill, where the
  // season's tables carry flags. Race 0 takes cell 2.
  for (int race = 0; race < kCarrerasTorneo; ++race)
    gestion.array_nombres_circuitos_listado_clasificacion[race] = header.cells[kFirstRaceColumn + race];
}

}  // namespace pelvanto
