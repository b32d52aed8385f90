#pragma once

#include "menus/shell/componente_menu.hpp"

namespace pelvanto {

/// The buttons of the race modes other than the championship.
class LogicaEscenaOtrasCarreras : public ComponenteMenu {
 public:
  void BotonEntrenamiento();
  void BotonCarreraRapida();
  void BotonTorneo();
  void BotonMultiplayer();
};

}  // namespace pelvanto
