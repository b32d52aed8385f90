/*
 * Builds the duel menu as one screen with three faces: choosing, creating and joining. Each face
 * is a page under the screen's page, and the menu component gets a handle to each one together
 * with the widgets it reads or changes. Clicks, dropdown changes and a submitted code all end in
 * methods of that component, while the text component receives the titles and captions. The state
 * and error lines, the ping and the footer lie outside the faces and are shared by them.
 */
#include "localisation/binders/textos_online.hpp"
#include "localisation/texto_juego.hpp"
#include "multiplayer/lobby/dropdown_colores_carroceria.hpp"
#include "multiplayer/lobby/menu_multijugador.hpp"
#include "multiplayer/lobby/ping_menu_ui.hpp"
#include "multiplayer/session/relay_manager.hpp"
#include "platform/services/links.hpp"
#include "scenes/menus/showroom.hpp"
#include "scenes/online/online_scenes.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Menu = MenuMultijugador;
using Textos = TextoEscenaMultijugador;

const Vec2 kPanelSize{1000, 600};

/// One of the screen's three faces: a page for its primary action, and the column of its panel.
std::pair<Box, Box> AddFace(const MenuScreen& screen, std::string name) {
  // The panel is a child of the page, and so are the primary actions that AddCreate and AddJoin
  // put there, so switching a page on or off takes its whole face along.
  const Box page = screen.page.Child(std::move(name));
  const Box panel = Panel(page).At(kLeftSide, kPanelSize, {kMargin, 56});
  return {page, Column(panel.Padded(kPadding + kTightGap))};
}

void AddChoice(const MenuScreen& screen, Menu& menu, Textos& textos) {
  const auto [page, column] = AddFace(screen, "PanelSeleccion");
  menu.panel_botones_seleccion = page;
  textos.info_multijugador = Paragraph(column, {}, kBody.Sized(32));
  const Box tiles = Row(column).Height(272);
  // Makes one tile and returns its empty label, which the caller stores in the text component. The
  // method pointer lets both tiles share this code and still open different panels.
  const auto add_tile = [&](std::string name, std::string_view icon, void (Menu::*open)()) {
    const Box inside =
        Column(TileButton(tiles, std::move(name), kControl).OnClick(menu, open).Padded()).Set(&Stack::justify, 0.5f);
    Icon(inside, icon, 104, kAccentInk);
    return Text(inside, kHeading).Centred();
  };
  textos.guitext_boton_crear_carrera = add_tile("BotonPanelCrear", "flag", &Menu::BotonAbrirPanelCrearPartida);
  textos.guitext_boton_unirse_carrera = add_tile("BotonPanelUnirse", "group_add", &Menu::BotonAbrirPanelUnirsePartida);
}

void AddCreate(const MenuScreen& screen, Menu& menu, Textos& textos) {
  const auto [page, column] = AddFace(screen, "PanelCrear");
  menu.panel_crear_duelo = page;
  // A structured binding such as column can't be captured by name in C++17, so the capture copies
  // it into an ordinary variable.
  const auto add_setting = [&, list = column](std::string name, std::string_view title, std::string_view icon,
                                              void (Menu::*apply)()) {
    const Box line = Row(list).Height(kControlHeight);
    Text(line, kHeading.Sized(28), title).WithIcon(icon, kMutedInk);
    const auto drop = DropdownBox(line, std::move(name)).Width(520);
    // The event carries the chosen index, but the handlers take no argument, so the lambda drops
    // it and a handler has to find the choice by itself. The local apply is captured by value
    // because it is gone when this function returns; menu can be a reference because it is also
    // the subscriber.
    drop->on_change.Subscribe(&menu, [&menu, apply](int) { (menu.*apply)(); });
    return drop;
  };
  menu.drop_circuitos = add_setting("DropCircuitos", TextoJuego::circuito, "place", &Menu::ActualizarCircuito);
  menu.drop_coches = add_setting("DropCoches", TextoJuego::titulo_coches, "directions_car", &Menu::ActualizarCoches);
  menu.drop_color_coches =
      add_setting("DropColor", TextoJuego::boton_personalizacion, "palette", &Menu::ActualizarColorCoches);
  menu.drop_conduccion =
      add_setting("DropConduccion", TextoJuego::titulo_conduccion, "tune", &Menu::ActualizarConduccion);
  // This goes on the dropdown's own object, so it has to come after the assignment above has
  // filled the handle.
  menu.drop_color_coches->object().Add<DropdownColoresCarroceria>().mostrarTexto = true;

  const auto create = TextButton(column, "BotonCrear", {}, "add").OnClick(menu, &Menu::OnClickCrear);
  menu.boton_crear_duelo = create;
  textos.guitext_boton_crear = create.caption();
  // Starts without wording, which MayBeEmpty allows, on a strip of its own beneath the create
  // button.
  menu.codigoTexto = Text(Paint(column, kWell).Rounded(), {.size = 60}).Centred().MayBeEmpty();

  const auto start = PrimaryAction(page, "BotonIniciarDuelo").OnClick(menu, &Menu::OnClickIniciarDuelo);
  menu.boton_iniciar_duelo = start;
  textos.guitex_boton_iniciar_carrera = start.caption();
}

