// The parts of the HUD that come and go.

#include "art/svg.hpp"
#include "localisation/texto_juego.hpp"
#include "localisation/textos_carrera.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/hud/indicador_pitlane.hpp"
#include "race/radio/visualizador_barras_radio.hpp"
#include "race/referee/gestionador_modos_juego.hpp"
#include "scenes/race/race_interface.hpp"

namespace pelvanto {
namespace {

using namespace kit;

/// A dark band across the road ahead that fades out at both ends, and the text on it.
std::pair<Box, Widget<Label>> AddBanner(Box parent) {
  const Box banner = parent.Child().Size(1200, 176);
  // Equal anchors pin the banner to a share of its parent's height instead of stretching it. In a
  // parent 1080 high, 0.655 comes to about 707.
  banner.rect().anchor_min.y = banner.rect().anchor_max.y = 0.655f;
  // Draws a strip in three pieces: a quarter that fades in, a solid half and a quarter that fades
  // out. On a banner 1200 wide these are 300, 600 and 300. The ends fade to the same colour at
  // zero alpha, so the hue does not change on the way.
  const auto band = [](Box strip, Color color) {
    Paint(strip, color.WithAlpha(0)).FadingRight(color).Span({0, 0}, {0.25f, 1});
    Paint(strip, color).Span({0.25f, 0}, {0.75f, 1});
    Paint(strip, color).FadingRight(color.WithAlpha(0)).Span({0.75f, 0}, {1, 1});
  };
  band(banner, kPanel);
  band(banner.Child().Bottom(4), kAccent);
  // The label is added after both bands and so is drawn over them.
  return {banner, Text(banner, kTitle.Sized(56)).Centred().Span().Inset(120, kTightGap)};
}

/// A notice from race control, and the row for its words.
std::pair<Box, Box> AddRaceControlNotice(Box column, float height) {
  // Starts hidden. The caller stores the plate, to show and hide the notice as a whole, and puts
  // its labels in the line.
  const Box plate = Plate(column).Height(height).Hidden();
  const Box line = Row(plate, kTightGap).Inset(kGap, 0);
  Icon(line, "flag", 28, kWarning);
  return {plate, line};
}

/// Keeps the plate that it is on just large enough for a label.
class Hug : public Component {
 public:
  Handle<Label> label;

