/*
 * Copies the first livery of each model onto that model's showroom materials, first restoring the
 * stored textures if any are gone.
 */
#include "presentation/cars/materiales_coche.hpp"

#include "presentation/cars/libreas.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

void MaterialesCoche::EstablecerMateriales() {
  // A race drops the liveries of the models that it does not use.
  const auto sin_librea = [](const std::vector<Coche>& coches) { return !coches.at(0).textura_carroceria; };
  // A single model without a body texture triggers the restore. It has to run before the loop,
  // which paints from those same entries.
  if (std::ranges::any_of(VariablesGlobalesCoches::array_coches_modelo, sin_librea))
    VariablesGlobalesCoches::ReestablecerTexturasCoches();

  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    const Coche& librea = VariablesGlobalesCoches::array_coches_modelo[modelo].at(0);
    PintarCarroceria(*array_materiales_carrocerias[modelo], librea);
    if (array_materiales_halos[modelo]) PintarHalo(*array_materiales_halos[modelo], librea);
  }
}

}  // namespace pelvanto
