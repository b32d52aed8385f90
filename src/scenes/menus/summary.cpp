/*
 * Builds the results scene as a set of panels on one canvas and wires them to a single logic
 * object. BuildSummary gathers the screen, the logic component and the text component in a
 * Summary, and the Add functions take it in turn, create widgets and store their handles: values
 * and panels go to logica, captions to textos. Labels created without text here are blank until
 * something writes through those handles. The race result is the screen's own page, while the
 * season's end is a separate page that starts hidden. Handles have to be stored before the closing
 * lines of BuildSummary copy two of them into the number effect.
 */
#include "scenes/menus/summary.hpp"

#include "ads/gestionador_recompensa_video.hpp"
#include "art/menus/menu_sounds.hpp"
#include "art/menus/trophies.hpp"
#include "art/sculptor.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/career/gestionador_trofeos.hpp"
#include "menus/results/temporada.hpp"
#include "presentation/interface/efecto_numeros_progresivos.hpp"
#include "presentation/interface/efectos_interfaz.hpp"
#include "presentation/track/decorados.hpp"
#include "scenes/menus/celebration.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaResumenCarrera;

// Shared by the race result column and the season's last panel, so the two keep the same width on
// the left of the screen.
constexpr float kResultWidth = 860;

// Splits the panel into a coloured block 320 wide for the position and a column of three figures
// beside it. Both halves store their labels through the references in summary, which is why a
// const Summary is enough.
void AddOwnResult(Box panel, const Summary& summary) {
  const Box place = Paint(panel, kAccent).FadingDown(kAccent.Scaled(0.62f)).Rounded().Left(320);
  summary.textos.guitext_posicion = Text(place, kCaption.Sized(28).Tinted(kInk)).Centred().Top(40, kWideGap);
  summary.logica.guitext_valor_posicion =
      Text(place, kDisplay.Sized(190)).Centred().Span().Inset(kGap, kMargin, kGap, 0);

  // The left inset repeats the 320 of the coloured block and adds the padding. Change one width
  // without the other and the figures overlap the block or drift away from it.
  const Box lines = Column(panel, 0).Inset(320 + kPadding, kGap, kPadding, kGap);
  // The handles come in by reference, so the lambda fills the fields of textos and logica
  // themselves and not copies of them.
  const auto line = [&](const char* icon, const Color& ink, Handle<Label>& name, Handle<Label>& value) {
    const Box row = Row(lines);
    name = Text(row, kBody).WithIcon(icon, kMutedInk);
    value = Text(row, kFigure.Sized(48).Tinted(ink)).AlignedRight().Width(220);
  };
  line("stars", kInk, summary.textos.guitext_puntos, summary.logica.guitext_valor_puntos);
  Divider(lines);
  line("payments", kGold, summary.textos.guitext_dinero_conseguido, summary.logica.guitext_valor_dinero_conseguido);
  Divider(lines);
  line("account_balance_wallet", kInk, summary.textos.guitext_dinero_total, summary.logica.guitext_valor_dinero_total);
}

// Each step is a column with picture, name and block, and the handles for picture and name go to
// logica, which gets one pair per place.
void AddTopThree(Box panel, Logica& logica) {
  const Box steps = Row(panel.Padded(kPadding, kGap + kTightGap), kTightGap);
  const auto step = [&](int place, const Color& metal, Handle<Image>& icon, Handle<Label>& name) {
    // Packs the column towards its end, so that blocks of different heights stand on one base line
    // and the pictures rise with them.
    const Box column = Column(steps, kTightGap).Set(&Stack::justify, 1.0f);
    icon = Picture(column).Size(112, 112);
    name = Text(column, kHeading.Sized(30)).Centred();
    // The height falls by 36 a place: 140 for the first, 104 for the second and 68 for the third.
    const Box block = Paint(column, kControl).FadingDown(kControl.WithAlpha(0.2f)).Height(176 - 36 * float(place));
    Paint(block, metal).Top(5);
    Text(block, kFigure.Tinted(metal), std::to_string(place)).Centred();
  };
  // The order of the calls is the order from left to right, which puts the winner in the middle.
  // The number passed sets the height and the digit, not the position in the row.
  step(2, kSilver, logica.guitexture_segundo, logica.guitext_segundo);
  step(1, kGold, logica.guitexture_primero, logica.guitext_primero);
  step(3, kBronze, logica.guitexture_tercero, logica.guitext_tercero);
}