 private:
  // Runs every frame because the text can change at any time. Adds three gaps to the width and one
  // to the height, so a centred plate shows one and a half gaps at each side of the words and half
  // a gap above and below. `label` must be set before the first frame ends.
  void OnLateFrame() override { Get<Rect>()->size_delta = label->text_size() + Vec2(3 * kGap, kGap); }
};

}  // namespace

void RaceInterface::AddMessages() const {
  const auto [banner, text] = AddBanner(hud);
  gui.mensaje_central = banner;
  gui.texto_mensaje_central = text;

  const auto [limits, limits_line] = AddRaceControlNotice(right_column, 48);
  gui.panel_penalizacion_carrera = limits;
  texts.texto_limite_de_pista = Text(limits_line, kBody.Sized(22));
  gui.mensaje_limites_pista = Text(limits_line, kStrong.Sized(23)).Width(92).AlignedRight();

  const auto [invalid, invalid_line] = AddRaceControlNotice(right_column, 72);
  gui.panel_penalizacion_clasificacion = invalid;
  texts.texto_vuelta_no_valida = Text(invalid_line, kStrong.Sized(23).Tinted(kWarning)).Span().Flex().Wrapped();

  // Starts right of the standings: 24 for the edge and 304 for the column, then a gap. Its top is
  // at 24 + 120 = 144.
  const Box stop = Plate(hud).At(kTopLeft, {336, 72}, {kEdge + kColumnWidth + kTightGap, kEdge + 120});
  gui.panel_mensaje_pitstop_ia = stop;
  const Box line = Row(stop, 12).Inset(12, 0);
  gui.imagen_icono_piloto = Picture(line).Size(52, 52);
  const Box words = Column(line, 0).Set(&Stack::justify, 0.5f);
  gui.texto_nombre_piloto = Text(words, kHeading.Sized(25));
  gui.texto_numero_paradas = Text(words, kCaption.Sized(21).Tinted(kSoftInk));
  gui.imagen_icono_neumatico = Picture(line).Size(44, 44);
}

void RaceInterface::AddVoices() const {
  constexpr int kBars = 16;
  const Box radio = Plate(right_column).Height(56);
  gui.hud_radio = radio;
  Text(radio, kHeading.Sized(26), "Radio").WithIcon("headset_mic", kAccentInk).Left(124, kGap);
  auto& visualiser = radio.Add<VisualizadorBarrasRadio>();
  visualiser.alturaMinima = 4;
  visualiser.alturaMaxima = 40;
  visualiser.sensibilidad = 2.5f;
  const Box bars = Row(radio, 4).Right(144, kGap);
  // The bars start at 4, the same as `alturaMinima`. Fifteen spaces of 4 take 60 of the row's 144,
  // which leaves 84, or 5.25 for each of 16 bars.
  for (int bar = 0; bar < kBars; ++bar) visualiser.barras.push_back(Paint(bars, kAccentInk).Height(4));

  // Between the two groups of touch controls.
  const Box subtitles = hud.Child("Subtitulos").At(kBottom, {800, 88}, {0, kEdge - kTightGap});
  // Gets no size here, since Hug sets it from the label. It is added before the label so that it
  // lies behind the words.
  auto& hug = Plate(subtitles).At(kMiddle, {}).Add<Hug>();
  gui.hud_texto_voces = subtitles;
  // One label serves both: `gui` writes the words, and Hug measures them. The outer box of 800
  // sets the width at which they wrap.
  gui.texto_voces = hug.label = Text(subtitles, kBody.Tinted(kInk)).Centred().Wrapped().Span();
}

void RaceInterface::AddPitMarker() const {
  const Box marker = hud.Child("IndicadorPitlane").At(kMiddle, {76, 40});
  marker.object().SetSiblingIndex(0);  // Beneath the instruments, which it crosses when the box lies up to the right.
  PitMark(marker);
  // The icon is 56 high and reaches 33 below the sign, so the upper 23 overlap it.
  Icon(marker, "arrow_drop_down", 56, kAccent).At(kBottom, {56, 56}, {0, -33});
  // The component sits on the canvas and not on the marker, which it holds by handle.
  auto& indicator = canvas.Add<IndicadorPitlane>();
  indicator.guitexture_fondo_contenedor = marker;
  indicator.velo = marker.Add<CanvasGroup>();
  indicator.rect_canvas = canvas;
}

void RaceInterface::AddDuelPanels() const {
  const Box duel = hud.Child("HUDMultijugador");
  modes.HUD_multijugador = duel;
  // Its top at 24 + 88 = 112 is also where the list of the standings begins (24 + 84 + 4), so the
  // two would overlap if shown together.
  const Box place = Plate(duel).At(kTopLeft, {kColumnWidth, 88}, {kEdge, kEdge + 88});
  gui.texto_posicion_multijugador = Text(place, kFigure, "P -/2").Inset(kGap, 0);
  gui.huds_desactivar_final_carrera_multijugador.push_back(place);

  const auto [banner, text] = AddBanner(duel);
  gui.mensaje_inicio_multijugador = banner.Hidden();
  gui.texto_mensaje_inicio_multijugador = text;

  // A child of the canvas and not of `hud`, so the result can still be seen when the HUD is
  // hidden.
  const Box result = Panel(canvas, "ResultadoMultijugador").At(kMiddle, {840, 520});
  gui.mensaje_central_multijugador = result;
  // The winner's picture is at index 0, the loser's at index 1.
  gui.sprites_posicion_multijugador = {HudPicture("first", {256, 256}), HudPicture("second", {256, 256})};
  Paint(result, kAccent).Top(4);
  const Box column = Column(result.Padded(), kTightGap);
  gui.titulo_mensaje_central_multijugador = Text(column, kTitle).Centred();
  gui.nombres_jugadores = Text(column, kBody).Centred();
  const Box outcome = Row(column, kWideGap).Inset(kMargin, 0);
  gui.icono_posicion_multijugador = Picture(outcome).Size(176, 176);
  const Box figures = Column(outcome, kTightGap).Set(&Stack::justify, 0.5f);
  gui.nombre_jugador_local = Text(figures, kHeading);
  gui.tiempos_mensaje_central_multijugador = Paragraph(figures).Height(84);
  gui.info_desconexion_mensaje_central_multijugador = Text(column, kStrong.Tinted(kWarning)).Centred().MayBeEmpty();
  // Starts hidden, so a player cannot leave by it until it is shown.
  gui.boton_salida_cliente =
      TextButton(column, "BotonSalidaCliente", TextoJuego::boton_continuar, "exit_to_app", Emphasis::kPrimary)
          .Width(kActionWidth)
          .OnKey(Key::kEnter)
          .OnClick(gui, &GUICarrera::BotonSalidaCliente)
          .Hidden();
}

}  // namespace pelvanto
