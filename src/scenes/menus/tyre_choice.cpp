/*
 * Builds the dialog for choosing tyres, with a tile for each compound that shows its icon, its
 * name and two meters. The compound's number ties everything together: it picks the rating and the
 * icon, is passed to the click handler and indexes the arrays of MenuEstrategia and
 * TextoMenuEstrategia. The two buttons that leave the dialog are returned without handlers for the
 * caller to connect.
 */
#include "scenes/menus/tyre_choice.hpp"

#include <fmt/core.h>

#include "art/hud/tyre_icons.hpp"
#include "localisation/binders/textos_antes_de_carrera.hpp"
#include "localisation/texto_juego.hpp"

namespace pelvanto {
namespace {

using namespace kit;

/// Out of five, on the track that the compound is made for.
struct Rating {
  int grip, degradation;
};
// The position is the compound's number, and the length sets how many tiles are made. A sixth
// entry would also need room in the arrays of textos.
constexpr Rating kRatings[] = {{5, 5}, {4, 3}, {3, 2}, {2, 3}, {2, 3}};

// A rating of 3 paints pips 0 to 2 bright and the other two faint. The meter's caption is returned
// blank, for the caller to store.
Widget<Label> AddMeter(Box column, int rating) {
  const auto name = Text(column, kCaption.Sized(21).Tinted(kSoftInk));
  const Box pips = Row(column, 4).Height(12);
  for (int pip = 0; pip < 5; ++pip) Paint(pips, pip < rating ? kInk : kHairline).Slanted();
  return name;
}

}  // namespace

TyreChoice AddTyreChoice(Box canvas, const std::string& name) {
  const Dialog dialog = AddDialog(canvas, name, {1560, 720});
  auto& menu = dialog.root.Add<MenuEstrategia>();
  auto& textos = dialog.root.Add<TextoMenuEstrategia>();
  textos.guitext_titulo_panel = dialog.title;
  menu.color_seleccion = kAccent.Scaled(0.8f);
  menu.color_normal = kControl;

  const Box tiles = Row(dialog.body, kGap - 4);
  for (int tyre = 0; tyre < int(std::size(kRatings)); ++tyre) {
    const auto tile = TileButton(tiles, fmt::format("BotonNeumatico{}", tyre))
                          .OnClick(menu, &MenuEstrategia::BotonSeleccionNeumaticos, tyre);
    // Appended in step with the loop, so the button's index equals the number passed to
    // BotonSeleccionNeumaticos.
    menu.array_botones_neumaticos.push_back(tile);
    const Box column = Column(tile.Padded(kGap + kTightGap, kGap + kTightGap), 6);
    Picture(column, TyreIcon(tyre));
    // Compounds numbered below lluvia_intermedios get the sun, and those from it upwards the drop,
    // so the order of the enumeration matters here.
    Icon(tile, tyre < int(TipoNeumatico::lluvia_intermedios) ? "wb_sunny" : "water_drop", 30, kSoftInk)
        .At(kTopRight, Vec2(30), Vec2(kGap - 4));
    textos.array_guitext_nombre_neumaticos[tyre] = Text(column, kHeading).Centred().Height(kControlHeight);
    textos.array_guitext_agarre[tyre] = AddMeter(column, kRatings[tyre].grip);
    Spacer(column, 4);
    textos.array_guitext_desgaste[tyre] = AddMeter(column, kRatings[tyre].degradation);
  }
  // Runs up to and including nascar and not just over the tiles, so the textures can be looked up
  // by compound even for one that has no tile.
  for (int tyre = 0; tyre <= int(TipoNeumatico::nascar); ++tyre)
    menu.array_texturas_neumaticos.push_back(TyreIcon(tyre));
  return {
      dialog.root, menu, {dialog.close, ConfirmButton(dialog, "BotonAceptarNeumaticos", TextoJuego::boton_aceptar)}};
}

}  // namespace pelvanto