/// The offer of a rewarded advert, and the panel that shows what it paid.
void AddVideoOffer(Box place, const Summary& summary) {
  // The offer and its substitute are both laid out inside the same place, so they are meant to be
  // seen one at a time. Neither is hidden here.
  const Box offer = place.Child("PanelVerVideo");
  const Box collected = Panel(place, "PanelSustitutoVerVideo").Bottom(kControlHeight);
  Text(collected, kCaption, TextoJuego::recompensa_cobrada).WithIcon("check_circle", kGood).Centred();
  // The script gets a world object of its own, outside the two panels it handles.
  auto& video = place.object().world().AddObject("GestionadorRecompensaVideo").Add<GestionadorRecompensaVideo>();
  video.script_resumen_carrera = summary.logica;
  // The script and logica receive the same panel, so either can show or hide it. Replace the panel
  // in one and the other still points at the old one.
  video.panel_ver_video = summary.logica.panel_ver_video = offer;
  video.panel_sustituto_ver_video = summary.logica.panel_sustituto_ver_video = collected;
  video.boton_ver_video = offer.Add<CanvasGroup>();
  const auto button = TileButton(offer, "BotonVerVideo").OnClick(video, &GestionadorRecompensaVideo::BotonVerVideo);
  const Box line = Row(button.Padded(kGap + kTightGap, 0), kGap + kTightGap);
  Icon(line, "smart_display", 56, kGold);
  const Reading reading = ReadingTile(line, TextoJuego::titulo_ver_video_recompensa);
  summary.textos.guitext_informacion_video_recompensa = reading.value;

  const Dialog dialog = AddDialog(summary.screen.canvas, "PanelRecompensa", {880, 520});
  summary.logica.panel_recompensa_conseguida = dialog.root;
  summary.textos.guitext_titulo_video_recompensa = dialog.title;
  summary.logica.guitext_recompensa_conseguida =
      Text(dialog.body, kDisplay.Sized(120).Tinted(kGold)).WithIcon("monetization_on").Centred();
  // The close button and the confirm button call the same method, so closing the dialog has the
  // same effect as accepting, and the handler is not told which was pressed.
  dialog.close.OnClick(summary.logica, &Logica::BotonCerrarPanelRecompensaVideo);
  ConfirmButton(dialog, "BotonObtenerRecompensa", TextoJuego::boton_obtener_recompensa)
      .OnClick(summary.logica, &Logica::BotonCerrarPanelRecompensaVideo);
}

// Uses the page that came with the screen and not a new one, so this is the page that logica knows
// as menu_carrera_campeonato.
void AddRaceResult(const Summary& summary) {
  const MenuScreen& screen = summary.screen;
  summary.logica.menu_carrera_campeonato = screen.page;
  const Box column = Column(screen.body).Set(&Stack::justify, 0.5f).Left(kResultWidth);
  summary.textos.guitex_titulo_carrera = SectionHeading(column, {}, kHeading.Sized(36));
  AddOwnResult(Panel(column).Height(336), summary);
  AddTopThree(Panel(column).Height(376), summary.logica);
  AddVideoOffer(screen.body.Child().At(kBottomRight, {kActionWidth, 136}), summary);

  TextButton(screen.footer, "BotonParadas", TextoEscenaResumenCarrera::titulo_pitstops, "tire_repair")
      .Width(340)
      .OnClick(summary.logica, &Logica::BotonAbrirPanelParadasCarrera);
  const auto incidents = TextButton(screen.footer, "BotonIncidencias", {}, "gavel")
                             .Width(340)
                             .OnClick(summary.logica, &Logica::BotonAbrirPanelPenalizaciones);
  summary.logica.boton_incidencias_carrera = incidents;
  // The button is made with an empty caption, and its label is handed to textos to be filled. The
  // pit stop button beside it gets its caption at once and needs no handle.
  summary.textos.guitext_boton_incidencias = incidents.caption();
  summary.AddWayOn(screen.page);
}

