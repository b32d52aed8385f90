// The parts of the HUD that are always there: standings, timing, conditions and the car's own figures.

#include "art/hud/tyre_icons.hpp"
#include "driving/controls/controles.hpp"
#include "localisation/textos_carrera.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionador_modos_juego.hpp"
#include "scenes/race/race_interface.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

// The list body in AddStandings begins 4 below this height, and the gap button reaches back up
// into it, so a new height moves both.
constexpr float kHeaderHeight = 84;
// Sets the height of the list body as well: 20 drivers would take 20 * 29 = 580, plus one kGap.
constexpr float kRowHeight = 29;
constexpr TextStyle kRowText = kStrong.Sized(23);
constexpr TextStyle kSmallCaption = kCaption.Sized(21).Tinted(kSoftInk);
/// Above the pedals of the phone edition.
constexpr float kTouchDashboardLift = 288;

// Stores the widgets of one line under the same index in parallel arrays of `gui`, so index 3 in
// each of them belongs to the line that reads 4. `position` counts from zero and must lie within
// all of those arrays.
void AddStandingsRow(GUICarrera& gui, Box list, int position) {
  const Box line = list.Child().Height(kRowHeight);
  gui.array_fondos_listado_tiempos[position] = Paint(line, kTransparent);
  const Box cells = Row(line, kTightGap).Inset(kTightGap, 0, 12, 0);
  gui.array_textos_listado_posiciones[position] =
      Text(cells, kRowText, std::to_string(position + 1)).Width(30).AlignedRight();
  gui.array_iconos_equipo_listado[position] = Picture(cells).Size(24, 24);
  gui.array_textos_listado_nombres[position] = Text(cells, kRowText).Width(64).MayBeEmpty();
  gui.array_textos_listado_tiempos[position] = Text(cells, kBody.Sized(22)).AlignedRight();
  gui.array_neumaticos_listado[position] = Picture(cells).Size(22, 22);
}

// Adds to `column` from the top down: first the plate with tyre wear, wet track and weather, then
// the tyre warning. AddTiming calls this last, so both land beneath the lap times.
void AddConditions(const RaceInterface& ui, Box column) {
  GUICarrera& gui = ui.gui;
  // The slot number is the tyre type that TyreIcon takes, so the order of the array and of the
  // icons must agree.
  for (int tyre = 0; tyre < int(gui.array_texturas_tipo_neumatico_montado.size()); ++tyre) {
    gui.array_texturas_tipo_neumatico_montado[tyre] = TyreIcon(tyre);
  }
  gui.array_texturas_tiempo_meteorologico = WeatherPictures();

  const Box plate = Plate(column).Height(124);
  // This row and the forecast row take 48 each of the plate's 124. The 28 left over holds their
  // margins and the divider between them.
  const Box grip = Row(plate, kTightGap).Top(48, kTightGap).Inset(kGap, 0);
  gui.imagen_tipo_neumatico_montado = Picture(grip).Size(40, 40);
  gui.texto_porcentaje_desagaste = Text(grip, kHeading, "100%");
  Icon(grip, "opacity", 28, kMutedInk);
  gui.porcentaje_pista_mojada = Text(grip, kHeading.Sized(28).Tinted(kSoftInk), "0%").Width(68);

  const TextStyle forecast = kBody.Sized(22);
  const Box sky = Row(plate, kTightGap).Bottom(48, kTightGap).Inset(kGap, 0);
  gui.imagen_tiempo_actual = Picture(sky, HudPicture("sun")).Size(36, 36);
  ui.texts.guitext_info_condiciones_climaticas_actuales = Text(sky, forecast);
  gui.imagen_tiempo_previsto = Picture(sky, HudPicture("sun")).Size(36, 36);
  gui.texto_tiempo_previsto = Text(sky, forecast).Flex(1.1f).MayBeEmpty();
  Divider(plate).Inset(kGap, 0);
  // Just the plate joins this list. The tyre warning below is a separate child of the column and
  // is not covered by it.
  gui.huds_desactivar_final_carrera_multijugador.push_back(plate);

  const Box warning = Paint(column, kWarning).Rounded().Height(44);
  gui.objeto_texto_aviso_estado_neumatico = warning;
  gui.texto_aviso_estado_neumatico =
      Text(warning, kHeading.Sized(25).Tinted(kBackdrop)).WithIcon("warning").Centred().Inset(kTightGap, 0);
}

