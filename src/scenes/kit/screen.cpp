/*
 * Assembles the frame of a menu: a canvas holding a page, with its body and footer, and a top bar
 * beside that page. AddMenuScreen gathers the pieces in a MenuScreen for the scene to fill, while
 * the free functions put the same bar, footer and primary action on other full-screen boxes. Body,
 * footer and action are placed separately and keep clear of each other only through the shared
 * theme lengths.
 */
#include "scenes/kit/screen.hpp"

#include "art/menus/menu_sounds.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "menus/shell/logica_barra_superior_menus.hpp"

namespace pelvanto::kit {
namespace {

void AddTopBar(MenuScreen& screen, const ScreenOptions& options) {
  screen.top_bar = screen.canvas.Child("BarraSuperior");
  const Box row = screen.top_row = TopBarRow(screen.top_bar);
  screen.back = IconButton(row, "BotonAtras", "arrow_back").OnKey(Key::kEscape);
  screen.title = Text(row, kTitle, options.title);
  screen.credits = AddPurse(row);
  // Created even when hidden, so `screen.home` always refers to a button.
  screen.home = IconButton(row, "BotonMenuPrincipal", "home").Hidden(!options.standard_navigation);

  screen.money = screen.top_bar.Add<HUDDineroBarraSuperior>();
  screen.money->texto_creditos = screen.credits;
  if (!options.standard_navigation) return;
  auto& logica = screen.top_bar.Add<LogicaBarraSuperiorMenus>();
  // OnClick returns the button, so one statement both subscribes the handler and fills the field.
  logica.boton_atras = screen.back.OnClick(logica, &LogicaBarraSuperiorMenus::CodigoBotonAtras);
  screen.home.OnClick(logica, &LogicaBarraSuperiorMenus::CodigoBotonMenuPrincipal);
}

}  // namespace

AudioSource& AddClickSound(World& world) { return world.AddObject("SonidoPulsacion").Add<AudioSource>(ClickSound()); }

MenuScreen AddMenuScreen(World& world, const ScreenOptions& options) {
  MenuScreen screen;
  screen.click = AddClickSound(world);
  world.AddObject("SonidoCajero").Add<AudioSource>(TillSound());

  screen.canvas = AddCanvas(world);
  screen.page = screen.canvas.Child("Pagina");
  // On a canvas of 1920 by 1080 this leaves 1792 by 800: 64 off each side, 136 off the top and 144
  // off the bottom.
  screen.body = screen.page.Child().Inset(kMargin, kTopBarHeight + kWideGap, kMargin, kFooterRoom);
  FadeIn(screen.body);
  screen.footer = FooterRow(screen.page);
  AddTopBar(screen, options);
  return screen;
}

Widget<Button> MenuScreen::AddPrimaryAction(std::string name, std::string_view text, std::string_view icon) const {
  return PrimaryAction(page, std::move(name), text, icon);
}

void MenuScreen::RemoveFooter() const {
  footer.Hidden();
  // Insets accumulate, so a negative one moves the edge back out: 40 - 144 = -104 turns the bottom
  // margin of 144 into 40. Call it once, as a second call would move the edge another 104.
  body.Inset(0, 0, 0, kFooterMargin - kFooterRoom);
}

Widget<Label> AddPurse(Box row) {
  const Box purse = Paint(row, kRaised).Slanted().Size(280, kControlHeight);
  return Text(purse, kHeading).WithIcon("monetization_on", kGold).Centred().Inset(kGap, 0);
}

Box TopBarRow(Box page) {
  const Box bar = Paint(page, kBackdrop.WithAlpha(0.88f)).Top(kTopBarHeight);
  Paint(bar, kAccent).FadingRight(kAccent.WithAlpha(0)).Bottom(3);
  return Row(bar, kGap + kTightGap).Inset(kMargin, 0);
}

Box FooterRow(Box page) {
  // The right inset of 64 + 440 + 16 = 520 ends the row one gap short of the primary action.
  return Row(page, kTightGap).Bottom(kActionHeight, kFooterMargin).Inset(kMargin, 0, kMargin + kActionWidth + kGap, 0);
}

Widget<Button> PrimaryAction(Box page, std::string name, std::string_view text, std::string_view icon) {
  const auto button = TextButton(page, std::move(name), text, icon, Emphasis::kPrimary).OnKey(Key::kEnter);
  button.caption()->font_size = kHeading.size;
  // Replaces the control height that TextButton set, 64, with the action's 80.
  return button.At(kBottomRight, {kActionWidth, kActionHeight}, {kMargin, kFooterMargin});
}

}  // namespace pelvanto::kit
