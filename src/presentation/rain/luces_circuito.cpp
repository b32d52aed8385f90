/*
 * Switches a circuit's lamps once, as they are created, so the weather and the hour must already
 * be set in the global state by then.
 */
#include "presentation/rain/luces_circuito.hpp"

#include "race/weather/horas.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

bool EstaOscuro() { return VariablesGlobales::clima == Clima::lluvioso || VariablesGlobales::hora_dia == kHoraNoche; }

}  // namespace

void GestionadorFocosCircuito::OnCreate() { luces->SetActive(EstaOscuro()); }

void GestionadorLucesCircuito::OnCreate() {
  focos_apagados->SetActive(!EstaOscuro());
  focos_encendidos->SetActive(EstaOscuro());
}

}  // namespace pelvanto
