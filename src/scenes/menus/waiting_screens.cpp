/*
 * Builds two waiting screens that share a backdrop and a spinner: the preload before a session,
 * with the circuit's outline, name and flag, and the plain screen in between with a large logo.
 * AddWaiting lays down the full-screen layers first, so it has to run before the rest of the
 * canvas is filled or it would cover it. It returns its label blank, and each builder decides how
 * that gets its text.
 */
#include "ads/escena_intermedia_intersticial.hpp"
#include "art/brand.hpp"
#include "localisation/binders/textos_antes_de_carrera.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/navigation/logica_escena_precarga.hpp"
#include "presentation/interface/efectos_interfaz.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/liberador_recursos.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

/// The backdrop, and a spinner at the bottom right. Returns the label beside the spinner.
Widget<Label> AddWaiting(Box canvas) {
  // Lets the picture stretch to the canvas, so no bare strips are left when the screen has other
  // proportions.
  Picture(canvas, BackdropTexture()).Set(&Image::preserve_aspect, false);
  Paint(canvas, kBackdrop.WithAlpha(0.45f));
  const Box corner =
      Row(canvas, kGap + kTightGap).At(kBottomRight, {kActionWidth, kActionHeight}, {kMargin, kFooterMargin});
  const auto label = Text(corner, kHeading).AlignedRight();
  auto& pulse = label.Add<iluminacion_periodica_ui>();
  pulse.texto = label;
  pulse.alpha_min = 0.5f;

  // The ring is filled to 0.72 of its circle. The gap is what makes the turning visible, since a
  // closed ring would look still.
  auto& spin = Paint(corner, kAccentInk)
                   .Outlined(6)
                   .Set(&Image::fill, Image::Fill::kRadial)
                   .Set(&Image::fill_amount, 0.72f)
                   .Size(56, 56)
                   .Add<EfectosImagenUI>();
  spin.giro_derecha = true;
  spin.velocidad_giro = 320;
  return label;
}

}  // namespace

void BuildPreload(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  // The right side of an assignment is evaluated first, so LiberadorRecursos is added to the
  // object before the script that refers to it.
  logic.Add<LogicaEscenaPrecarga>().script_liberar_recursos = logic.Add<LiberadorRecursos>();
  const Box canvas = AddCanvas(world);
  logic.Add<TextoEscenaPrecarga>().guitext_cargando = AddWaiting(canvas);

  // One index picks both the card and the name, so outline, flag and text belong to the same
  // circuit. The lookup of the name throws if the index is out of range.
  const int circuit = VariablesGlobales::ObtenerIndiceCircuito();
  const auto card = CardOf(circuit);
  const Box map = Picture(canvas, card->large_outline).At(kMiddle, {840, 560}, {380, 136});
  const Box names = Column(canvas, kTightGap).Set(&Stack::justify, 0.5f).At(kMiddle, {760, 560}, {-440, 136});
  auto& spread = logic.Add<AjustePanelesLaterales>();
  spread.panel_referencia = map;
  // Map and names are both adjusted with the map as reference, so the two have to be created
  // before this point.
  spread.array_paneles_ajuste = {map, names};
  Flag(names, card->flag, 144).Left(144);
  Text(names, kDisplay.Sized(128), VariablesGlobales::array_nombres_texto_circuitos.at(circuit));
  const Box rule = Paint(names, kAccent).Slanted().Height(10).Left(320);
  auto& growth = rule.Add<EfectoFondoMensaje>();
  // The effect sits on the rule and is also given it as its target.
  growth.fondo = rule;
  growth.smooth = 900;
  Text(names, kTitle.Sized(40).Tinted(kSoftInk),
       TextoJuego::GetTituloTipoCarrera(VariablesGlobales::modo_juego) + "  ·  " + LengthOf(*card))
      .Height(80);
  Picture(canvas, LogoTexture()).At(kTopLeft, {367, 56}, {kMargin, kGap + kTightGap});
}

void BuildInBetween(World& world) {
  AddMenuMusic(world);
  world.AddObject("LogicaEscena").Add<EscenaIntermediaIntersticial>();
  const Box canvas = AddCanvas(world);
  // There is no text component in this scene, so the label is written directly. The preload hands
  // its label to TextoEscenaPrecarga instead.
  AddWaiting(canvas)->SetText(TextoJuego::cargando);
  Picture(canvas, LogoTexture()).At(kMiddle, {880, 134}, {0, 96});
}

}  // namespace pelvanto
