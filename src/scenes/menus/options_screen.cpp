/*
 * Builds the options scene from two constant tables, one of tabs and one of option rows.
 * BuildOptions makes the logic and text components first, then a button and a list for each tab,
 * then the rows, which AddRow puts into the list of their tab. Labels reach the text component
 * through pointers to its members, while buttons, panels and row logic go into arrays of the
 * scene's logic. Arrows are gathered by option number during that pass, for a second pass gives
 * two rows' controls to the logic of the whole set. The two handling notes come last, as dialogs
 * on the canvas.
 */
#include "localisation/binders/texto_escena_opciones.hpp"
#include "menus/options/logica_escena_opciones.hpp"
#include "menus/options/logica_opcion.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaOpciones;
using Textos = TextoEscenaOpciones;
using Caption = Handle<Label> Textos::*;
using enum TipoOpcionMenu;

constexpr int kFieldOfViewSteps = 16;

// One tab button. The caption is a pointer to a member of Textos, so the table can be constant and
// the loop in BuildOptions can still store the finished label in the right field.
struct Tab {
  const char* name;
  const char* icon;
  Caption caption;
};
// The position in this table is the tab's number: OptionRow::tab refers to it and
// BotonSeleccionPanel receives it. Moving an entry means renumbering the rows below.
constexpr Tab kTabs[] = {{"PestanaGeneral", "tune", &Textos::titulo_boton_general},
                         {"PestanaCarrera", "sports_score", &Textos::titulo_boton_opciones_carrera},
                         {"PestanaDificultad", "speed", &Textos::titulo_boton_dificultad},
                         {"PestanaGraficos", "monitor", &Textos::titulo_boton_graficos},
                         {"PestanaCamara", "videocam", &Textos::titulo_boton_camara}};

// One option: the tab it belongs to, its kind, how many values it can step through, its icon and
// the text field that receives its title.
struct OptionRow {
  int tab;
  TipoOpcionMenu option;
  int values;
  const char* icon;
  Caption title;
};
// Rows appear in their tab in this order. The numeric value of an option also serves as an index
// into an array as long as this table, so the options listed must be distinct and their values
// must stay below the number of rows.
constexpr OptionRow kRows[] = {
    {0, conduccion, 2, "sports_motorsports", &Textos::titulo_conduccion},
    {0, idioma, 7, "translate", &Textos::titulo_idioma},
    {0, sonido, 2, "volume_up", &Textos::titulo_sonido},
    {0, team_radio, 2, "headset_mic", &Textos::titulo_team_radio},
    {1, vueltas, 5, "loop", &Textos::titulo_vueltas},
    {1, correr_clasificacion, 2, "timer", &Textos::titulo_carrera_clasificacion},
    {1, clima, 4, "wb_sunny", &Textos::titulo_clima},
    {1, forzar_lluvia, 2, "water_drop", &Textos::titulo_forzar_lluvia},
    {1, horario, 5, "schedule", &Textos::titulo_horario},
    {2, dificultad_ia_campeonato, 4, "emoji_events", &Textos::titulo_dificultad_campeonato},
    {2, dificultad_ia_carrera_rapida, 4, "sports_score", &Textos::titulo_dificultad_carrera_rapida},
    {2, adelantamiento_ia, 3, "alt_route", &Textos::titulo_adelantamiento_ia},
    {2, resistencia_impactos, 3, "shield", &Textos::titulo_resistencia_coche},
    {2, limites_de_pista, 2, "gavel", &Textos::titulo_limites_de_pista},
    {3, nivel_graficos, 4, "auto_awesome", &Textos::titulo_nivel_grafico},
    {3, numero_fps, 2, "slow_motion_video", &Textos::titulo_fps},
    {4, ajustes_fov, kFieldOfViewSteps, "panorama_wide_angle", &Textos::titulo_ajustes_fov},
    {4, fov_dinamico, 2, "zoom_out_map", &Textos::titulo_fov_dinamico},
    {4, efecto_cockpit, 2, "vibration", &Textos::titulo_efecto_cockpit},
};

