#pragma once

namespace pelvanto {

class Object;
struct RaceInterface;

/// The team radio, with a record for every call that the game makes.
void AddTeamRadio(Object& game_logic);

/// The championship's intro and its commentator. It needs the cameras and the interface.
void AddRaceIntro(const RaceInterface& ui);

}  // namespace pelvanto