// Fills the top 52 of the dashboard. The plate at its bottom takes 156 of the 216, which leaves a
// gap of 8 between the two.
void AddBoost(const RaceInterface& ui, Box dashboard) {
  const auto button = TileButton(dashboard, "BotonERS").Top(52);
  ui.controls.boton_ERS = button;
  const Box meter = Row(button, 12).Inset(12, 0, kGap, 0);
  // The mode manager gets the row inside the tile, while the controls get the tile itself. What is
  // done to the row alone leaves the tile and its key hint as they are.
  ui.modes.hud_ers = meter;
  Text(meter, kHeading.Sized(26), "ERS").WithIcon("flash_on", kWarning).Width(80);
  ui.gui.barra_ers = ProgressBar(meter.Child().Height(10), kWarning);
  ui.gui.texto_porcentaje_ers = Text(meter, kStrong.Sized(24), "100%").Width(60).AlignedRight();
  // The meter is also a button: the key that works it says so, and on a phone the outline of the thumb controls.
  if (VariablesGlobales::google_pc) {
    // The hint is 32 wide and starts 40 to the left of the tile, so it stands outside it with 8
    // between them.
    KeyHint(button, "E").At(kLeftSide, {32, 28}, {-40, 0});
  } else {
    Paint(button, kWhite.WithAlpha(0.7f)).Rounded().Outlined(3);
    KeyHint(button, "", "touch_app").At(kLeftSide, {32, 28}, {-40, 0});
  }
}

}  // namespace

// Header and list are separate boxes, so the list can be folded away while the race type and the
// lap stay on show.
void RaceInterface::AddStandings() const {
  // Hangs on `hud`, not on `instruments`, so the standings are not among the parts that the intro
  // holds back.
  const Box tower = hud.Child("Clasificacion").At(kTopLeft, {kColumnWidth, kHeaderHeight}, Vec2(kEdge));
  const Box header = Plate(tower);
  Paint(header, kAccent).Top(4);
  texts.texto_tipo_carrera_leaderboard = Text(header, kSmallCaption).Top(26, 10).Inset(kGap, 0).MayBeEmpty();
  // The 92 at the right keeps the lap clear of two buttons: the fold button covers 4 to 48 from
  // that edge, the gap button 48 to 92.
  gui.texto_vuelta = Text(header, {.size = 36, .italic = true, .capitals = true}).Bottom(46, 4).Inset(kGap, 0, 92, 0);

  const auto fold = TileButton(header, "BotonOcultarListado", kTransparent).At(kBottomRight, {44, 48}, {4, 0});
  fold.OnClick(gui, &GUICarrera::BotonOcultarPanelListado);
  // Slot 0 is the picture that the button starts with just below, slot 1 the one for the other
  // state.
  gui.sprite_boton_ocultar_listado_oculto = {HudPicture("fold"), HudPicture("unfold")};
  gui.boton_ocultar_panel_listado_tiempos = Picture(fold, HudPicture("fold")).Size(32, 32);
  modes.boton_listado_tiempos = fold;

  const Box body = tower.Child().Top(kNumeroPilotos * kRowHeight + kGap, kHeaderHeight + 4);
  modes.listado_tiempos = body;
  gui.panel_listado_tiempos = body.Add<CanvasGroup>();
  const Box list = Column(Plate(body).Padded(0, kTightGap), 0);
  // The column stacks its children in the order they are added, so the leader has to come first.
  for (int position = 0; position < kNumeroPilotos; ++position) AddStandingsRow(gui, list, position);
  // Belongs to the body, so it goes with the list, but is drawn in the header. The body starts at
  // 84 + 4 = 88, and 52 above that is 36, where the 48-high fold button starts too.
  gui.boton_gap = IconButton(body, "BotonGap", "timer", 44, Emphasis::kQuiet)
                      .At(kTopRight, {44, 48}, {48, -52})
                      .OnClick(gui, &GUICarrera::CambiarModoListado);
  gui.color_listado_player = kAccent;
  gui.color_listado_ia = kTransparent;
  gui.color_texto_casilla_player = kInk;
  gui.color_texto_listado_ia = kSoftInk;
  gui.huds_desactivar_final_carrera_multijugador.push_back(tower);
}

