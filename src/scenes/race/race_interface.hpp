#pragma once

#include "art/hud/hud_pictures.hpp"
#include "scenes/kit/screen.hpp"

namespace pelvanto {

class CambioCamara;
class Controles;
class EntradaPitStop;
class GUICarrera;
class GameLogic;
class GestionadorModosJuego;
class MenuAjustesPausa;
class TextoEscenasJugables;
struct CircuitLayout;

/// Builds everything that lies over a race, and wires it to the components of the object "GameLogic".
void BuildRaceInterface(Object& game_logic, const CircuitLayout& layout);

/// What the parts of that interface are built on and wired to.
struct RaceInterface {
  /// Between the screen's edge and the HUD.
  static constexpr float kEdge = 24;
  /// Of the columns at the left and the right.
  static constexpr float kColumnWidth = 304;

  kit::Box canvas;
  const CircuitLayout& layout;
  kit::Box hud;           ///< Hidden while a menu is open.
  kit::Box instruments;   ///< The part of it that waits for the intro to end.
  kit::Box right_column;  ///< Timing, conditions and whatever notices stack beneath them.
  GUICarrera& gui;
  GameLogic& referee;
  GestionadorModosJuego& modes;
  CambioCamara& cameras;
  Controles& controls;
  EntradaPitStop& pit_stop;
  MenuAjustesPausa& pause;
  TextoEscenasJugables& texts;

  // race_hud.cpp
  void AddStandings() const;
  void AddTiming() const;
  void AddDashboard() const;
  // race_messages.cpp
  void AddMessages() const;
  void AddVoices() const;
  void AddPitMarker() const;
  void AddDuelPanels() const;
  // race_controls.cpp
  void AddViewButtons() const;
  void AddDrivingControls() const;
  // race_help.cpp
  void AddDrivingHelp() const;
  /// Fills `parent` with the keys, in so many columns.
  void AddKeyLegend(kit::Box parent, int columns) const;
  /// How to get to the pit box on this circuit, beside its mark.
  void AddPitDirections(kit::Box parent, float text_size) const;
  // race_menus.cpp
  void AddPauseMenu() const;
  void AddAssistsNotice() const;
  void AddStrategyMenu() const;
  void AddSetupPanels() const;
  void AddPitStopPanel() const;
};

/// A keycap that says which key works a control, by its name or by an icon.
kit::Box KeyHint(kit::Box parent, std::string_view key, std::string_view icon = {});

/// The sign that floats over the player's pit box.
kit::Box PitMark(kit::Box parent);

/// The HUD's translucent plate. Unlike a menu's panel it lets pointers through.
kit::Widget<Image> Plate(kit::Box parent);

}  // namespace pelvanto
