// The buttons that the player presses while driving.

#include "driving/controls/controles.hpp"
#include "driving/controls/logica_boton.hpp"
#include "platform/ui/control.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "race/hud/giro_imagen_volante.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/hud/menu_ajustes_pausa.hpp"
#include "race/referee/game_logic.hpp"
#include "scenes/race/race_interface.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

// The side of a square button; AddViewButtons also works out the width of its row from it.
constexpr float kViewButtonSize = 64;
const Vec2 kPedalSize{192, 256};
const Vec2 kArrowSize{216, 216};
const Color kHeldWash = kAccent.WithAlpha(0.6f);

/// A thumb's room, which is larger than the picture in it.
Box HoldArea(Box parent, std::string name, const Vec2& corner, const Vec2& size, float from_edge) {
  // The paint is transparent, so the player sees only what is placed inside, but the whole area
  // belongs to the button. The distance from the side edge varies, while the one from the bottom
  // is the same for each hold area.
  const Box area =
      Paint(parent, kTransparent).Named(std::move(name)).At(corner, size, {from_edge, RaceInterface::kEdge});
  area.Add<LogicaBoton>();
  return area;
}

/// Tints a part of the button in the accent while a thumb holds it: over the game, a darker face would hardly show.
void ShowPress(Box part, Box area) {
  auto& shade = part.Add<PressShade>();
  // The lambda keeps a handle and tests it before reading pulsado, so a button that no longer
  // exists counts as not held.
  shade.held = [boton = Handle<LogicaBoton>(area)] { return boton && boton->pulsado; };
  shade.wash = kHeldWash;
}

// Returns the area and not the picture, because the area carries the LogicaBoton that the controls
// need. The brake's picture is drawn at 0.88 of the accelerator's, about 141 by 211 against 160 by
// 240, but both have the same room for the thumb.
Box Pedal(Box parent, std::string name, bool accelerator, const Vec2& corner, float from_edge) {
  const Box area = HoldArea(parent, std::move(name), corner, kPedalSize, from_edge);
  const Box face =
      Picture(area, HudPicture("pedal", {256, 384})).At(kBottom, Vec2(160, 240) * (accelerator ? 1 : 0.88f));
  ShowPress(face, area);
  Icon(face, accelerator ? "expand_less" : "expand_more", 96, accelerator ? kGood : kAccentInk)
      .At(kTop, {96, 96}, {0, 24});
  return area;
}

Box Arrow(Box parent, std::string name, std::string_view icon, float from_edge) {
  const Box area = HoldArea(parent, std::move(name), kBottomLeft, kArrowSize, from_edge);
  const Box face = Paint(area, kPanel.WithAlpha(0.6f)).Rounded(30).Inset(12, 12);
  ShowPress(face, area);
  // The outline is a part of its own, so it needs its own ShowPress. Both watch the same area and
  // change together.
  ShowPress(Paint(face, kWhite.WithAlpha(0.7f)).Rounded(30).Outlined(4), area);
  Icon(face, icon, 144);
  return area;
}

}  // namespace

void RaceInterface::AddViewButtons() const {
  const Box row = Row(hud, kTightGap).Named("GUIIzquierda");
  // The width allows for exactly four buttons, each with a gap, so a fifth needs a larger factor.
  // The row starts to the right of the left-hand column.
  row.At(kTopLeft, {4 * (kViewButtonSize + kTightGap), kViewButtonSize}, {kEdge + kColumnWidth + kTightGap, kEdge});
  // This row and the pad of driving controls join the same list, so both can be put away together
  // at the end of a multiplayer race.
  gui.huds_desactivar_final_carrera_multijugador.push_back(row);

  const auto decorate = [](Box button, std::string_view icon, std::string_view key) {
    Icon(button.Size(kViewButtonSize, kViewButtonSize), icon, 36);
    // Only the hint depends on google_pc; the keys themselves are bound either way. An empty key,
    // as for the car settings button, means no hint.
    if (VariablesGlobales::google_pc && !key.empty()) KeyHint(button, key).At(kBottom, {44, 28}, {0, -32});
  };
  decorate(TileButton(row, "BotonPausa").OnKey(Key::kEscape).OnClick(pause, &MenuAjustesPausa::BotonMenuPausa), "pause",
           "Esc");
  decorate(
      TileButton(row, "BotonCamara").OnKey(Key::kC).OnClick(cameras, &CambioCamara::BotonCambiarSiguienteVistaCamara),
      "videocam", "C");

  // The mirror works while it is held rather than on a click, so it is a painted box with a
  // LogicaBoton instead of a TileButton. Its key is set on that component, which the camera switch
  // then reads.
  const Box mirror = Paint(row, kPanel).Rounded().Named("BotonRetrovisor");
  auto& hold = mirror.Add<LogicaBoton>();
  hold.key = Key::kB;
  cameras.script_boton_retrovisor = hold;
  decorate(mirror, "visibility", "B");

  decorate(TileButton(row, "BotonAjustesCoche").OnClick(referee, &GameLogic::BotonMenuAjustesCoche), "build", "");
}

void RaceInterface::AddDrivingControls() const {
  const Box pad = instruments.Child("Controles");
  gui.huds_desactivar_final_carrera_multijugador.push_back(pad);

  controls.boton_acelerador = Pedal(pad, "BotonAcelerador", true, kBottomRight, kEdge);
  // Shifted by exactly one pedal's width, so the two areas touch without overlapping and a thumb
  // can slide from one to the other.
  controls.boton_frenar = Pedal(pad, "BotonFrenar", false, kBottomRight, kEdge + kPedalSize.x);
  // The second tilt layout gives each thumb a pedal.
  controls.boton_acelerador_acelerometro_1 = Pedal(pad, "BotonAceleradorAcelerometro", true, kBottomRight, kEdge);
  // This accelerator has the same place as the ordinary one, and this brake shares its corner with
  // the left arrow, so the layouts are alternatives and can't be on show together.
  controls.boton_frenar_acelerometro_1 = Pedal(pad, "BotonFrenarAcelerometro", false, kBottomLeft, kEdge);

  controls.boton_izquierda = Arrow(pad, "BotonIzquierda", "chevron_left", kEdge);
  controls.boton_derecha = Arrow(pad, "BotonDerecha", "chevron_right", kEdge + kArrowSize.x);

  const Box wheel = Picture(pad, HudPicture("racing_wheel", {512, 512})).Named("Volante").At(kMiddle, Vec2(320));
  // Placed about its middle first, then anchored to the bottom left corner, so position now gives
  // the wheel's centre measured from that corner. At would set these values again, so it has to
  // come first.
  wheel.rect().anchor_min = wheel.rect().anchor_max = kBottomLeft;
  wheel.rect().position = {kEdge + kArrowSize.x, 152};
  wheel.Add<GiroImagenVolante>().angulo_maximo = 60;
  controls.volante = wheel;
  // The two areas meet at kEdge + kArrowSize.x, which is the wheel's centre, so each half of the
  // wheel lies over its own side. They have no picture and no ShowPress.
  controls.boton_izquierda_volante = HoldArea(pad, "BotonIzquierdaVolante", kBottomLeft, {kArrowSize.x, 264}, kEdge);
  controls.boton_derecha_volante =
      HoldArea(pad, "BotonDerechaVolante", kBottomLeft, {kArrowSize.x, 264}, kEdge + kArrowSize.x);
}

}  // namespace pelvanto
