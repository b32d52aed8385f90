#include "driving/componente_coche_local.hpp"

#include "state/variables_globales.hpp"

namespace pelvanto {

void ComponenteCocheLocal::OnCreate() {
  if (VariablesGlobales::modo_juego == TipoModoJuego::Multijugador) return;
  es_jugador_local = true;
  Iniciar();
}

}  // namespace pelvanto
