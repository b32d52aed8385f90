// What takes the HUD's place for a while.

#include "driving/controls/controles.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "localisation/texto_juego.hpp"
#include "localisation/textos_carrera.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/hud/menu_ajustes_pausa.hpp"
#include "race/referee/game_logic.hpp"
#include "scenes/garage/setup_panels.hpp"
#include "scenes/menus/tyre_choice.hpp"
#include "scenes/race/race_interface.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

/// The two thumbs of each control scheme, as icons.
constexpr std::pair<const char*, const char*> kSchemeIcons[] = {
    {"code", "unfold_more"}, {"screen_rotation", "unfold_more"}, {"", "unfold_more"}, {"expand_more", "expand_less"}};

// One number ties everything together: the scheme's index picks its icons and its name, is the
// slot of its button and check mark in `pause`, and is the argument its click handler receives.
// Reordering one list means reordering them all.
void AddSchemeButtons(MenuAjustesPausa& pause, Box row) {
  // Tilting appears twice, at 1 and 3, so a number is added to tell the two apart. There must be
  // as many names as entries in kSchemeIcons, which sets the length of the loop.
  const std::string names[] = {TextoJuego::control_botones, TextoJuego::control_inclinacion + " 1",
                               TextoJuego::control_volante, TextoJuego::control_inclinacion + " 2"};
  for (int scheme = 0; scheme < int(std::size(kSchemeIcons)); ++scheme) {
    const auto button = TileButton(row, "BotonControl" + std::to_string(scheme), kControl);
    pause.botones_seleccion_controles[scheme] = button.OnClick(pause, &MenuAjustesPausa::BotonSeleccionControl, scheme);
    const Box icons = Row(button, kTightGap).Set(&Stack::justify, 0.5f).Top(64, kTightGap + 4);
    Text(button, kCaption.Tinted(kInk), names[scheme]).Centred().Bottom(32, kTightGap);
    const auto& [left, right] = kSchemeIcons[scheme];
    // A scheme without an icon for its left thumb gets the picture of a steering wheel, in the
    // same size of 52.
    if (*left) {
      Icon(icons, left, 52);
    } else {
      Picture(icons, HudPicture("wheel")).Size(52, 52);
    }
    // Comes between the left and the right icon because the row keeps the order of adding. This
    // scheme thus shows three icons, the others two.
    if (scheme == 3) Icon(icons, "screen_rotation", 52);
    Icon(icons, right, 52);
    pause.array_marcas_seleccion_controles[scheme] = Icon(button, "check_circle", 28).At(kTopRight, Vec2(28), Vec2(6));
  }
  pause.color_control_seleccionado = kAccent;
  pause.color_control_no_seleccionado = kControl;
}

/// A line of the pause menu: its name, and the room for its control.
std::pair<Widget<Label>, Box> AddSetting(Box column, std::string_view name = {}) {
  const Box line = Row(Card(column).Height(76)).Inset(kGap + kTightGap, 0, kTightGap, 0);
  // Braces evaluate their parts from left to right, so the label is sure to be added before the
  // room for the control and to stand on its left. Arguments of an ordinary function call would
  // not promise that order.
  return {Text(line, kHeading.Sized(28), name), Row(line).Width(440)};
}

// Writes the new slider and its value label straight into the caller's handles, which are fields
// of the pause menu. Both settings that use it share the bounds 0 and 2.
void AddSteps(Box room, const std::string& name, Handle<Slider>& slider, Handle<Label>& value) {
  slider = SliderBar(room, name, 0, 2, true);
  value = Text(room, kHeading.Sized(28)).Width(104);
}

}  // namespace

