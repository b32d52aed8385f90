/*
 * Dresses the local player's tyres from the frame update. The first frame applies the selected
 * compound, and that frame and each later change of track state also set the shine. The remembered
 * track state serves both purposes: while it is empty, neither has been done.
 */
#include "presentation/cars/material_neumaticos_player.hpp"

#include "race/hud/gui_carrera.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

void MaterialNeumaticosPlayer::EstablecerTexturaNeumaticos(TipoNeumatico neumaticos_montados) {
  if (Referencias::coche_seleccionado == kModeloNascar) return;
  const int tipo = int(neumaticos_montados);
  // The HUD may not exist yet, hence the check. It is told the compound before the range test
  // below, so it hears of it even when no texture matches.
  if (Referencias::script_gui_carrera) Referencias::script_gui_carrera->EstablecerSpriteNeumaticoMontado(tipo);
  material_neumatico->EnableKeyword(keyword::kNormalMap);
  if (!IndiceValido(tipo, int(array_texturas_originales.size()))) return;
  material_neumatico->Set(property::kMainTex, array_texturas_originales[tipo]);
  // Every compound up to and including duros is clamped to map 0, the slick one; the next two take
  // maps 1 and 2.
  material_neumatico->Set(property::kBumpMap, array_texturas_normal_map[std::max(tipo - int(TipoNeumatico::duros), 0)]);
}

void MaterialNeumaticosPlayer::OnFrame() {
  if (!es_jugador_local || Referencias::coche_seleccionado == kModeloNascar) return;
  // Not on creation: the grid chooses the starting tyre after it has made the car.
  if (!estado_actual_pista_) EstablecerTexturaNeumaticos(VariablesGlobalesCoches::neumaticos_seleccionados);
  // This must follow the compound step, because filling the optional below ends the first-frame
  // case.
  if (estado_actual_pista_ == VariablesGlobales::pista_seca) return;
  estado_actual_pista_ = VariablesGlobales::pista_seca;
  ModificarBrilloNeumaticosPistaMojada(*estado_actual_pista_);
}

void MaterialNeumaticosPlayer::ModificarBrilloNeumaticosPistaMojada(bool pista_seca) {
  material_neumatico->Set(property::kGlossiness, pista_seca ? 0.75f : 0.0f);
  material_neumatico->Set(property::kSmoothAdd, pista_seca ? 0.2f : 0.58f);
}

}  // namespace pelvanto
