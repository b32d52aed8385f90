/*
 * Builds the garage's upgrades menu: a row of selector tiles above a detail panel, with a buy
 * button for each part. A table of parts drives one loop, and the loop's index ties a part's tile,
 * level bar, central column and buy button together in the logic's arrays and is also what the
 * click handlers receive. The logic component is created and wired to the garage first, because
 * the loop stores its widgets there.
 */
#include "localisation/texto_juego.hpp"
#include "menus/garage/logica_panel_mejoras_coche.hpp"
#include "scenes/garage/garage.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaPanelMejorasCoche;
using Textos = TextoEscenaConfiguracionMonoplaza;

constexpr float kTileHeight = 152;

struct Part {
  const char* icon;
  // Says which field of Textos receives the tile's title label; AddSelector writes it through this
  // pointer to member.
  Handle<Label> Textos::*title;
  // A reference, like the figures below, so the strings must outlive the table.
  const std::string& name;
  /// The two figures that it improves.
  const std::string &first, &second;
};

void AddSelector(Box row, int index, const Part& part, Logica& logica, Textos& textos) {
  const auto tile = TileButton(row, "PestanaMejora" + std::to_string(index))
                        .OnClick(logica, &Logica::BotonActivarMejoraPanelCentral, index);
  const Box column = Column(tile.Padded(kGap + kTightGap, kGap), kTightGap);
  textos.*part.title = Text(column, kHeading.Sized(30)).WithIcon(part.icon);
  logica.array_textos_botones_mejora[index] = Text(column, kStrong).WithIcon("monetization_on", kGold);
  // Takes the height that is left, which pushes the bar to the bottom. Of the tile's 152 units,
  // padding takes 32, two lines of text 39 each, the bar 10 and three gaps 24, so 8 remain.
  Spacer(column);
  logica.array_barras_nivel[index] = ProgressBar(column.Child().Height(10), kInk);
  // Appended, not placed by index: it matches the indexed arrays only while tiles are added in
  // order from 0 to an empty list.
  logica.array_botones_activar_panel_central.push_back(tile);
  logica.texturas_partes_mejora[index] = part.icon;
}

}  // namespace

void AddUpgrades(const Garage& garage) {
  using T = TextoJuego;
  const Part parts[kNumeroMejoras] = {
      {"speed", &Textos::guitext_mejoras_motor, T::titulo_motor, T::velocidad_maxima, T::aceleracion},
      {"settings", &Textos::guitext_mejoras_transmision, T::titulo_transmision, T::aceleracion, T::aceleracion},
      {"tire_repair", &Textos::guitext_mejoras_neumaticos, T::titulo_neumaticos, T::agarre, T::frenos},
      {"height", &Textos::guitext_mejoras_suspension, T::titulo_suspension, T::frenos, T::frenos},
      {"air", &Textos::guitext_mejoras_aerodinamica, T::titulo_aerodinamica, T::velocidad_maxima, T::agarre}};

  const View view = AddView(garage.screen.canvas, "MenuMejoras");
  auto& logica = view.root.Add<Logica>();
  garage.logica.menu_mejoras = view.root;
  garage.logica.script_logica_panel_mejora = logica;
  garage.textos.guitext_titulo_panel_mejoras_coche = view.title;
  view.back.OnClick(garage.logica, &LogicaEscenaSeleccionCoche::BotonCerrarPaneles);
  logica.script_logica_escena_seleccion_coche = garage.logica;
  logica.script_hud_barra_superior = garage.screen.money;
  // Read at this moment, so the garage's logic must already hold its status bars when AddUpgrades
  // is called.
  logica.script_barras_estado_coche_principal = garage.logica.script_barras_estado_coche_principal;
  logica.color_boton_panel_activado = kAccent;
  logica.color_boton_panel_desactivado = kPanel;
  logica.texto_creditos_disponibles = AddPurse(view.top_row);

  const Box selectors = Row(view.body).Top(kTileHeight);
  const Box detail =
      Panel(view.body).At(kTopLeft, {kSideWidth, 216}, {0, kTileHeight + kGap}).Padded(kPadding, kGap + kTightGap);
  // Starts with the first part's icon. The panel's 216 units less 24 of padding above and below
  // leave 168, so the card is square.
  logica.icono_partes_mejora = Icon(Card(detail).Left(168), parts[0].icon, 112, kAccentInk);
  const Box words = detail.Child().Inset(168 + kPadding, 0, 0, 0);
  const Box level = Row(words).Bottom(72);
  Text(level, kCaption, T::titulo_nivel);
  logica.texto_nivel_mejora_panel_central = Text(level, kFigure).AlignedRight();

  for (int index = 0; index < kNumeroMejoras; ++index) {
    const Part& part = parts[index];
    AddSelector(selectors, index, part, logica, garage.textos);
    // The columns all take the same place, so they overlap while more than one is active. Their 96
    // units and the 72 of `level` fill the height of 168 exactly.
    const Box central = Column(words, 0).Top(96);
    Text(central, kHeading.Sized(38), part.name);
    // A part that improves a single figure lists it twice, as the transmission does with
    // acceleration, and equal strings are shown once.
    Text(central, kBody.Sized(26).Tinted(kGood),
         part.first == part.second ? part.first : part.first + " · " + part.second)
        .WithIcon("trending_up");
    logica.array_paneles_centrales.push_back(central);
    // PrimaryAction gives each of these the same corner and the Enter key, so the logic needs
    // every button by index to tell them apart.
    logica.array_botones_comprar_mejora[index] =
        PrimaryAction(view.root, "BotonComprarMejora" + std::to_string(index), T::boton_comprar, "upgrade")
            .OnClick(logica, &Logica::BotonComprarMejora, index);
  }
}

}  // namespace pelvanto