// Builds the menu from the top down and splits its handles: controls and their values go to
// `pause`, which reacts to them, and most fixed captions go to `texts`, which fills them in.
void RaceInterface::AddPauseMenu() const {
  const Dialog dialog = AddDialog(canvas, "MenuPausa", {1080, 856});
  // Both need the root: the menu itself and the referee hold a handle to the same dialog.
  pause.menu_pausa = referee.menu_pausa = dialog.root;
  pause.script_controles = controls;
  // A duel runs on while one player has the menu open, so there the title does not say paused.
  const bool online = VariablesGlobales::EsMultijugador();
  dialog.title.Named("TituloPausa")
      .WithIcon(online ? "network_check" : "pause", kAccentInk)
      ->SetText(online ? TextoJuego::titulo_pausa_en_linea : TextoJuego::titulo_pausa);
  // The cross and the continue button at the bottom share one handler, so both ways of leaving the
  // menu act alike.
  dialog.close.OnClick(pause, &MenuAjustesPausa::BotonContinuar);

  const Box column = Column(dialog.body, kTightGap);
  texts.guitext_control = Text(column, kCaption);
  // A computer has one scheme, so its keys take the place of the choice.
  AddSchemeButtons(pause, Row(column, kTightGap).Height(120).Hidden(VariablesGlobales::google_pc));
  // The row of schemes above is built on a computer too, only hidden, so that the arrays in
  // `pause` are filled on either platform. This card has the same height of 120 and takes its
  // place.
  if (VariablesGlobales::google_pc) AddKeyLegend(Card(column).Height(120).Padded(kGap + kTightGap, kGap), 3);
  // Left out in a duel, so the column is shorter there by 64 and a gap.
  if (!online) AddPitDirections(Card(column).Height(64).Padded(kGap + kTightGap, 4), 25);
  Spacer(column, kTightGap);
  AddSteps(AddSetting(column, TextoJuego::titulo_sensibilidad).second, "SliderSensibilidad",
           pause.slider_sensibilidad_controles, pause.texto_valor_sensibilidad_controles);
  // Created without a name; the label goes to `texts` instead. The sensitivity line above gets its
  // name right away.
  const auto [engine, engine_room] = AddSetting(column);
  texts.guitext_sonido_motor = engine;
  AddSteps(engine_room, "SliderSonidoMotor", pause.slider_sonido_motor, pause.texto_valor_sonido_motor);

  const auto [steering, steering_room] = AddSetting(column);
  const auto steering_button = TextButton(steering_room, "BotonAsistenciaDireccion");
  texts.guitext_asistencia_direccion = steering;
  pause.boton_asistencia_direccion = steering_button.OnClick(pause, &MenuAjustesPausa::BotonAsistenciaDireccion);
  // The caption of the button is the display of the setting, so `pause` keeps it apart from the
  // button that it belongs to.
  pause.texto_valor_asistencia_direccion = steering_button.caption();

  const auto [braking, braking_room] = AddSetting(column);
  const auto braking_button = TextButton(braking_room, "BotonAsistenciaFrenado");
  texts.guitext_asistencia_frenado = braking;
  pause.boton_asistencia_frenado = braking_button.OnClick(pause, &MenuAjustesPausa::BotonAsistenciaFrenado);
  pause.texto_valor_asistencia_frenado = braking_button.caption();
  pause.color_asistencia_desactivada = kControl;

  // The chain ends in `caption()`, so what is stored is the label and not the button. Width and
  // handler have to be set before that call.
  texts.guitext_boton_retirarse = TextButton(dialog.actions, "BotonAbandonar", "", "flag")
                                      .Width(kActionWidth)
                                      .OnClick(pause, &MenuAjustesPausa::BotonAbandonar)
                                      .caption();
  // Takes up the free space, which keeps giving up at one end and continuing at the other.
  Spacer(dialog.actions);
  texts.guitext_boton_continuar = TextButton(dialog.actions, "BotonContinuar", "", "play_arrow", Emphasis::kPrimary)
                                      .Width(kActionWidth)
                                      .OnKey(Key::kEnter)
                                      .OnClick(pause, &MenuAjustesPausa::BotonContinuar)
                                      .caption();
}

// The dialog carries its own text component, so its labels go to `notice` and not to `texts`.
void RaceInterface::AddAssistsNotice() const {
  const Dialog dialog = AddDialog(canvas, "MensajeAsistencias", {1200, 624});
  referee.panel_mensaje_asistencias_activadas = dialog.root;
  dialog.close.OnClick(referee, &GameLogic::BotonCerrarMenus);
  auto& notice = dialog.root.Add<TextoPanelMensajeAsistencias>();
  notice.guitext_titulo_panel = dialog.title;

  const Box column = Column(dialog.body);
  // Adds one card with a picture and an empty paragraph, and returns the paragraph so that the
  // caller can hand it to `notice`.
  const auto explain = [&](std::string_view picture) {
    const Box line = Row(Card(column).Height(128), kWideGap).Inset(kWideGap, kTightGap);
    Picture(line, HudPicture(picture)).Size(72, 72);
    return Paragraph(line).Set(&Label::vertical_align, Label::Align::kCentre);
  };
  notice.guitext_info_asistencia_direccion = explain("wheel");
  notice.guitext_info_asistencia_frenado = explain("brake");
  notice.guitext_info_asistencias = Paragraph(column, "", kBody.Tinted(kMutedInk));
  notice.guitext_boton_continuar =
      TextButton(dialog.actions, "BotonContinuarAsistencias", "", "play_arrow", Emphasis::kPrimary)
          .Width(kActionWidth)
          .OnKey(Key::kEnter)
          .OnClick(referee, &GameLogic::BotonCerrarMenus)
          .caption();
}

