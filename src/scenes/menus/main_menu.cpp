/*
 * Lays out the main menu: a top bar, the championship with its next race and two standings tiles,
 * a row of race modes, outside links, the footer and a guide dialog. BuildMainMenu adds four
 * components to one object and passes references to them in MainMenu. The helpers create widgets,
 * bind clicks to the logic and store handles in the text and data components. The current round is
 * read while building, for the outline and the calendar strip. Some lists are filled by push_back,
 * so the order of calls fixes which entry belongs to which tile or tab.
 */
#include "art/brand.hpp"
#include "art/hud/hud_pictures.hpp"
#include "driving/controls/edit_steer.hpp"
#include "localisation/binders/texto_escena_menu_principal.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/navigation/logica_datos_menu_principal.hpp"
#include "menus/navigation/logica_escena_menu_principal.hpp"
#include "menus/navigation/logica_panel_informacion_juego.hpp"
#include "scenes/ads/adverts.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaMenuPrincipal;

/// The components that the parts of the main menu are wired to.
struct MainMenu {
  Logica& logica;
  LogicaDatosMenuPrincipal& datos;
  TextoEscenaMenuPrincipal& textos;
  TextoEscenaCampeonato& campeonato;
};

void FillTopBar(const MenuScreen& screen, const MainMenu& menu) {
  // The menu uses the standard bar but hides its back button and title, and shows the logo at the
  // front instead.
  screen.back.Hidden();
  screen.title.Hidden();
  const Box row = screen.top_row;
  const Box lead = Row(row);
  // The row already holds widgets from AddMenuScreen, so index 0 is needed to bring the logo's
  // group in front of them.
  lead.object().SetSiblingIndex(0);
  Picture(lead, LogoTexture()).Size(367, 56);
  Spacer(lead);
  const Box handling = Column(lead, 0).Size(280, kControlHeight);
  menu.textos.titulo_modo_conduccion_actual = Text(handling, kCaption.Sized(20)).AlignedRight();
  menu.logica.texto_modo_conduccion_activado = Text(handling, kHeading.Sized(28)).AlignedRight();
  menu.datos.creditos_barra_superior = screen.credits;

  // Worded, for a bare icon would not say which of them holds the lap records and which the cloud save.
  constexpr float kToolWidth = 216;
  // The width is worked out for three tools and the two gaps between them, so a fourth tool needs
  // both factors raised.
  const Box tools = Row(row, kTightGap).Set(&Stack::fits_children, true).Width(3 * kToolWidth + 2 * kTightGap);
  const auto tool = [&](const char* name, const std::string& text, const char* icon, void (Logica::*handler)()) {
    TextButton(tools, name, text, icon)
        .Width(kToolWidth)
        .OnClick(menu.logica, handler)
        .caption()
        .Set(&Label::font_size, 24.0f);
  };
  tool("BotonRecordsOnline", TextoJuego::boton_records, "leaderboard", &Logica::BotonRecordsOnline);
  tool("BotonGuardadoNube", TextoJuego::boton_guardado_nube, "cloud_sync", &Logica::BotonGuardadoNube);
  tool("BotonInformacionJuego", TextoJuego::boton_guia, "help_outline", &Logica::BotonInformacionJuego);
}

void AddLinks(Box body, Logica& logica) {
  struct Entry {
    const char* name;
    const char* icon;
    Link link;
    void (Logica::*handler)();
  };
  constexpr Entry kLinks[] = {
      {"BotonDiscord", "forum", Link::kDiscord, &Logica::BotonDiscord},
      {"BotonInstagram", "photo_camera", Link::kInstagram, &Logica::BotonInstagram},
      {"BotonFacebook", "thumb_up", Link::kFacebook, &Logica::BotonFacebook},
      {"BotonYouTube", "smart_display", Link::kYouTube, &Logica::BotonYouTube},
      {"BotonInstagramDeveloper", "code", Link::kInstagramDeveloper, &Logica::BotonInstagramDeveloper}};
  const Box column = Column(body, kTightGap).Right(kControlHeight);
  // An entry without a link still gets its button, which is then hidden rather than left out.
  for (const Entry& entry : kLinks)
    IconButton(column, entry.name, entry.icon).OnClick(logica, entry.handler).Hidden(!HasLink(entry.link));
}

