/*
 * Adds the table pages and sheets of the summary: practice, qualifying, penalties and pit stops.
 * Practice and qualifying are hidden pages made by AddTablePage, each with its own button to
 * leave, while penalties and pit stops are sheets that close back through logica. Each function
 * builds its rows at once and attaches the list component that owns them to the root of its page
 * or sheet. Column headings are created blank and their handles given to textos, so the order of
 * columns and the order of names have to agree.
 */
#include "art/hud/tyre_icons.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/results/listado_paradas_efectuadas.hpp"
#include "menus/results/listados.hpp"
#include "online/gestion_subir_tiempo.hpp"
#include "scenes/menus/summary.hpp"
#include "scenes/online/online_scenes.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaResumenCarrera;

// Counts the compounds from the last enumerator, so it is right only while nascar stays last and
// the values run from zero without gaps.
constexpr int kCompounds = int(TipoNeumatico::nascar) + 1;

/// A page under the top bar with a table and, in the footer beside the way on, its title.
struct TablePage {
  Box root, body, footer;
  Widget<Label> title;
};

// The page starts hidden and its title has no text, so the caller has to store both root and
// title. The body is inset by the heights of the top bar and the footer, which keeps a table clear
// of both.
TablePage AddTablePage(const Summary& summary, std::string name) {
  const Box root = summary.screen.canvas.Child(std::move(name)).Hidden();
  const Box footer = FooterRow(root);
  summary.AddWayOn(root);
  return {root, root.Child().Inset(kMargin, kTopBarHeight + kGap, kMargin, kFooterRoom - kTightGap), footer,
          SectionHeading(footer)};
}

// Hands consecutive heading cells to the given handles, starting at column first. With first 1 and
// five names, columns 1 to 5 are named and column 0 stays blank. One name too many makes at()
// throw instead of writing past the row.
void NameColumns(const TableRow& header, std::size_t first, std::initializer_list<Handle<Label>*> names) {
  for (Handle<Label>* name : names) *name = header.cells.at(first++);
}

// Has to be called in ascending order of driver: rows and position cells are appended to the
// chart, so their index is the driver's only if none is skipped.
void AddPitStopLine(Box list, int driver, ListadoParadasEfectuadas& chart) {
  const TableColumn columns[] = {kPositionColumn, kNameColumn};
  const TableRow row = AddTableRow(list, columns);
  row.face.Flex()->color = driver == 0 ? kAccent.Scaled(0.6f) : kRaised;
  chart.array_filas.push_back(row.face);
  chart.array_posiciones.push_back(row.cells[0]);

  auto& line = row.face.Add<LineaParadasEfectuadasPiloto>();
  line.indice_piloto = driver;
  line.nombre_piloto = row.cells[1];
  // Indexed by compound, and includes nascar, which the legend leaves out.
  for (int compound = 0; compound < kCompounds; ++compound)
    line.array_colores_neumaticos.push_back(TyreColor(compound));

  const Box race = row.line.Child().Height(10);
  // One bar more than there are stops, because a race with two stops has three stints. Each bar
  // goes in at the front, so three bars made as A, B, C are stored as C, B, A. Bar 0 is thus the
  // last one painted and lies over the others where they overlap.
  for (std::size_t stint = 0; stint <= Piloto::kMaximoParadas; ++stint) {
    line.array_barras_duracion_neumatico.insert(line.array_barras_duracion_neumatico.begin(), Paint(race, kInk));
  }
  // Made after the bars so that the markers lie on top of them. The lap number is a child of its
  // marker and moves with it, and both arrays use the stop as index.
  for (std::size_t stop = 0; stop < Piloto::kMaximoParadas; ++stop) {
    const Box marker = Paint(race, kBackdrop).Rounded(16).Size(44, 32);
    Paint(marker, kSoftInk).Rounded(16).Outlined(2);
    line.array_indicadores_paradas.push_back(marker);
    line.array_texto_vueltas_parada.push_back(Text(marker, kStrong.Sized(21)).Centred());
  }
}

}  // namespace

void AddPracticeTable(const Summary& summary) {
  TextoEscenaResumenCarrera& textos = summary.textos;
  const TablePage page = AddTablePage(summary, "MenuEntrenamiento");
  summary.logica.menu_entrenamiento = page.root;
  textos.guitex_titulo_panel_entrenamiento = page.title;

  std::vector<TableColumn> columns{{120, Label::Align::kCentre, kHeading}, {0, Label::Align::kCentre, kHeading}};
  // Five equal columns after the first two make seven, one for each name passed below.
  columns.insert(columns.end(), 5, {0, Label::Align::kCentre, kBody});
  // The number of rows is fixed now, from the laps recorded so far, so the practice data has to be
  // in place before the scene is built. Without laps the table has a heading and no rows.
  const int laps = int(VariablesGlobales::matriz_datos_entrenamiento.size());
  NameColumns(AddResultTable(page.body, page.root.Add<ListadoEntrenamiento>(), columns, laps, false), 0,
              {&textos.guitex_vuelta, &textos.guitex_tiempo, &textos.guitex_neumaticos, &textos.guitex_motor,
               &textos.guitex_transmision, &textos.guitex_suspension, &textos.guitex_aerodinamica});
}