/// A pedestal away from the car, with a camera of its own. Returns the turntable on top of it.
Object& AddTrophyStage(Object& stage) {
  // Everything below is placed relative to the stage, so this one line moves pedestal, camera,
  // trophy and confetti together.
  stage.SetPosition({0, 0, -9}).SetRotation(FromEuler(0, 180, 0));
  MeshData pedestal;
  // The profile points are radius and height. The shaft rises to 0.96, a slightly wider rim goes
  // on to 1, and the last profile runs from the rim to the centre at height 1 to close the top.
  Sculptor(pedestal).Lathe({}, {{0.36f, 0}, {0.36f, 0.96f}}, 40, kControl.WithAlpha(1));
  Sculptor(pedestal).Lathe({}, {{0.38f, 0.96f}, {0.38f, 1}}, 40, kAccent);
  Sculptor(pedestal).Lathe({}, {{0.38f, 1}, {0, 1}}, 40, kDisabledInk);
  AddProp(stage, "Pedestal", {MakeMesh(std::move(pedestal)), MakeMaterial(Shading::kMatte)});
  // The camera is a child of the stage, so it comes and goes with it. The pair 0.73, 0.52 lies
  // close to the spot where AddSeasonEnd centres the consolation icon.
  AddMenuCamera(stage.AddChild("Brazo").SetLocalPosition({0, 1.5f, -2.5f}).SetLocalRotation(FromEuler(5, 0, 0)), 28,
                {0.73f, 0.52f})
      .order = 1;

  // One unit up is exactly the top of the pedestal, so a change to the height of the profiles has
  // to be made here too. Trophies hung on this object turn, while pedestal, camera and confetti
  // stay still.
  Object& table = stage.AddChild("Plato").SetLocalPosition(kUp);
  table.Add<Rotor>().velocidad_rotacion = 24;
  return table;
}

/// The trophy and the confetti, shown with the season's last panel.
void AddPrize(Box page, Box won, Box consolation) {
  const bool championship = VariablesGlobales::modo_juego == TipoModoJuego::CampeonatoDelMundo;
  // The parent decides when the stage is seen. In the world championship it belongs to the page
  // and appears with it, won or lost. In other modes it hangs on the winner's icon and appears
  // only with that.
  Object& stage = (championship ? page : won).object().AddChild("Escenario");
  Object& table = AddTrophyStage(stage);
  Object& confetti = AddConfetti(stage, {0, 2.6f, 0.6f}, {4, 1.5f}, 0.018f);
  won.Add<AudioSource>().clip = FanfareSound();
  // The icon arrives hidden, so the fanfare waits until the icon is shown. Passing in a visible
  // icon would start it during building.
  won.object().Get<AudioSource>()->play_on_enable = true;
  // Outside the world championship there is one trophy, design 0. It needs no script to pick it,
  // because the winner's icon above it already controls whether it is seen.
  if (!championship) return void(AddProp(table, "Trofeo", Trophy(0)));

  auto& gestionador = page.Add<GestionadorTrofeosCampeonatoGanado>();
  gestionador.particulas = confetti;
  gestionador.iconoTriste = consolation;
  // The index in the array is the design number. The trophies share one name and start inactive,
  // so the script has to pick by index and activate the one it wants.
  for (int design = 0; design < kTrophyDesigns; ++design)
    gestionador.array_trofeos.push_back(AddProp(table, "Trofeo", Trophy(design)).SetActive(false));
}