void AddNextRace(Box column, LogicaDatosMenuPrincipal& datos) {
  const int round = VariablesGlobales::GetCircuitoActual();
  for (int circuit = 0; circuit < kRondasCampeonato; ++circuit) datos.array_banderas.push_back(CardOf(circuit)->flag);

  const Box inside = Panel(column).Height(208).Padded(kGap + kTightGap, kGap + kTightGap);
  Picture(inside, CardOf(round)->small_outline).Right(210).Inset(0, 0, 0, kGap);
  datos.guitext_titulo_siguiente_carrera = Text(inside, kCaption.Tinted(kAccentInk)).Top(32).Inset(0, 0, 220, 0);
  const Box line = Row(inside).Top(80, 44).Inset(0, 0, 220, 0);
  // The flag starts without a picture. The data component holds both this image and the list of
  // flags, where a circuit's number is its index. The outline above, by contrast, is fixed while
  // building.
  datos.icono_bandera = Flag(line, nullptr, 80);
  datos.guitext_titulo_nombre_circuito = Text(line, kTitle.Sized(54));

  const Box calendar = Row(inside, 3).Bottom(10);
  // With round at 3, bars 0 to 2 take the colour of past races, bar 3 is accented and the rest
  // stay faint.
  for (int i = 0; i < kRondasCampeonato; ++i)
    Paint(calendar, i < round ? kSoftInk : i == round ? kAccentInk : kHairline).Slanted();
}

// Holds the handles that the caller wires differently for each tile. The captions of the two
// figures are stored by AddStandingTile itself.
struct StandingTile {
  Widget<Button> button;
  Widget<Label> title, position, points;
};

StandingTile AddStandingTile(Box row, std::string name, TextoEscenaMenuPrincipal& textos) {
  const auto button = TileButton(row, std::move(name));
  const Box inside = button.Padded(kGap + kTightGap, kGap);
  const auto title = Text(inside, kHeading.Sized(26)).Top(36).Inset(0, 0, kWideGap, 0);
  Icon(inside, "chevron_right", 36, kMutedInk).At(kTopRight, Vec2(36), {-kTightGap, 0});
  const Box figures = Row(inside).Bottom(100, -kTightGap);
  const Reading position = ReadingTile(figures);
  const Reading points = ReadingTile(figures);
  // Both lists are filled in call order: AddChampionship adds the drivers' tile first, so entry 0
  // is theirs and entry 1 the teams'.
  textos.guitext_posicion.push_back(position.name.Set(&Label::font_size, 20.0f));
  textos.guitext_puntos.push_back(points.name.Set(&Label::font_size, 20.0f));
  return {button, title, position.value, points.value};
}

void AddChampionship(Box area, const MainMenu& menu) {
  const Box column = Column(area, kTightGap).Set(&Stack::justify, 0.5f);
  // Two lines of size 80 at a line height of 1.0 need 160 of the 164. Aligned to the end, a title
  // that takes one line still sits close above the subtitle.
  menu.campeonato.guitext_titulo_campeonato_del_mundo = Text(column, kDisplay.Sized(80))
                                                            .Wrapped()
                                                            .Set(&Label::line_height, 1.0f)
                                                            .Height(164)
                                                            .Set(&Label::vertical_align, Label::Align::kEnd);
  menu.textos.guitext_subtitulo_campeonato_del_mundo = Text(column, kBody.Tinted(kMutedInk));
  Spacer(column, kTightGap);
  AddNextRace(column, menu.datos);

  const Box row = Row(column, kTightGap).Height(168);
  const StandingTile drivers = AddStandingTile(row, "BotonListadoClasificacion", menu.textos);
  drivers.button.OnClick(menu.logica, &Logica::BotonListadoClasificacion);
  menu.campeonato.guitext_boton_listado_clasificacion = drivers.title;
  menu.datos.guitext_posicion_piloto = drivers.position;
  menu.datos.guitext_puntos_piloto = drivers.points;

  const StandingTile teams = AddStandingTile(row, "BotonListadoConstructores", menu.textos);
  teams.button.OnClick(menu.logica, &Logica::BotonListadoConstructores);
  menu.campeonato.guitext_boton_clasificacion_constructores = teams.title;
  menu.datos.guitext_posicion_constructores = teams.position;
  menu.datos.guitext_puntos_constructores = teams.points;
}