void AddQualifyingTable(const Summary& summary) {
  const TablePage page = AddTablePage(summary, "MenuClasificacion");
  summary.logica.menu_resumen_carrera_clasificacion = page.root;
  summary.textos.guitext_titulo_panel_resultado_clasificacion = page.title;

  // Sits on the page's root with the list, and takes both the button and the panel that reports on
  // the upload.
  auto& upload = page.root.Add<GestionSubirTiempo>();
  const auto button = TextButton(page.footer, "BotonSubirTiempo", {}, "cloud_upload").Width(kActionWidth);
  upload.boton_subir_tiempo = button.OnClick(upload, &GestionSubirTiempo::BotonSubirTiempo);
  summary.textos.guitex_boton_subir_tiempo_vuelta = button.caption();
  // The status panel hangs on the canvas and not on the page, so it is laid out over the whole
  // screen and does not follow the page's visibility.
  const StatusPanel status = AddStatusPanel(summary.screen.canvas);
  upload.panel_informacion_servidor = status.root;
  upload.texto_informacion_servidor = status.text;

  std::vector<TableColumn> columns{kPositionColumn, kNameColumn};
  columns.insert(columns.end(), kVueltasClasificacion, kFigureColumn);
  const TableRow header =
      AddResultTable(page.body, page.root.Add<ListadoResumenCarreraClasificacion>(), columns, kNumeroPilotos);
  summary.textos.guitex_piloto = header.cells[1];
  // Skips position and name and copies the lap headings. The target needs room for
  // kVueltasClasificacion handles, as std::copy checks no bounds.
  std::copy(header.cells.begin() + 2, header.cells.end(), summary.textos.guitex_vueltas_clasificacion.begin());
}

void AddPenaltyTable(const Summary& summary) {
  TextoEscenaResumenCarrera& textos = summary.textos;
  const Sheet sheet = AddSheet(summary.screen.canvas, "PanelPenalizaciones");
  sheet.close.OnClick(summary.logica, &Logica::BotonCerrarPanelPenalizaciones);
  summary.logica.panel_penalizaciones = sheet.root;
  textos.guitext_titulo_panel_penalizaciones = sheet.title;

  const TableColumn columns[] = {kPositionColumn,
                                 kNameColumn,
                                 kFigureColumn,
                                 kFigureColumn,
                                 {0, Label::Align::kCentre, kKeyCellText.Tinted(kWarning)},
                                 {0, Label::Align::kCentre, kKeyCellText}};
  // Starts at column 1, as the position column has no heading. The five names match the remaining
  // columns in order, with the penalty seconds in the one tinted as a warning.
  NameColumns(AddResultTable(sheet.body, sheet.root.Add<ListadoPenalizaciones>(), columns, kNumeroPilotos), 1,
              {&textos.guitext_piloto_panel_penalizaciones, &textos.guitext_tiempo_total_carrera,
               &textos.guitext_salidas_de_pista, &textos.guitext_segundos_penalizacion,
               &textos.guitext_tiempo_total_carrera_tras_penalizaciones});
}

void AddPitStopChart(const Summary& summary) {
  const Sheet sheet = AddSheet(summary.screen.canvas, "PanelParadas");
  sheet.close.OnClick(summary.logica, &Logica::BotonCerrarPanelParadasCarrera);
  summary.logica.panel_paradas_carrera = sheet.root;
  summary.textos.guitext_titulo_panel_pitstops = sheet.title;

  const Box column = Column(Panel(sheet.body).Padded(kGap, kTightGap + 4), 2);
  const Box legend = Row(column, kTightGap).Height(44).Set(&Stack::justify, 1.0f);
  // Stops before nascar, so the legend has one entry fewer than the colours each line holds.
  for (int compound = 0; compound < int(TipoNeumatico::nascar); ++compound) {
    Paint(legend, TyreColor(compound)).Size(32, 10);
    Text(legend, kCaption.Sized(21), TextoJuego::GetNombreNeumaticoSeleccionado(TipoNeumatico(compound))).Width(190);
  }
  auto& chart = sheet.root.Add<ListadoParadasEfectuadas>();
  const Box list = Column(column, 2);
  // Ascending order keeps the indices of the chart's arrays equal to the driver numbers.
  for (int driver = 0; driver < kNumeroPilotos; ++driver) AddPitStopLine(list, driver, chart);
}

}  // namespace pelvanto
