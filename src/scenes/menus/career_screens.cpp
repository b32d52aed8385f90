/*
 * Builds two career screens, achievements and player statistics, from kit widgets. Logic and text
 * components are created before the widgets that bind to them, and then receive handles to those
 * widgets. Rank, rank thresholds and achievement progress are read while building, so those parts
 * show the state at that moment. AddAchievements serves both screens: as the body of one, and
 * inside a sheet on the other. Several lists are filled by push_back, so the order of the calls
 * decides what an index in them means.
 */
#include <fmt/core.h>

#include "art/menus/badges.hpp"
#include "localisation/binders/textos_trayectoria.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "menus/career/logica_escena_estadisticas_jugador.hpp"
#include "menus/career/logica_panel_logros.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaEstadisticasJugador;
using Textos = TextoEscenaEstadisticasJugador;
using Estadisticas = VariablesGlobalesEstadisticas;

// The strip of bars and the table of ranks both take their length from the points array, so a rank
// added there appears in both. guitext_titulo_rango then needs an element for it too.
constexpr int kRanks = int(Estadisticas::array_puntos_rango.size());

// Appends one entry to each of three lists in logica without storing the index there, so calls
// have to come in index order for the lists to line up with array_titulos_logros.
void AddAchievement(Box row, int index, LogicaPanelLogros& logica, TextoPanelLogros& textos) {
  const auto [reached, target] = GestionadorLogrosDesbloqueados::ObtenerProgreso(index);
  const bool unlocked = Estadisticas::GetLogrosDesbloqueados(index) != 0;
  // An unlocked achievement shows as full even if its counter is lower. Otherwise the count is
  // held within 0 and target: 12 of 10 reads as 10 / 10. The target has to be above zero, as the
  // bar's fill divides by it.
  const int progress = unlocked ? target : std::clamp(reached, 0, target);

  const Box line = Row(Panel(row).Padded(kGap + kTightGap, kGap), kGap + kTightGap);
  logica.array_iconos_logros.push_back(Picture(line, AchievementBadge(index, target)).Size(136, 136));
  const Box middle = Column(line, kTightGap).Height(128);
  logica.descripcion_logros.push_back(textos.array_titulos_logros[index] =
                                          Text(middle, kHeading.Sized(30)).Wrapped().Flex());
  const Box meter = Row(middle).Height(32);
  ProgressBar(meter.Child().Height(8), unlocked ? kGold : kAccent)->fill_amount = float(progress) / float(target);
  Text(meter, kCaption, fmt::format("{} / {}", progress, target)).AlignedRight().Width(140);
  logica.experiencia_logros.push_back(Text(Card(line).Size(120, 104), kStrong.Tinted(kGold)).Centred().Span());
}

void AddAchievements(Box area, Widget<Label> title) {
  constexpr int kPages = 1 + kNumeroDificultades;
  // Integer division drops a remainder, so kNumeroLogros has to be a multiple of kPages for the
  // last achievements to get a row.
  constexpr int kOnPage = kNumeroLogros / kPages;
  auto& logica = area.Add<LogicaPanelLogros>();
  // The title lies outside the area, which may be hidden at first.
  auto& textos = area.object().world().AddObject("TextoPanelLogros").Add<TextoPanelLogros>();
  textos.titulo_panel_logros = title;
  logica.color_boton_activado = kAccent;
  logica.color_boton_desactivado = kControl;
  logica.color_texto_activado = kInk;
  logica.color_texto_desactivado = kSoftInk;
  logica.color_texto_puntos_desactivado = kMutedInk;
  logica.sprite_logro_bloqueado = LockedBadge();

  const Box tabs = Row(area, 0).Top(kActionHeight - kTightGap);
  for (int page = 0; page < kPages; ++page) {
    const auto tab = TabButton(tabs, fmt::format("PestanaLogros{}", page))
                         .Height(kActionHeight - kTightGap)
                         .OnClick(logica, &LogicaPanelLogros::BotonesActivarPaneles, page);
    // Tabs, captions and pages are each appended once per turn of the loop, so position p in these
    // lists belongs to page p, the number that the click handler passes.
    logica.array_botones_paneles.push_back(tab);
    logica.array_texto_botones_paneles.push_back(textos.array_texto_botones[page] =
                                                     tab.caption().Set(&Label::font_size, 30.0f));

    // The pages lie on top of one another in the space below the tabs, so they can be read only
    // when one is shown at a time.
    const Box halves = Row(area).Inset(0, kActionHeight + kGap, 0, 0);
    logica.array_paneles_logros.push_back(halves);
    const Box columns[] = {Column(halves, kGap - 4), Column(halves, kGap - 4)};
    // Multiplying before dividing fills the left column first: with 8 on a page, places 0 to 3
    // give column 0 and 4 to 7 give column 1. The achievement's index runs on across pages, so
    // page 2 would start at 16.
    for (int place = 0; place < kOnPage; ++place)
      AddAchievement(columns[2 * place / kOnPage], page * kOnPage + place, logica, textos);
  }
}