/// The arrows are named "Opcion" + the option's number + "Izquierda" or "Derecha".
LogicaOpcion::Flechas AddRow(Box list, const OptionRow& row, Logica& logica, Textos& textos) {
  const Box line = Row(Panel(list).Height(120).Padded(kGap + kTightGap, 0), kGap + kTightGap);
  Icon(line, row.icon, 40, kMutedInk);
  // Besides showing the title, this fills the text field that BuildOptions reads again once the
  // rows are done.
  textos.*row.title = Text(line, kHeading.Sized(31)).Wrapped().Height(80);
  const Stepper stepper = AddStepper(line, "Opcion" + std::to_string(int(row.option)));
  stepper.root.Width(kActionWidth);

  // On the scene's logic and not on the row, which starts only when its tab is first shown.
  auto& opcion = logica.object().Add<LogicaOpcion>();
  // The row's logic gets its option, its number of values and the label it writes to, along with
  // links back to the scene's logic and texts.
  opcion.tipo_opcion_menu = row.option;
  opcion.numero_opciones = row.values;
  opcion.texto_opcion_seleccionada = stepper.value;
  opcion.script_logica_escena_opciones = logica;
  opcion.script_texto_escena_opciones = textos;
  opcion.color_activado = kInk;
  opcion.color_desactivado = kDisabledInk;
  logica.array_logica_opciones.push_back(opcion);
  // The arrows go back to the caller, since the logic of other rows needs those of two particular
  // options.
  return {stepper.previous.OnClick(opcion, &LogicaOpcion::BotonIzquierda),
          stepper.next.OnClick(opcion, &LogicaOpcion::BotonDerecha)};
}

// Adds one of the two notes about handling. The title and text labels are handed out through the
// references, and the root is returned for the logic to show or hide; the close button calls the
// same method for both notes.
Box AddHandlingNote(Box canvas, const std::string& name, const char* icon, Logica& logica, Handle<Label>& title,
                    Handle<Label>& text) {
  const Dialog dialog = AddDialog(canvas, name, {1200, 560}, false);
  dialog.close.OnClick(logica, &Logica::BotonCerrarPanelInformacionConduccion);
  Icon(Card(dialog.body).Left(280), icon, 160, kAccentInk);
  title = dialog.title;
  text = Paragraph(dialog.body, {}, kBody.Sized(34))
             .Set(&Label::vertical_align, Label::Align::kCentre)
             .Inset(280 + kWideGap + kGap, 0, 0, 0);
  return dialog.root;
}

}  // namespace

void BuildOptions(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Logica>();
  auto& textos = logic.Add<Textos>();
  AddShowroom(world, {.car_at = {0.78f, 0.42f}, .distance = 18});

  const MenuScreen screen = AddMenuScreen(world, {.standard_navigation = false});
  screen.RemoveFooter();
  ShadeLeft(screen);
  screen.back.OnClick(logica, &Logica::BotonAtras);
  textos.titulo_menu = screen.title;
  logica.panel_principal = screen.page;
  logica.dinero = screen.money;
  logica.color_boton_activado = kAccent;
  logica.color_boton_desactivado = kControl;

  const Box tabs = Row(screen.body, 0).Top(kActionHeight);
  std::vector<Box> lists;
  for (const Tab& tab : kTabs) {
    // The size of lists is read before this tab's list is added, so it equals the tab's own
    // number: 0 for the first button, 4 for the fifth.
    const auto button = TabButton(tabs, tab.name, {}, tab.icon)
                            .Height(kActionHeight - kTightGap)
                            .OnClick(logica, &Logica::BotonSeleccionPanel, int(lists.size()));
    textos.*tab.caption = button.caption().Set(&Label::font_size, 30.0f);
    logica.array_botones_opciones.push_back(button);
    // The new list goes both into lists, for the rows below, and into the logic's panels. Button
    // and panel are appended in the same turn of the loop, so they share an index.
    logica.array_paneles_opciones.push_back(
        lists.emplace_back(Column(screen.body, kTightGap).Left(1076).Inset(0, kActionHeight + kWideGap, 0, 0)));
  }

  // Indexed by the option's numeric value and not by the row's position in the table.
  std::array<LogicaOpcion::Flechas, std::size(kRows)> arrows;
  for (const OptionRow& row : kRows) arrows[std::size_t(row.option)] = AddRow(lists[row.tab], row, logica, textos);
  // A second pass is needed because the championship difficulty is the tenth row and the field of
  // view the seventeenth: while the first row was being built, neither their arrows nor their
  // titles existed. Here the logic of each row receives both.
  for (LogicaOpcion* opcion : logica.array_logica_opciones) {
    opcion->botones_seleccion_dificultad_campeonato = arrows[std::size_t(dificultad_ia_campeonato)];
    opcion->titulo_opcion_dificultad_campeonato = textos.titulo_dificultad_campeonato;
    opcion->botones_seleccion_ajustes_FOV = arrows[std::size_t(ajustes_fov)];
    opcion->titulo_opcion_ajustes_FOV = textos.titulo_ajustes_fov;
  }

  logica.panel_info_conduccion_arcade =
      AddHandlingNote(screen.canvas, "PanelConduccionArcade", "sports_esports", logica,
                      textos.titulo_panelconduccion_standard, textos.info_conduccion_standard);
  logica.panel_info_conduccion_simulacion =
      AddHandlingNote(screen.canvas, "PanelConduccionSimulacion", "sports_motorsports", logica,
                      textos.titulo_panel_conduccion_simulacion, textos.info_conduccion_simulacion);
}

}  // namespace pelvanto
