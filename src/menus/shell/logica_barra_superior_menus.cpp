/*
 * Works out where the back button leads from the scene on screen and the game mode, with no
 * history of visited scenes kept.
 */
#include "menus/shell/logica_barra_superior_menus.hpp"

#include "menus/shell/escenas.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

std::string_view EscenaAnterior(std::string_view escena, TipoModoJuego modo) {
  const bool circuito_elegido = modo == TipoModoJuego::CarreraRapida || modo == TipoModoJuego::Entrenamiento;
  // In a quick race, back goes from the race menu to the circuits, then to the circuit types, then
  // to the main menu.
  if (escena == escenas::kCircuitos && circuito_elegido) return escenas::kTipoCircuitos;
  if (escena == escenas::kMenuCarrera && circuito_elegido) return escenas::kCircuitos;
  if (escena == escenas::kMenuCarrera && modo == TipoModoJuego::Torneo) return escenas::kTorneo;
  if (escena == escenas::kTrofeos) return escenas::kEstadisticas;
  // Whatever has no rule above ends here, such as the race menu in a championship. A new scene
  // needs a line only if back should lead elsewhere.
  return escenas::kMenuPrincipal;
}

}  // namespace

void LogicaBarraSuperiorMenus::OnStart() {
  if (world().scene_name() == escenas::kGaraje) boton_atras->object().SetActive(false);
}

void LogicaBarraSuperiorMenus::CodigoBotonAtras() {
  IrA(EscenaAnterior(world().scene_name(), VariablesGlobales::modo_juego));
}

void LogicaBarraSuperiorMenus::CodigoBotonMenuPrincipal() { IrA(escenas::kMenuPrincipal); }

}  // namespace pelvanto