void AddProfile(Box panel, Logica& logica, Textos& textos) {
  const Box column = Column(panel.Padded(), kGap);
  const Box portrait = column.Child();
  logica.icono_player = Picture(portrait).Size(240, 240);
  logica.icono_equipo = Picture(portrait).At(kTopRight, {88, 88});
  logica.texto_nombre_player = Text(column, kTitle.Sized(56)).Centred();
  Divider(column);

  const Reading rank = ReadingTile(column, TextoJuego::categoria_piloto);
  logica.texto_categoria_actual_piloto = rank.value.Set(&Label::color, kGold);
  const Box ladder = Row(column, 4).Height(14);
  // Ranks count from 0 and the current one is included: at rank 2, three bars are gold.
  for (int step = 0; step < kRanks; ++step)
    Paint(ladder, step <= Estadisticas::GetRangoActualPiloto() ? kGold : kHairline).Slanted();
  const Reading points = ReadingTile(column);
  // This becomes entry 0 of the list. AddRankLadder appends its own entries after it, so the
  // profile has to be built first.
  textos.guitext_puntos_de_prestigio_panel_info.push_back(points.name);
  logica.texto_puntos_actuales_piloto = points.value;
}

void AddFigures(Box area, Logica& logica, Textos& textos) {
  const Box column = Column(area);
  const Box totals = Row(column).Height(216);
  // The parameters name and value refer to fields of textos and logica, so a call stores the
  // handles there directly.
  const auto total = [&](const char* icon, Handle<Label>& name, Handle<Label>& value) {
    const Box inside = Panel(totals).Padded(kGap + kTightGap, kGap + kTightGap);
    Icon(inside, icon, 52, kAccentInk).At(kTopLeft, Vec2(52));
    const Reading reading = ReadingTile(inside);
    reading.root.Bottom(100);
    name = reading.name;
    value = reading.value;
  };
  total("emoji_events", textos.guitext_campeonatos_ganados, logica.guitext_datos_campeonatos_ganados);
  total("sports_score", textos.guitext_carreras_totales_disputadas, logica.guitext_datos_total_carreras_disputadas);
  total("stars", textos.guitext_total_puntos_conseguidos, logica.guitext_datos_total_puntos_conseguidos);
  total("warning", textos.guitext_abandonos, logica.guitext_datos_abandonos);

  const Box rows[] = {Row(column), Row(column)};
  for (int level = 0; level < kNumeroDificultades; ++level) {
    // Dividing by 2 puts levels 0 and 1 in the first row and levels 2 and 3 in the second, so two
    // rows have space for at most four levels.
    const Box lines = Column(Panel(rows[level / 2]).Padded(kPadding, kGap), 0).Set(&Stack::justify, 0.5f);
    const auto line = [&](Handle<Label>& name, Handle<Label>& value) {
      const Reading reading = ReadingLine(lines, {}, 60);
      name = reading.name.Flex(4);
      value = reading.value.Set(&Label::font_size, 36.0f);
    };
    const Box pips = Row(lines, 4).Height(28).Left(160);
    for (int pip = 0; pip < kNumeroDificultades; ++pip)
      Paint(pips, pip <= level ? kAccent : kHairline).Slanted().Height(12);
    line(textos.guitext_carreras_disputadas[level], logica.guitext_datos_carreras_disputadas[level]);
    Divider(lines);
    line(textos.guitext_podios_conseguidos[level], logica.guitext_datos_podios_conseguidos[level]);
    Divider(lines);
    line(textos.guitext_carreras_ganadas[level], logica.guitext_datos_carreras_ganadas[level]);
  }
}

