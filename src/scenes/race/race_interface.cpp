/*
 * Assembles the whole race interface in one pass. Cameras, radio and sounds come first, then a
 * canvas with nested boxes for the HUD. These boxes and the race components are gathered in one
 * RaceInterface, through which the Add methods place their widgets and store the handles in the
 * components that drive them. The order of those calls decides how widgets stack in shared
 * columns. The small helpers at the end draw pieces that several of those methods use.
 */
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
  const kit::Box hud = canvas.Child("GUIPrincipal");
  const kit::Box instruments = hud.Child("Instrumentos");
  const Vec2 column_size(RaceInterface::kColumnWidth, 640);
  // The components fetched with `Get` must be on the object already, as the result is dereferenced
  // at once. Those made with `Add` are created here, so this should run once per race.
  const RaceInterface ui{
      .canvas = canvas,
      .layout = layout,
      .hud = hud,
      .instruments = instruments,
      .right_column =
          kit::Column(instruments, kit::kTightGap).At(kit::kTopRight, column_size, Vec2(RaceInterface::kEdge)),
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
  // Must come before AddRaceIntro, which looks up a child of this minimap.
  ui.modes.minimap = AddMiniMap(world, layout);

  ui.AddPitMarker();
  ui.AddDrivingControls();
  ui.AddStandings();
  ui.AddViewButtons();
  ui.AddTiming();
  ui.AddDashboard();
  ui.AddMessages();
  ui.AddDrivingHelp();
  ui.AddVoices();
  ui.AddStrategyMenu();
  ui.AddSetupPanels();
  ui.AddPitStopPanel();
  ui.AddPauseMenu();
  ui.AddAssistsNotice();
  ui.AddDuelPanels();
  AddRaceIntro(ui);
}

kit::Widget<Image> Plate(kit::Box parent) { return kit::Paint(parent, kit::kPanel.WithAlpha(0.88f)).Rounded(); }

kit::Box PitMark(kit::Box parent) {
  const kit::Box mark = kit::Paint(parent, kit::kAccent).Rounded();
  kit::Text(mark, kit::kHeading.Sized(26), "Box").Centred();
  return mark;
}

kit::Box KeyHint(kit::Box parent, std::string_view key, std::string_view icon) {
  const kit::Box cap = kit::Paint(parent, kit::kControl).Rounded();
  kit::Paint(cap, kit::kMutedInk).Rounded().Outlined(2);
  // Either part can be left out: the boost button passes "E" without an icon on a computer, and
  // just an icon on a phone.
  kit::Text(cap, kit::kStrong.Sized(20), key).WithIcon(icon).Centred();
  return cap;
}

}  // namespace pelvanto