void RaceInterface::AddStrategyMenu() const {
  const TyreChoice choice = AddTyreChoice(canvas, "MenuEstrategia");
  referee.menu_estrategia = choice.root;
  // Tells the shared tyre menu that it is open in a race.
  choice.menu.escena_carrera = true;
  // Each button that leaves the menu gets the referee's handler, the same one that closes the
  // notice about assists.
  for (const auto& button : choice.ways_out) button.OnClick(referee, &GameLogic::BotonCerrarMenus);
}

void RaceInterface::AddSetupPanels() const {
  // Turns a setup panel into one for the race. The return type is spelled out because a lambda
  // would otherwise deduce a plain Object and try to copy it.
  const auto for_the_race = [this](PanelAjustesCoche& panel) -> Object& {
    panel.escena_carrera = true;
    // The panel has its contents by now, so the scrim would be drawn over them. Moving it to the
    // first place puts it beneath.
    Paint(*panel.Get<Rect>(), kScrim).FadingRight(kScrim.WithAlpha(0.2f)).object().SetSiblingIndex(0);
    gui.huds_desactivar_final_carrera_multijugador.push_back(panel.object());
    return panel.object();
  };
  referee.menu_ajustes_standard = for_the_race(AddStandardSetup(canvas));
  referee.menu_ajustes_simulacion = for_the_race(AddSimulationSetup(canvas));
}

// Builds a hidden panel with two buttons for each of the four wheels, one to take it off and one
// to fit the new one. `pit_stop` receives them all.
void RaceInterface::AddPitStopPanel() const {
  constexpr float kButtonSize = 128;
  const Box panel = canvas.Child("MenuPitStop").Hidden();
  referee.menu_pitstop = panel;
  pit_stop.rect_canvas = canvas;
  // Used for the line of help and for the buttons it explains, so that the colours match.
  const Color fitting = kGood.Scaled(0.75f);
  const Box heading = Plate(panel).At(kTopLeft, {600, 200}, Vec2(kEdge));
  Paint(heading, kAccent).Top(4);
  const Box steps = Column(heading.Padded(kGap + kTightGap, kGap), kTightGap);
  Text(steps, kTitle.Sized(42), "Pit stop");
  const auto explain = [&](std::string_view icon, Color color, std::string_view text) {
    const Box line = Row(steps).Height(48);
    // A radius of 22 on a square of 44 makes a circle.
    Icon(Paint(line, color).Rounded(22).Size(44, 44), icon, 28);
    Text(line, kBody.Tinted(kInk), text);
  };
  explain("build", kAccent, TextoJuego::ayuda_quitar_rueda);
  explain("album", fitting, TextoJuego::ayuda_colocar_rueda);

  // Each button starts hidden in the middle of the panel, on top of the others. Placing and
  // showing them is not done here.
  const auto wheel_button = [&](const std::string& name, std::string_view icon, Color color) {
    const auto button = TileButton(panel, name, color.WithAlpha(0.88f)).At(kMiddle, Vec2(kButtonSize));
    // Half of 128 is 64, which rounds the square to a circle. The outline below needs the same
    // radius to follow its edge.
    button->Get<Image>()->corner_radius = kButtonSize / 2;
    Paint(button, kWhite).Rounded(kButtonSize / 2).Outlined(5);
    Icon(button, icon, 68);
    return button.Hidden();
  };
  // `wheel` is the slot in both arrays and the argument of both handlers, so the two buttons under
  // one index always belong to the same wheel.
  for (int wheel = 0; wheel < 4; ++wheel) {
    pit_stop.array_gui_quitar_rueda_monoplaza[wheel] =
        wheel_button("BotonQuitarRueda" + std::to_string(wheel), "build", kAccent)
            .OnClick(pit_stop, &EntradaPitStop::BotonQuitarRueda, wheel);
    pit_stop.array_gui_colocar_rueda_monoplaza[wheel] =
        wheel_button("BotonColocarRueda" + std::to_string(wheel), "album", fitting)
            .OnClick(pit_stop, &EntradaPitStop::BotonColocarRueda, wheel);
  }
}

}  // namespace pelvanto
