/*
 * Builds the garage, where the player looks at cars, buys them and sets them up. BuildGarage makes
 * one logic object, hangs the scene logic, the texts and the car card on it, and lets each helper
 * build a part of the screen. The helpers create widgets and store them in those components, while
 * clicks and keys go back to methods of the scene logic. Arrays filled per model share one index,
 * from 0 to kNumeroModelos - 1, so a slot has to mean the same car in all of them.
 */
#include "scenes/garage/garage.hpp"

#include "art/cars/car_art.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/garage/barras_estado_coche.hpp"
#include "menus/garage/ficha_coche.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/garage/setup_panels.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaSeleccionCoche;

void AddExhibits(World& world, Logica& logica) {
  AddStudio(world);
  Object& turntable = world.AddObject("Coches");
  auto& orbit = world.AddObject("Orbita").Add<CamaraOrbitalCoche>();
  for (int model = 0; model < kNumeroModelos; ++model) {
    // The index ties a car on show to its body and halo materials; a different order in one array
    // would pair a car with the paint of another.
    logica.array_modelos_coches[model] = AddExhibit(turntable, model, orbit.object());
    logica.array_materiales_carrocerias[model] = PlayerBodyMaterial(model);
    logica.array_materiales_halos[model] = PlayerHaloMaterial(model);
  }
  orbit.distance = 10.8f;
  orbit.heightOffset = 0.25f;
  AddOrbitingCamera(orbit, turntable, 128, 12);
}

void AddPerformanceBars(const Garage& garage) {
  const Box panel = kit::Panel(garage.screen.canvas, "Prestaciones")
                        .At(kBottomLeft, {kSideWidth, Garage::kBarsHeight}, {kMargin, kFooterRoom + kWideGap});
  auto& bars = panel.Add<BarrasEstadoCoche>();
  garage.logica.script_barras_estado_coche_principal = bars;

  // Pointers, so that the loop can fill fields with separate names. Entry n belongs to bar n, with
  // top speed at 0, and both this and kIcons need an entry for each of the kNumeroBarras bars.
  const std::array names{&garage.textos.guitext_vel_maxima, &garage.textos.guitext_aceleracion,
                         &garage.textos.guitext_agarre_curva, &garage.textos.guitext_frenos};
  constexpr const char* kIcons[] = {"speed", "timer", "turn_slight_right", "album"};
  const Box column = Column(panel.Padded(kPadding, kGap + kTightGap), kGap);
  for (int bar = 0; bar < BarrasEstadoCoche::kNumeroBarras; ++bar) {
    const Box figure = column.Child();
    const Box line = Row(figure).Top(48);
    *names[bar] = Text(line, kBody.Sized(28)).WithIcon(kIcons[bar], kMutedInk);
    bars.array_texto_hud_numerico_barras_estado[bar] = Text(line, kFigure.Sized(36)).AlignedRight().Width(200);
    const Box track = Paint(figure, kHairline).Bottom(10, 6);
    // Added before the accent bar and so drawn under it: both start at the left, and this one
    // shows just where it is longer. Filled to 75 percent against 60, it shows from 60 to 75.
    bars.array_barras_mejoras[bar] = Paint(track, kGood).Left(0);
    bars.array_barras_prestaciones[bar] = Paint(track, kAccent).Left(0);
    // Top speed alone also hands over its track, the background that both of its bars lie on.
    if (bar == 0) bars.fondo_barra_velocidad_maxima_coche = track;
  }
}

void AddNameplate(const Garage& garage, FichaCoche& card) {
  const Box plate = Column(garage.screen.body, 0).At(kTopLeft, {kSideWidth, 340}, {0, kGap});
  const Box number = Row(plate, kGap).Height(kControlHeight);
  // Created without text, as are the name and the motto below; the total after the slash is fixed
  // here.
  garage.logica.indicador_indice_coche =
      Text(Paint(number, kAccent).Slanted().Size(104, kControlHeight), kFigure.Sized(44)).Centred();
  Text(number, kHeading.Tinted(kMutedInk), "/ " + std::to_string(kNumeroModelos));
  card.texto_nombre = Text(plate, kDisplay.Sized(132));
  card.texto_lema = Paragraph(plate, {}, kBody.Sized(34));
}

/// The twelve models in a line above the car, between the arrows.
void AddCollection(const Garage& garage, FichaCoche& card) {
  Logica& logica = garage.logica;
  const Box line = Row(garage.screen.body, 0).At(kTopRight, {1024, kControlHeight}, {0, kGap});
  // The arrow keys act through these two buttons, so keyboard and mouse run the same handlers.
  IconButton(line, "BotonFlechaIzquierda", "chevron_left")
      .OnKey(Key::kLeft)
      .OnClick(logica, &Logica::BotonFlechaIzquierda);
  Spacer(line, kGap);
  for (int model = 0; model < kNumeroModelos; ++model) {
    // The handler gets the model counted from 0, while the label counts from 1: the tile named
    // BotonCoche0 reads 1 and calls BotonCoche with 0.
    const auto tile = TileButton(line, "BotonCoche" + std::to_string(model))
                          .Rounded(0)
                          .Slanted()
                          .Height(48)
                          .OnClick(logica, &Logica::BotonCoche, model);
    card.array_casillas[model] = tile;
    // Lock and number are both made for every tile, and the card keeps them under the model's
    // index.
    card.array_candados[model] = Icon(tile, "lock", 24, kSoftInk.WithAlpha(0.7f));
    card.array_numeros[model] = Text(tile, kHeading.Sized(26), std::to_string(model + 1)).Centred();
  }
  Spacer(line, kGap);
  IconButton(line, "BotonFlechaDerecha", "chevron_right")
      .OnKey(Key::kRight)
      .OnClick(logica, &Logica::BotonFlechaDerecha);
  card.color_casilla_mostrada = kAccent;
  card.color_casilla = kControl;
}

