/*
 * Registers the builders of the online scenes and fills the network's lists of scenes and
 * templates that a duel may share. It also supplies two parts for other builders: the referee
 * object of a circuit and the server status panel.
 */
#include "scenes/online/online_scenes.hpp"

#include <fmt/core.h>

#include "menus/shell/escenas.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "multiplayer/race/gestionador_inicio_multijugador.hpp"
#include "multiplayer/race/gestionador_posiciones_multijugador.hpp"
#include "platform/net/network.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void RegisterOnlineScenes(World& world) {
  world.RegisterScene(escenas::kGuardadoNube, BuildCloudSave);
  world.RegisterScene(escenas::kRecordsOnline, BuildRecords);
  world.RegisterScene(escenas::kMultijugador, BuildDuelMenu);

  Network& network = world.Use<Network>();
  const auto& circuits = VariablesGlobales::array_nombres_escenas_circuitos;
  // The assignment replaces the whole set, so it has to come before the insert that adds the
  // intermediate scene.
  network.shared_scenes = {circuits.begin(), circuits.end()};
  network.shared_scenes.insert(escenas::kIntermedia);
  // Each car model has a template named by the prefix and its number, from 0 up to kNumeroModelos
  // - 1. Raising that constant shares the new models as well.
  for (int model = 0; model < kNumeroModelos; ++model) {
    network.shared_templates.insert(fmt::format("{}{}", GestionadorParrilla::kPlantillaPlayer, model));
  }
}

void AddDuelReferee(World& world) {
  Object& referee = world.AddObject("GameLogicMultijugador");
  referee.Add<NetworkObject>();
  referee.Add<GamelogicMultijugador>();
  referee.Add<GestionadorPosicionesMultijugador>();
  referee.Add<GestionadorInicioMultijugador>();
  // Only the intro depends on the mode; the other components are added in each case.
  if (VariablesGlobales::EsMultijugador()) referee.Add<IntroMultijugador>();
}

StatusPanel AddStatusPanel(kit::Box canvas) {
  using namespace kit;
  // The scrim is the root, so hiding it hides the panel too and gives the pointers back to the
  // screen.
  const Box root = Paint(canvas, kScrim).Set(&Image::blocks_pointers, true).Named("PanelInformacionServidor").Hidden();
  const Box panel = Paint(root, kSolidPanel).At(kMiddle, {960, 320});
  Paint(panel, kAccent).Top(4);
  Icon(panel, "cloud_queue", 72, kAccentInk).At(kTop, Vec2(72), {0, kPadding});
  return {root, Text(panel, kHeading).Centred().Wrapped().Span().Inset(kPadding, 112, kPadding, kGap)};
}

}  // namespace pelvanto