void AddSeasonEnd(const Summary& summary) {
  const Box page = summary.screen.canvas.Child("MenuFinalCampeonato").Hidden();
  summary.logica.menu_final_campeonato = page;
  const Box column =
      Column(Panel(page).At(kLeftSide, {kResultWidth, 720}, {kMargin, -kGap}).Padded(kPadding + kGap, kPadding + kGap));
  // Both icons fill the same 160 high slot and start hidden, which leaves logica to show the one
  // that fits the result.
  const Box emblem = column.Child().Height(160);
  const Box won = Icon(emblem, "emoji_events", 160, kGold).Hidden();
  const Box lost = Icon(emblem, "sports_score", 160, kMutedInk).Hidden();
  summary.logica.icono_campeonato_ganado = won;
  summary.logica.icono_campeonato_no_ganado = lost;
  summary.textos.guitext_titulo_panel_final_campeonato = Text(column, kDisplay.Sized(64)).Centred();
  summary.logica.guitex_informacion_final_campeonato = Paragraph(column, {}, kBody.Sized(34)).Centred();

  const auto prize = [&](Handle<Label>& name, Handle<Label>& value) {
    const Box row = Row(Card(column).Height(kActionHeight).Padded(kGap + kTightGap, 0));
    name = Text(row, kBody);
    value = Text(row, kFigure.Sized(44).Tinted(kGold)).AlignedRight().Width(220);
  };
  prize(summary.textos.guitext_recompensa_ganador_campeonato,
        summary.logica.guitex_valor_recompensa_ganador_campeonato);
  prize(summary.textos.guitext_recompensa_finalizacion_campeonato,
        summary.logica.guitex_valor_recompensa_finalizacion_campeonato);

  AddPrize(page, won, Icon(page, "sentiment_dissatisfied", 280, kMutedInk).Span({0.73f, 0.5f}, {0.73f, 0.5f}).Hidden());
  // The summary's own button would pay again; this one only goes home, as the top bar's does.
  const auto home =
      PrimaryAction(page, "BotonFinalizarTemporada", {}, "home").OnClick(*summary.screen.home, &Button::Click);
  // This button does not go through AddWayOn, so its caption has to be added by hand to get the
  // same text as the others.
  summary.textos.guitext_boton_menu_principal.push_back(home.caption());
}

}  // namespace

// Appends one caption per call, so textos ends up with a list that covers the button of each page.
// Call it once for a page, since a second call adds another button and another caption.
void Summary::AddWayOn(Box page) const {
  const auto button =
      PrimaryAction(page, "BotonContinuarResumen", {}, "home").OnClick(logica, &Logica::BotonMenuPrincipal);
  textos.guitext_boton_menu_principal.push_back(button.caption());
}

void BuildSummary(World& world) {
  AddShowroom(world, {.car_at = {0.735f, 0.48f}, .distance = 14.7f});
  const TipoModoJuego mode = VariablesGlobales::modo_juego;
  // After a series' last race the top bar comes back only over the series' end and its bonus.
  const Temporada* temporada = Temporada::De(mode);
  // The conditions are tried in order, so practice and qualifying win before the series is looked
  // at. Temporada::De can give null, hence the test before the call. A series in its last race is
  // titled with the rewards, and a race before that with the classification.
  const MenuScreen screen =
      AddMenuScreen(world, {mode == TipoModoJuego::Entrenamiento        ? TextoJuego::final_entrenamiento
                            : mode == TipoModoJuego::Clasificacion      ? TextoJuego::final_clasificacion
                            : temporada && temporada->EnUltimaCarrera() ? TextoJuego::recompensas
                                                                        : TextoJuego::clasificacion_carrera});
  ShadeLeft(screen);
  world.AddObject("EfectoSonoroProgresionNumeros").Add<AudioSource>(CountUpSound()).loop = true;

  Object& logic = world.AddObject("LogicaEscena");
  // Braces evaluate from left to right, so the logic component is added before the text component.
  // Summary keeps references to both, and the Add functions below write through them.
  const Summary summary{screen, logic.Add<Logica>(), logic.Add<TextoEscenaResumenCarrera>()};
  AddRaceResult(summary);
  AddPracticeTable(summary);
  AddQualifyingTable(summary);
  AddPenaltyTable(summary);
  AddPitStopChart(summary);
  AddSeasonEnd(summary);

  Logica& logica = summary.logica;
  logica.barra_superior_menus = screen.top_bar;
  logica.script_hud_dinero = screen.money;
  logica.script_escena_resumen_carrera = summary.textos;
  logica.script_efecto_numeros_progresivos = logic.Add<EfectoNumerosProgresivos>();
  // Copies handles that AddRaceResult has stored by now. Moved above that call, this would hand
  // over handles that are not set yet.
  logica.script_efecto_numeros_progresivos->array_guitext = {logica.guitext_valor_dinero_conseguido,
                                                             logica.guitext_valor_dinero_total};
}

}  // namespace pelvanto
