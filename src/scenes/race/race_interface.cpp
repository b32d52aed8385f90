#include "scenes/race/race_interface.hpp"

#include "art/sound/speech.hpp"
#include "art/svg.hpp"
#include "driving/controls/controles.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "localisation/textos_carrera.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/hud/menu_ajustes_pausa.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionador_modos_juego.hpp"
#include "scenes/race/race_cameras.hpp"
#include "scenes/race/race_radio.hpp"

namespace pelvanto {

void BuildRaceInterface(Object& game_logic, const CircuitLayout& layout) {
  World& world = game_logic.world();
  AddRaceCameras(world);
  AddTeamRadio(game_logic);
  kit::AddClickSound(world);
  game_logic.AddChild("SonidoActivacionDRS").Add<AudioSource>(AlertClip());

  const kit::Box canvas = kit::AddCanvas(world, "CanvasCarrera", 1);
  const RaceInterface ui{.canvas = canvas,
                         .hud = canvas.Child("GUIPrincipal"),
                         .gui = game_logic.Add<GUICarrera>(),
                         .referee = *game_logic.Get<GameLogic>(),
                         .modes = *game_logic.Get<GestionadorModosJuego>(),
                         .cameras = game_logic.Add<CambioCamara>(),
                         .controls = *game_logic.Get<Controles>(),
                         .pit_stop = *game_logic.Get<EntradaPitStop>(),
                         .pause = game_logic.Add<MenuAjustesPausa>(),
                         .texts = canvas.Add<TextoEscenasJugables>()};
  ui.gui.script_gamelogic = ui.referee;
  ui.referee.gui_principal = ui.hud;
  ui.modes.minimap = AddMiniMap(world, layout);

  ui.AddPitMarker();
  ui.AddDrivingControls();
  ui.AddStandings();
  ui.AddViewButtons();
  ui.AddTiming();
  ui.AddDashboard();
  ui.AddMessages();
  ui.AddVoices();
  ui.AddStrategyMenu();
  ui.AddPitStopPanel();
  ui.AddPauseMenu();
  ui.AddAssistsNotice();
  ui.AddDuelPanels();
  AddRaceIntro(game_logic);
}

kit::Widget<Image> Plate(kit::Box parent) { return kit::Paint(parent, kit::kPanel.WithAlpha(0.8f)).Rounded(); }

kit::Box KeyHint(kit::Box parent, std::string_view key) {
  const kit::Box cap = kit::Paint(parent, kit::kPanel.WithAlpha(0.55f)).Rounded();
  kit::Text(cap, kit::kStrong.Sized(19).Tinted(kit::kSoftInk), key).Centred();
  return cap;
}

}  // namespace pelvanto
