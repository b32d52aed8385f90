/*
 * Switches the plain mirrors against the reflecting ones, whose camera is active only together
 * with them.
 */
#include "presentation/cameras/gestion_retrovisores.hpp"

#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void GestionRetrovisores::EstablecerRetrovisores(bool activar_retrovisores_LOW) {
  constexpr int kNivelConReflejo = 3;
  // A car that is not the local player's, or has no mirror camera, is left as it is.
  if (!es_jugador_local || !camara_retrovisores) return;
  const bool reflejan =
      !activar_retrovisores_LOW && VariablesGlobalesOpciones::GetGraficosSeleccionadoGuardado() >= kNivelConReflejo;
  retrovisores_LOW->SetActive(!reflejan);
  retrovisores_HIGH->SetActive(reflejan);
  camara_retrovisores->SetActive(reflejan);
}

}  // namespace pelvanto