void AddSale(const Garage& garage, FichaCoche& card) {
  Logica& logica = garage.logica;
  // Buying a car and using one have a container each, so either can be shown or hidden by
  // switching a single object.
  const Box sale = garage.screen.page.Child("HUDComprar");
  logica.HUD_comprar = sale;
  const Box tag = kit::Panel(sale).At(kBottomRight, {kActionWidth, 152}, {kMargin, kFooterRoom}).Padded(kPadding, kGap);
  const Reading price = ReadingTile(tag, TextoJuego::titulo_precio);
  // Pins the tile to the top at its own height, which leaves the lower edge of the tag free for
  // the savings bar.
  price.root.Top(price.root->size_delta.y);
  logica.texto_coste_creditos = price.value.WithIcon("monetization_on", kGold);
  card.barra_ahorro = ProgressBar(tag.Child().Bottom(8, 4), kGold);
  const auto buy = PrimaryAction(sale, "BotonComprar", TextoJuego::boton_comprar, "shopping_cart")
                       .OnClick(logica, &Logica::BotonComprarConCreditos);
  card.boton_comprar = buy;
  AddShine(buy);

  const Box owned = garage.screen.page.Child("HUDJugar");
  logica.HUD_jugar = owned;
  // The caption starts empty and is kept with the texts, unlike that of the buy button, which is
  // given its text here.
  garage.textos.guitext_boton_guardar_configuracion = PrimaryAction(owned, "BotonGuardarConfiguracion", {}, "check")
                                                          .OnClick(logica, &Logica::BotonGuardarConfiguracion)
                                                          .caption();
}

void AddWorkshopButtons(const Garage& garage) {
  Logica& logica = garage.logica;
  const Box footer = garage.screen.footer;
  logica.boton_upgrade_car = TextButton(footer, "BotonMejoras", TextoJuego::boton_mejoras, "upgrade")
                                 .OnClick(logica, &Logica::BotonMejorasCoche);
  TextButton(footer, "BotonPersonalizar", TextoJuego::boton_personalizacion, "palette")
      .OnClick(logica, &Logica::BotonMenuEdicionCoches);

  // Takes two shares of the footer, as it holds two buttons side by side.
  const Box setups = footer.Child().Flex(2);
  // The negative offset lifts the title above the pair, so the buttons keep the full height of the
  // footer.
  garage.textos.guitext_titulo_panel_ajustes_coche = Text(setups, kCaption).Centred().Top(32, -kGap - kTightGap - 4);
  const Box pair = Row(setups, kTightGap);
  const auto standard =
      TextButton(pair, "BotonAjustesStandard", {}, "build").OnClick(logica, &Logica::BotonMenuAjustesStandard);
  const auto simulation =
      TextButton(pair, "BotonAjustesSimulacion", {}, "tune").OnClick(logica, &Logica::BotonMenuAjustesSimulacion);
  // Position is all that tells the two apart in this list, so standard has to stay first.
  logica.botones_abrir_menu_ajustes = {standard, simulation};
  garage.textos.guitext_boton_reglajes_standard = standard.caption();
  garage.textos.guitext_boton_reglajes_simulacion = simulation.caption();
}

void AddSetups(const Garage& garage) {
  Logica& logica = garage.logica;
  PanelAjustesCoche& standard = AddStandardSetup(garage.screen.canvas);
  PanelAjustesCoche& simulation = AddSimulationSetup(garage.screen.canvas);
  // The setup builders are given just the canvas, so the links between panels and logic are made
  // here, in both directions. Without this one a panel could not reach the logic.
  standard.script_logica_escena_seleccion_coche = simulation.script_logica_escena_seleccion_coche = logica;
  logica.script_panel_ajustes_coche_standard = standard;
  logica.script_panel_ajustes_coche_simulacion = simulation;
  logica.menu_ajustes_standard = standard.object();
  logica.menu_ajustes_simulacion = simulation.object();
}

}  // namespace

void BuildGarage(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Logica>();
  AddExhibits(world, logica);

  const MenuScreen screen = AddMenuScreen(world, {TextoJuego::boton_garaje});
  screen.home.OnKey(Key::kEscape);  // The garage has no back button.
  // A shade that fades out towards the right, 1000 wide, keeps the text readable and the car in
  // view. The page has children already, so index 0 moves the shade behind them.
  Paint(screen.page, kBackdrop.WithAlpha(0.9f))
      .FadingRight(kBackdrop.WithAlpha(0))
      .Left(1000)
      .object()
      .SetSiblingIndex(0);
  logica.menu_principal = screen.page;
  logica.barra_superior = screen.top_bar;
  logica.script_barra_superior = screen.money;

  // Bundles what the helpers write to. The logic and text members are references, so a const
  // Garage still lets the helpers fill in their fields.
  const Garage garage{screen, logica, logic.Add<TextoEscenaConfiguracionMonoplaza>()};
  // Has to exist before the nameplate, the collection and the sale, which fill it in.
  auto& card = logic.Add<FichaCoche>();
  logica.script_ficha_coche = card;
  AddNameplate(garage, card);
  AddCollection(garage, card);
  AddSale(garage, card);
  AddWorkshopButtons(garage);
  AddPerformanceBars(garage);
  AddUpgrades(garage);
  // Goes on the same canvas as the performance bars but after them, so an open setup panel lies on
  // top.
  AddSetups(garage);
  AddLiveryEditor(garage);
}

}  // namespace pelvanto
