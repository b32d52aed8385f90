/*
 * A computer car gets its own copy of a shared tyre material, which goes both to its wheel
 * renderers and to the component that later edits it. The fitted compound's texture is set at
 * once, while the gloss is written by the frame update. That update uses the material without a
 * null check, so the assignment has to come before it runs.
 */
#include "presentation/cars/material_neumaticos_ia.hpp"

#include <fmt/core.h>

#include "driving/computer/referencias_ia.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/scene/resources.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void MaterialNeumaticosIA::EstablecerTexturaNeumaticosIA(TipoNeumatico neumaticos_montados) {
  const int tipo = int(neumaticos_montados);
  // A compound outside the five textures leaves the current one in place.
  if (Referencias::coche_seleccionado == kModeloNascar || !IndiceValido(tipo, int(array_texturas_originales_ia.size())))
    return;
  material_neumatico_ia->Set(property::kMainTex, array_texturas_originales_ia[tipo]);
}

void MaterialNeumaticosIA::OnFrame() {
  // An empty optional never equals a bool, so the first frame writes the gloss even on a dry
  // track; later frames write only when the track changes.
  if (Referencias::coche_seleccionado == kModeloNascar || estado_actual_pista_ == VariablesGlobales::pista_seca) return;
  estado_actual_pista_ = VariablesGlobales::pista_seca;
  ModificarBrilloNeumaticosPistaMojada(*estado_actual_pista_);
}

void MaterialNeumaticosIA::ModificarBrilloNeumaticosPistaMojada(bool pista_seca) {
  material_neumatico_ia->Set(property::kGlossiness, pista_seca ? 0.4f : 0.75f);
}

void AsignadorMaterialNeumaticosIA::AsignarMaterialNeumaticos(int indice_coche_ia) {
  const auto compartido = Resources::Load<Material>(
      fmt::format("MaterialesIA/MaterialesNeumaticosIA/MaterialNeumaticosIAGlossiness_{}", indice_coche_ia));
  if (!compartido) return;
  // A copy, so that the stock car does not inherit the compound of an earlier race.
  const auto material = std::make_shared<Material>(*compartido);
  for (MeshRenderer* renderer : array_renderer_neumaticos) renderer->material = material;
  // The material has to be handed over before the next call, which writes the texture through this
  // pointer.
  referencias->script_material_neumaticos_ia->material_neumatico_ia = material;
  referencias->script_material_neumaticos_ia->EstablecerTexturaNeumaticosIA(
      referencias->script_neumatico->neumaticos_montados);
}

}  // namespace pelvanto
