/*
 * Shows the five parts of the current model with level, bar and price, and sells the next level of
 * a part against the player's credits. A purchase goes through BotonComprarMejora, which checks
 * it, and BloqueAplicarMejora, which pays, stores the level and refreshes every display that
 * depends on either. Levels are read afresh from the global store, so the panel keeps no copy that
 * could go stale.
 */
#include "menus/garage/logica_panel_mejoras_coche.hpp"

#include "localisation/formato_numeros.hpp"
#include "menus/garage/barras_estado_coche.hpp"
#include "menus/garage/logica_escena_seleccion_coche.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "platform/ui/control.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

using Coches = VariablesGlobalesCoches;

int LogicaPanelMejorasCoche::Nivel(int indice_mejora) const {
  return Coches::GetNivelMejoraCoche(script_logica_escena_seleccion_coche->GetIndiceCocheActual(), indice_mejora);
}

void LogicaPanelMejorasCoche::ActivarPanelMejora(int indice_mejora) {
  Seleccionar(indice_mejora);
  for (int pieza = 0; pieza < kNumeroMejoras; ++pieza)
    array_botones_comprar_mejora[pieza]->SetActive(pieza == indice_mejora);
  EstablecerTextosBotonesMejoras();
  EstablecerTextoNivelMejoraPanelCentral(indice_mejora);
  icono_partes_mejora->SetIcon(texturas_partes_mejora.at(indice_mejora));
}

void LogicaPanelMejorasCoche::EstablecerTextoNivelMejoraPanelCentral(int indice_mejora) {
  texto_nivel_mejora_panel_central->SetText(std::to_string(Nivel(indice_mejora)) + "/10");
}

void LogicaPanelMejorasCoche::EstablecerTextosBotonesMejoras() {
  texto_creditos_disponibles->SetText(ConMiles(VariablesGlobales::GetCreditos()));
  for (int pieza = 0; pieza < kNumeroMejoras; ++pieza) {
    const int nivel = Nivel(pieza);
    array_textos_botones_mejora[pieza]->SetText(nivel < kNivelMaximoMejora ? ConMiles(Coches::GetCosteMejora(nivel))
                                                                           : "MAX");
    // The cast avoids integer division, which would leave the bar empty at every level below the
    // top: level 3 of 10 gives 0.3.
    array_barras_nivel[pieza]->fill_amount = float(nivel) / kNivelMaximoMejora;
    // At the top level, or with the balance short of the price, a press would buy nothing, and the button says so.
    if (Control* comprar = array_botones_comprar_mejora[pieza]->Get<Control>())
      comprar->interactable =
          nivel < kNivelMaximoMejora && VariablesGlobales::GetCreditos() >= Coches::GetCosteMejora(nivel);
  }
}

void LogicaPanelMejorasCoche::BotonActivarMejoraPanelCentral(int indice_boton) {
  ActivarPanelMejora(indice_boton);
  Pulsar();
}

void LogicaPanelMejorasCoche::BotonComprarMejora(int indice_boton) {
  if (!IndiceValido(indice_boton, kNumeroMejoras)) return;
  const int nivel = Nivel(indice_boton);
  // Tested here again and not left to the button's state. The level comes first, so no price is
  // asked for at the top.
  if (nivel < kNivelMaximoMejora && VariablesGlobales::GetCreditos() >= Coches::GetCosteMejora(nivel))
    BloqueAplicarMejora(indice_boton);
}

// Does no checks of its own: the caller must have made sure of the level and the balance.
void LogicaPanelMejorasCoche::BloqueAplicarMejora(int indice_mejora) {
  // Read once, before the store changes, so price and new level agree: from level 3 it charges the
  // cost for 3 and stores 4.
  const int nivel = Nivel(indice_mejora);
  VariablesGlobales::SumarCreditos(-Coches::GetCosteMejora(nivel));
  Coches::SetNivelMejoraCoche(script_logica_escena_seleccion_coche->GetIndiceCocheActual(), indice_mejora, nivel + 1);
  // Redraws all parts, since the smaller balance can put the others out of reach too.
  EstablecerTextosBotonesMejoras();
  EstablecerTextoNivelMejoraPanelCentral(indice_mejora);
  script_hud_barra_superior->ActualizarHUDCreditos();
  script_barras_estado_coche_principal->ReescalarBarras();
}

}  // namespace pelvanto
