#pragma once

namespace pelvanto {

class World;

/// Makes the menus, the podium and the summary known to the world, with their music.
void RegisterMenuScenes(World& world);

void BuildMainMenu(World& world);
void BuildCircuitTypeChoice(World& world);
void BuildCircuitChoice(World& world);
void BuildPreRaceMenu(World& world);
void BuildPreload(World& world);
void BuildInBetween(World& world);
void BuildPodium(World& world);
void BuildSummary(World& world);
void BuildTournament(World& world);
void BuildGarage(World& world);
void BuildTeamEditor(World& world);
void BuildOptions(World& world);
void BuildDriverStandings(World& world);
void BuildTeamStandings(World& world);
void BuildStatistics(World& world);
void BuildAchievements(World& world);
void BuildTrophyRoom(World& world);

}  // namespace pelvanto
