/*
 * Ties the scene names in escenas to the functions that build those scenes, and MusicaFondo's
 * resource name to the menu music.
 */
#include "scenes/menus/menu_scenes.hpp"

#include "art/menus/menu_music.hpp"
#include "menus/shell/escenas.hpp"
#include "menus/shell/musica_fondo.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

void RegisterMenuScenes(World& world) {
  Resources::Register<AudioClip>(MusicaFondo::kRecurso, MenuMusic);
  // The builders are handed over as functions and not called here, so no menu is built at this
  // point. A further menu needs a name in escenas, a builder that takes World& and is declared in
  // the header, and a line here that joins the two.
  world.RegisterScene(escenas::kMenuPrincipal, BuildMainMenu);
  world.RegisterScene(escenas::kTipoCircuitos, BuildCircuitTypeChoice);
  world.RegisterScene(escenas::kCircuitos, BuildCircuitChoice);
  world.RegisterScene(escenas::kMenuCarrera, BuildPreRaceMenu);
  world.RegisterScene(escenas::kPrecarga, BuildPreload);
  world.RegisterScene(escenas::kIntermedia, BuildInBetween);
  world.RegisterScene(escenas::kPodium, BuildPodium);
  world.RegisterScene(escenas::kResumen, BuildSummary);
  world.RegisterScene(escenas::kTorneo, BuildTournament);
  world.RegisterScene(escenas::kGaraje, BuildGarage);
  world.RegisterScene(escenas::kEquipos, BuildTeamEditor);
  world.RegisterScene(escenas::kOpciones, BuildOptions);
  world.RegisterScene(escenas::kClasificacion, BuildDriverStandings);
  world.RegisterScene(escenas::kConstructores, BuildTeamStandings);
  world.RegisterScene(escenas::kEstadisticas, BuildStatistics);
  world.RegisterScene(escenas::kLogros, BuildAchievements);
  world.RegisterScene(escenas::kTrofeos, BuildTrophyRoom);
}

}  // namespace pelvanto
