#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "scenes/kit/widgets.hpp"

namespace pelvanto {
class HUDDineroBarraSuperior;
}

namespace pelvanto::kit {

/// The object "SonidoPulsacion", whose clip is the click of every button.
AudioSource& AddClickSound(World& world);

struct ScreenOptions {
  std::string_view title;
  /// Back and home follow LogicaBarraSuperiorMenus. Otherwise the scene wires `back` itself, and there is no home.
  bool standard_navigation = true;
};

/// The frame that every menu shares: the top bar, the room for the contents, and a footer that ends in the primary
/// action. What stands behind it is the scene's choice: see AddShowroom.
struct MenuScreen {
  Box canvas;  ///< The parent for dialogs.
  Box page;    ///< Holds the body and the footer.
  Box top_bar;
  Box top_row;  ///< Within the top bar.
  Widget<Label> title;
  Widget<Button> back;  ///< "BotonAtras", on Esc.
  Widget<Button> home;  ///< "BotonMenuPrincipal".
  Widget<Label> credits;
  Box body;
  Box footer;  ///< A row for the lesser actions, from the left; give its buttons widths.
  Handle<AudioSource> click;
  Handle<HUDDineroBarraSuperior> money;

  /// The screen's one primary action: at the bottom right, and on Enter.
  Widget<Button> AddPrimaryAction(std::string name, std::string_view text = {},
                                  std::string_view icon = "play_arrow") const;
  /// For a screen with no actions: the body takes the footer's room.
  void RemoveFooter() const;
};

/// Also adds the click and the till ("SonidoCajero").
MenuScreen AddMenuScreen(World& world, const ScreenOptions& options = {});

/// The label for the balance, in a top bar's row.
Widget<Label> AddPurse(Box row);
/// An empty top bar, or footer, on any `page` that fills the screen. Each returns the row to fill.
Box TopBarRow(Box page);
Box FooterRow(Box page);
/// The primary action in its usual place, on any `page` that fills the screen.
Widget<Button> PrimaryAction(Box page, std::string name, std::string_view text = {},
                             std::string_view icon = "play_arrow");

}  // namespace pelvanto::kit
