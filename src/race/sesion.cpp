/*
 * Answers which kind of session is running from the global game mode, and forwards radio and
 * visibility requests.
 */
#include "race/sesion.hpp"

#include "platform/scene/object.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

// Whatever is neither timed nor online counts as a race, so a new game mode lands here by default.
bool EsModoCarrera() { return !EsModoContrarreloj() && !VariablesGlobales::EsMultijugador(); }

bool EsModoContrarreloj() {
  return VariablesGlobales::modo_juego == TipoModoJuego::Entrenamiento ||
         VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion;
}

void AvisarPorRadio(std::string_view mensaje) { Referencias::script_gestionador_radio->TriggerMessage(mensaje); }

void Activar(std::initializer_list<Object*> objetos, bool activos) {
  for (Object* objeto : objetos) {
    if (objeto) objeto->SetActive(activos);
  }
}

}  // namespace pelvanto