void AddJoin(const MenuScreen& screen, Menu& menu, Textos& textos) {
  const auto [page, column] = AddFace(screen, "PanelUnirse");
  menu.panel_unirse_duelo = page;
  Spacer(column);
  Icon(column, "vpn_key", 104, kAccentInk);
  textos.guitext_titulo_introduce_codigo = Text(column, kTitle).Centred();
  // The field accepts at most 16 characters, so a longer code would need a higher limit here.
  const auto code = TextField(column, "CampoCodigo").Size(280, 96).Set(&InputField::character_limit, 16);
  code->label->font_size = 56;
  code->label->Get<Rect>()->size_delta.y = 80;
  // Submitting the field and pressing the join button call the same method. The submitted text is
  // ignored here, as the menu holds the field itself in codigoInput.
  code->on_submit.Subscribe(&menu, [&menu](const std::string&) { menu.OnClickUnirse(); });
  menu.codigoInput = code;
  Spacer(column);

  const auto join = PrimaryAction(page, "BotonUnirse", {}, "group_add").OnClick(menu, &Menu::OnClickUnirse);
  menu.boton_unirse_duelo = join;
  textos.guitext_boton_unirse = join.caption();
}

}  // namespace

void BuildDuelMenu(World& world) {
  world.AddObject("RelayManager").Add<RelayManager>();
  Object& logic = world.AddObject("MenuMultijugador");
  // The network object goes on before the component that shares its object, the same order that
  // AddDuelReferee keeps.
  logic.Add<NetworkObject>();
  auto& menu = logic.Add<Menu>();
  auto& textos = logic.Add<Textos>();
  AddShowroom(world, {.car_at = {0.775f, 0.46f}, .distance = 17.5f});

  const MenuScreen screen = AddMenuScreen(world, {.standard_navigation = false});
  screen.back.OnClick(menu, &Menu::BotonAtras);
  menu.sonido_boton = screen.click;
  textos.titulo = screen.title;
  AddChoice(screen, menu, textos);
  AddCreate(screen, menu, textos);
  AddJoin(screen, menu, textos);

  // These lines hang on the screen's page and not on a face, so a message stays visible while the
  // faces change. They are as wide as the panel and clear of it: 600 units around 56 reach down to
  // -244, and 96 units around -312 begin at -264, which leaves 20 between them.
  const Box lines = Column(screen.page, 0).At(kLeftSide, {kPanelSize.x, 96}, {kMargin, -312});
  menu.textoEstado = Text(lines, kStrong).Set(&Label::shadow, true).MayBeEmpty();
  menu.textoError = Text(lines, kStrong.Tinted(kAccentInk)).Set(&Label::shadow, true).MayBeEmpty();
  IconButton(screen.footer, "BotonDiscord", "forum")
      .Hidden(!HasLink(Link::kDiscord))
      .OnClick(menu, &Menu::BotonDiscord);
  logic.Add<PingMenuUI>().pingText =
      Text(screen.footer, kBody.Sized(26).Tinted(kMutedInk)).WithIcon("network_check").Width(520);
}

}  // namespace pelvanto