void AddModes(Box row, const MainMenu& menu) {
  // The parameter type accepts handlers declared in LogicaEscenaOtrasCarreras, which Logica
  // derives from, or in a base of it. Naming them through Logica does not change their type. A
  // handler declared in Logica itself would not convert, and the call would not compile.
  const auto mode = [&](const char* name, const char* icon, void (LogicaEscenaOtrasCarreras::*handler)()) {
    const auto tile =
        TileButton(row, name, kControl.WithAlpha(0.92f)).FadingRight(kPanel).OnClick(menu.logica, handler);
    Icon(tile, icon, 64, kAccentInk).Left(64, kPadding);
    Paint(tile, kHairline).Slanted().At(kLeftSide, {17, 64}, {112, 0});
    return Text(tile, kHeading.Sized(36)).Inset(144, 0, kGap, 0);
  };
  menu.textos.guitext_boton_carrera_rapida = mode("BotonCarreraRapida", "sports_score", &Logica::BotonCarreraRapida);
  menu.textos.guitext_boton_torneo = mode("BotonTorneo", "emoji_events", &Logica::BotonTorneo);
  menu.textos.guitext_boton_entrenamiento = mode("BotonEntrenamiento", "timer", &Logica::BotonEntrenamiento);
  menu.textos.guitext_boton_multijugador = mode("BotonMultiplayer", "public", &Logica::BotonMultiplayer);
}

void FillFooter(const MenuScreen& screen, const MainMenu& menu) {
  // Returns the caption so that its handle can go to a text component. The statistics and
  // achievements buttons are given their words here instead, from TextoJuego.
  const auto button = [&](const char* name, const char* icon, void (Logica::*handler)()) {
    return TextButton(screen.footer, name, {}, icon)
        .OnClick(menu.logica, handler)
        .caption()
        .Set(&Label::font_size, 26.0f);
  };
  menu.textos.guitext_boton_coches =
      button("BotonConfiguracionMonoplaza", "build", &Logica::BotonConfiguracionMonoplaza);
  menu.textos.guitext_boton_equipos = button("BotonEquipos", "groups", &Logica::BotonEquipos);
  button("BotonEstadisticasJugador", "insights", &Logica::BotonEstadisticasJugador)
      ->SetText(TextoJuego::boton_estadisticas_jugador);
  button("BotonLogros", "military_tech", &Logica::BotonLogros)->SetText(TextoJuego::boton_logros);
  menu.textos.guitext_boton_opciones = button("BotonOpciones", "settings", &Logica::BotonOpciones);

  const auto race = screen.AddPrimaryAction("BotonContinuarCampeonatoDelMundo")
                        .OnClick(menu.logica, &Logica::BotonContinuarCampeonatoDelMundo);
  menu.campeonato.guitext_boton_carrera_mundial = race.caption();
  AddShine(race);
}

/// A steering wheel that can be dragged round, and straightens itself as the assist does.
void AddWheelToTurn(Box card) {
  Picture(card, HudPicture("racing_wheel", {512, 512})).Named("VolanteGuia").At(kMiddle, Vec2(260)).Add<EditSteer>();
}

