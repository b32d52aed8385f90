/*
 * Lights trophies from the number of championships won. One screen shows a trophy for each title;
 * the other shows just the latest, or a sad icon when the championship was not won.
 */
#include "menus/career/gestionador_trofeos.hpp"

#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {

void GestionadorTrofeosConseguidos::OnCreate() {
  // All start hidden because OnStart only turns trophies on.
  for (const Handle<Object>& trofeo : array_trofeos) trofeo->SetActive(false);
}

void GestionadorTrofeosConseguidos::OnStart() {
  const int titulos = VariablesGlobalesEstadisticas::GetCampeonatosGanados();
  guitext_campeonatos_ganados->SetText(std::to_string(titulos));
  for (int trofeo = 0; trofeo < std::min(titulos, int(array_trofeos.size())); ++trofeo)
    array_trofeos[trofeo]->SetActive(true);
}

void GestionadorTrofeosCampeonatoGanado::OnStart() {
  if (!VariablesGlobales::campeonato_ganado) {
    particulas->SetActive(false);
    iconoTriste->SetActive(true);
    return;
  }
  // With five trophies, seven titles give 5 and so index 4.
  const int titulos = std::min(VariablesGlobalesEstadisticas::GetCampeonatosGanados(), int(array_trofeos.size()));
  if (titulos > 0) array_trofeos[titulos - 1]->SetActive(true);
}

}  // namespace pelvanto
