#pragma once

// Small things that the components of a circuit scene share.

#include <initializer_list>
#include <string_view>

namespace pelvanto {

class Object;

/// A championship race, a quick race or a tournament race: the full field is on track.
bool EsModoCarrera();
/// Practice or qualifying: the player runs alone against the clock.
bool EsModoContrarreloj();

/// Asks the team radio for a message; the radio decides whether and when it plays.
void AvisarPorRadio(std::string_view mensaje);

/// Shows or hides those of the objects that the scene has.
void Activar(std::initializer_list<Object*> objetos, bool activos);

}  // namespace pelvanto
