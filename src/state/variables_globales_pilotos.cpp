/*
 * Loads one default suit and one default helmet and gives them to every driver in
 * VariablesGlobales::array_pilotos.
 */
#include "state/variables_globales_pilotos.hpp"

#include "platform/render/texture.hpp"
#include "platform/scene/resources.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void VariablesGlobalesPilotos::InicializarTexturasPredeterminadas() {
  textura_ropa_predeterminada = Resources::Load<Texture>("TexturaRopaPredeterminada/TexturaRopa");
  textura_casco_predeterminada = Resources::Load<Texture>("TexturaCascoPredeterminada/TexturaCasco");
}

void VariablesGlobalesPilotos::ReestablecerTexturasPilotos() {
  // Must come before the loop, which passes on the two static pointers; they are null until
  // loaded.
  InicializarTexturasPredeterminadas();
  for (Piloto& piloto : VariablesGlobales::array_pilotos) {
    piloto.EstablecerTexturasPiloto(textura_ropa_predeterminada, textura_casco_predeterminada);
  }
}

}  // namespace pelvanto