// Builds the guide as four tabbed pages and returns its root for the logic to keep. Within this
// function Panel names the logic class and hides the kit's Panel(), which the other helpers call.
Box AddGuide(Box canvas, Logica& logica) {
  using Panel = LogicaPanelInformacionJuego;
  const Dialog dialog = AddDialog(canvas, "PanelInformacionJuego", {1440, 860});
  auto& panel = dialog.root.Add<Panel>();
  auto& textos = dialog.root.Add<TextoPanelInformacionJuego>();
  textos.guitext_titulo_panel = dialog.title;
  // The close button and the continue button run the same handler, so both ways out of the dialog
  // behave alike.
  dialog.close.OnClick(logica, &Logica::BotonCerrarPanelInformacionJuego);
  ConfirmButton(dialog, "BotonContinuarGuia", TextoJuego::boton_continuar)
      .OnClick(logica, &Logica::BotonCerrarPanelInformacionJuego);

  const Box tabs = Row(dialog.body, kTightGap).Top(kControlHeight);
  // Returns a function that draws the icon once page has made the card, so an icon and
  // AddWheelToTurn can be passed to page in the same way.
  const auto icon = [](const char* name) { return [name](Box card) { Icon(card, name, 180, kAccentInk); }; };
  // Adds a tab together with its contents and returns the column for the text. Four lists in panel
  // grow by one on each call, so their entries match by position, and the order of the calls sets
  // the order of the tabs. The caption handle is written straight into textos.
  const auto page = [&](const char* name, const auto& illustrate, void (Panel::*handler)(), Handle<Label>& caption) {
    // A disabled tab keeps its full opacity instead of fading.
    const auto tab = TileButton(tabs, name, kTransparent).Set(&Button::disabled_alpha, 1.0f).OnClick(panel, handler);
    caption = Text(tab, kHeading.Sized(27)).Centred().Inset(kGap, 0);
    const Box contents = dialog.body.Child().Inset(0, kControlHeight + kWideGap, 0, 0);
    panel.botones_pestanas.push_back(tab);
    panel.textos_pestanas.push_back(caption);
    panel.indicadores_pestanas.push_back(Paint(tab, kAccent).Bottom(4));
    panel.paneles_informacion.push_back(contents);
    illustrate(Card(contents).Left(320));
    return Column(contents).Inset(320 + kWideGap + kGap, 0, 0, 0);
  };
  const auto text = [](Box column) {
    return Paragraph(column, {}, kBody.Sized(32)).Set(&Label::vertical_align, Label::Align::kCentre);
  };
  textos.guitext_info_campeonato =
      text(page("BotonCampeonato", icon("emoji_events"), &Panel::BotonCampeonato, textos.guitext_boton_campeonato));
  textos.guitext_info_conduccion = text(
      page("BotonConduccion", icon("sports_motorsports"), &Panel::BotonConduccion, textos.guitext_boton_conduccion));
  textos.guitext_info_rebufo = text(page("BotonRebufo", icon("air"), &Panel::BotonRebufo, textos.guitext_boton_rebufo));
  // This page carries three paragraphs, so its column is kept and used three times. Calling page
  // again would add another tab.
  const Box assists =
      page("BotonAsistencias", AddWheelToTurn, &Panel::BotonAsistencias, textos.guitext_boton_asistencias);
  textos.guitext_info_asistencia_direccion = text(assists);
  textos.guitext_info_asistencia_frenado = text(assists);
  textos.guitext_info_asistencias = text(assists);
  return dialog.root;
}

}  // namespace

void BuildMainMenu(World& world) {
  constexpr float kModesHeight = 128;
  Object& logic = world.AddObject("LogicaEscena");
  // Entries in braces are evaluated from left to right, so the components are added in this order.
  // As plain function arguments they could be added in a different one.
  const MainMenu menu{logic.Add<Logica>(), logic.Add<LogicaDatosMenuPrincipal>(), logic.Add<TextoEscenaMenuPrincipal>(),
                      logic.Add<TextoEscenaCampeonato>()};
  AddShowroom(world, {.car_at = {0.685f, 0.55f}, .distance = 12.3f});

  const MenuScreen screen = AddMenuScreen(world, {.standard_navigation = false});
  ShadeLeft(screen);
  FillTopBar(screen, menu);
  // The bottom inset reserves the height of the modes row plus a gap. The row below uses the same
  // constant, so a change of height moves both together.
  AddChampionship(screen.body.Child().Left(672).Inset(0, 0, 0, kModesHeight + kWideGap), menu);
  AddModes(Row(screen.body, kGap).Bottom(kModesHeight), menu);
  AddLinks(screen.body, menu.logica);
  FillFooter(screen, menu);

  menu.logica.gui_principal = screen.page;
  menu.logica.barra_superior = screen.top_bar;
  menu.logica.panel_informacion_juego = AddGuide(screen.canvas, menu.logica);
  AddConsentForm(screen.canvas);
}

}  // namespace pelvanto