Box AddRankLadder(Box canvas, Logica& logica, Textos& textos) {
  constexpr TableColumn kColumns[] = {{56, Label::Align::kCentre, kHeading},
                                      {0, Label::Align::kStart, kHeading},
                                      {120, Label::Align::kEnd, kHeading},
                                      {280, Label::Align::kStart, kBody.Sized(26)}};
  const Dialog dialog = AddDialog(canvas, "PanelInformacionRango", {1080, 880}, false);
  dialog.close.OnClick(logica, &Logica::BotonCerrarPaneles);
  textos.titulo_panel_informacion_puntos = dialog.title;
  const Box list = Column(dialog.body, 4);
  // Runs from the top rank down so that the highest stands first. Titles are stored by rank, but
  // the points labels are appended in this order: with five ranks, entry 1 belongs to rank 4 and
  // entry 5 to rank 0.
  for (int rank = kRanks - 1; rank >= 0; --rank) {
    const int own = Estadisticas::GetRangoActualPiloto();
    const TableRow row = AddTableRow(list, kColumns);
    row.face.Flex()->color = rank == own ? kAccent : kRaised;
    row.cells[0].WithIcon(rank <= own ? "military_tech" : "lock", rank <= own ? kGold : kDisabledInk);
    textos.guitext_titulo_rango[rank] = row.cells[1];
    row.cells[2]->SetText(std::to_string(Estadisticas::array_puntos_rango[rank]));
    textos.guitext_puntos_de_prestigio_panel_info.push_back(row.cells[3]);
  }
  return dialog.root;
}

}  // namespace

void BuildAchievements(World& world) {
  AddShowroom(world, {.with_car = false});
  const MenuScreen screen = AddMenuScreen(world);
  screen.RemoveFooter();
  ShadeAll(screen);
  AddAchievements(screen.body, screen.title);
}

void BuildStatistics(World& world) {
  constexpr float kProfileWidth = 500;
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Logica>();
  auto& textos = logic.Add<Textos>();
  AddShowroom(world, {.with_car = false});

  const MenuScreen screen = AddMenuScreen(world);
  ShadeAll(screen);
  textos.guitext_titulo_estadisticas_0 = screen.title;
  logica.barra_superior = screen.top_bar;
  logica.panel_principal = screen.page;
  AddProfile(Panel(screen.body).Left(kProfileWidth), logica, textos);
  AddFigures(screen.body.Child().Inset(kProfileWidth + kGap, 0, 0, 0), logica, textos);

  // The button is created without text. Its caption is returned so that the caller can hand it to
  // textos or, as for the teams button, set the words on the spot.
  const auto action = [&](const char* name, const char* icon, float width, void (Logica::*handler)()) {
    return TextButton(screen.footer, name, {}, icon).Width(width).OnClick(logica, handler).caption();
  };
  textos.guitext_boton_informacion_puntos =
      action("BotonInformacionRango", "info", kProfileWidth, &Logica::BotonInformacionRango);
  textos.guitext_boton_logros = action("BotonAbrirPanelLogros", "military_tech", 360, &Logica::BotonAbrirPanelLogros);
  action("BotonEquipos", "groups", 300, &Logica::BotonEquipos)->SetText(TextoJuego::titulo_equipos);
  textos.guitext_boton_trofeos =
      screen.AddPrimaryAction("BotonTrofeos", {}, "emoji_events").OnClick(logica, &Logica::BotonTrofeos).caption();

  const Sheet achievements = AddSheet(screen.canvas, "PanelLogros");
  achievements.close.OnClick(logica, &Logica::BotonCerrarPaneles);
  AddAchievements(achievements.body, achievements.title);
  logica.panel_logros = achievements.root;
  logica.panel_informacion_rango = AddRankLadder(screen.canvas, logica, textos);
}

}  // namespace pelvanto
