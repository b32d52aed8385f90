#pragma once

// The tyres that the cars start on.

#include <array>

#include "platform/scene/component.hpp"
#include "state/constantes.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// For the computer cars, by grid slot: they depend on the race's length and the track's wetness.
std::array<TipoNeumatico, kNumeroPilotos> EstablecerArrayNeumaticosInicio();

/// The stock car starts on its own tyre whatever is asked for, and no other car does.
TipoNeumatico NeumaticoParaModelo(TipoNeumatico deseado, int modelo);

/// Before a race, proposes the player's starting tyre for the weather.
class GestionadorNeumaticosPreviosCarrera : public Component {
 private:
  void OnStart() override;
};

}  // namespace pelvanto