// Has to run before AddMessages and AddVoices: all three add to `right_column`, and the order of
// the calls is the order on screen.
void RaceInterface::AddTiming() const {
  const Box plate = Plate(right_column).Height(124);
  Paint(plate, kAccent).Top(4);
  const Box current = Row(plate, 0).Top(52, kTightGap).Inset(kGap, 0);
  texts.texto_tiempo_vuelta = Text(current, kSmallCaption);
  gui.texto_tiempo_vuelta_actual = Text(current, kFigure.Sized(44), "00:00").Width(124).AlignedRight();
  // Runs from 58 to 94 on a plate of 124. The sector strip, 10 high and 12 from the bottom, then
  // starts at 102.
  const Box best = Row(plate, 0).Top(36, 58).Inset(kGap, 0);
  texts.texto_mejor_tiempo_vuelta = Text(best, kSmallCaption);
  gui.texto_mejor_tiempo_vuelta = Text(best, kHeading.Sized(28).Tinted(kSoftInk)).Width(124).AlignedRight();

  // The last colour is the one the sectors are painted with below, before any of them has a
  // result.
  gui.array_colores_sectores = {kWarning, kGood, kFastest, kHairline};
  const Box sectors = Row(plate, 4).Bottom(10, 12).Inset(kGap, 0);
  // The loop variable is a reference because the loop fills the array itself; with a copy the new
  // handles would be lost.
  for (Handle<Image>& sector : gui.array_fondos_sectores) sector = Paint(sectors, kHairline).Slanted();
  gui.huds_desactivar_final_carrera_multijugador.push_back(plate);
  AddConditions(*this, right_column);
}

void RaceInterface::AddDashboard() const {
  // 24 on a computer; on a phone 288, so that the pedals fit underneath.
  const float lift = VariablesGlobales::google_pc ? kEdge : kTouchDashboardLift;
  const Box dashboard = instruments.Child("Salpicadero").At(kBottomRight, {kColumnWidth, 216}, {kEdge, lift});
  // One entry covers boost, gears, assists and overtaking aid, since all of them are children of
  // this box, even those drawn outside its bounds.
  gui.huds_desactivar_final_carrera_multijugador.push_back(dashboard);
  AddBoost(*this, dashboard);

  const Box plate = Plate(dashboard).Bottom(156);
  gui.barra_rpm = ProgressBar(plate.Child().Top(12, kGap).Inset(kGap, 0), kInk).FadingRight(kAccentInk);
  const Box gear = Paint(plate, kAccent).Slanted().At(kLeftSide, {88, 76}, {kGap, 2});
  gui.texto_marcha = Text(gear, kDisplay.Sized(68), "1").Centred();
  gui.texto_velocimetro = Text(plate, kDisplay, "0").AlignedRight().At(kRightSide, {176, 116}, {kGap + 4, 2});

  const Box foot = Row(plate, 6).Bottom(28, kTightGap).Inset(kGap, 0);
  gui.texto_indicador_numerico_rpm = Text(foot, kSmallCaption.Tinted(kInk), "1000").Width(64).AlignedRight();
  Text(foot, kSmallCaption, "rpm");
  Text(foot, kSmallCaption, "km/h").AlignedRight();

  // The negative offset sets this plate to the left of the dashboard: its own width of 56, then a
  // gap.
  const Box assists = Plate(dashboard).At(kBottomLeft, {56, 104}, {-56 - kTightGap, 0});
  gui.panel_asistencias = assists;
  gui.icono_asistencia_direccion = Picture(assists, HudPicture("wheel")).At(kTop, {36, 36}, {0, 10});
  gui.icono_asistencia_frenado = Picture(assists, HudPicture("brake")).At(kBottom, {36, 36}, {0, 10});

  // Lies above the dashboard in the same way, 40 high with a gap beneath it.
  const Box overtaking = dashboard.Child().Top(40, -40 - kTightGap);
  modes.hud_drs = overtaking;
  const Box aid = Plate(overtaking).Right(96);
  gui.hud_drs = aid;
  gui.guitext_drs = Text(aid, kHeading.Sized(26).Tinted(kGood)).Centred();
  // Ends 104 short of the right edge: the 96 of the plate beside it and a gap of 8.
  const auto notice = Text(overtaking, kHudText.Sized(22)).Inset(0, 0, 104, 0);
  // The same label goes to `gui` and to `texts`, so a text set through one replaces what the other
  // has set.
  gui.info_drs = notice;
  texts.guitext_info_drs = notice;
}

}  // namespace pelvanto
