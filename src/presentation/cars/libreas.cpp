/*
 * Fills materials with a texture and the two colours assigned to its magenta and green keys.
 * Bodywork and halo go through PintarLibrea, which also sets a base colour and its brightness;
 * helmet and clothing take just the texture and the key colours. Team colours apply only while the
 * texture in use is the default one.
 */
#include "presentation/cars/libreas.hpp"

#include <fmt/core.h>

#include "platform/scene/resources.hpp"
#include "state/records/piloto.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

void PonerColoresEquipo(Material& material, int equipo, bool predeterminada, bool invertidos = false) {
  // For a texture that is not the default, or a team without a stored colour, the key is assigned
  // to itself.
  const auto color = [&](bool acento, Color clave) {
    const auto propio =
        Resources::Load<Color>(fmt::format("ColoresEquipos/{}_{}", acento ? "Acento" : "Principal", equipo));
    return predeterminada && propio ? *propio : clave;
  };
  // Magenta normally takes the accent and green the main colour; `invertidos` swaps them.
  material.Set(property::kMagentaAs, color(!invertidos, kMagentaKey));
  material.Set(property::kGreenAs, color(invertidos, kGreenKey));
}

/// The colours on offer are deep tints over a bright base coat, which lifts the darkest most.
float BrilloDeFondo(Color color) {
  constexpr float kLuminanciaBuscada = 0.38f, kBrilloMaximo = 2.4f, kBrilloGrises = 1.25f;
  const float luminancia = 0.25f * color.r + 0.65f * color.g + 0.1f * color.b;
  const float saturacion = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
  // A red of 0.5 has a luminance of 0.125 and would need 3.04, so it gets the limit of 2.4; a
  // green of 0.5 gets about 1.17. Greys take a fixed value, which also keeps black from dividing
  // by zero.
  return saturacion == 0 ? kBrilloGrises : std::min(kLuminanciaBuscada / luminancia, kBrilloMaximo);
}

}  // namespace

void PintarLibrea(Material& material, const TexturePtr& librea, int indice_color, bool predeterminada) {
  material.Set(property::kLiveryTex, librea);
  const Color color = VariablesGlobalesCoches::array_colores_carrocerias.at(indice_color);
  material.Set(property::kBaseColor, color);
  material.Set(property::kBrightness, BrilloDeFondo(color));
  // The palette index serves as the team number too: 3 looks up Acento_3 and Principal_3.
  PonerColoresEquipo(material, indice_color, predeterminada);
}

void PintarCarroceria(Material& material, const Coche& coche) {
  PintarLibrea(material, coche.textura_carroceria, coche.indice_color_carroceria,
               coche.textura_carroceria == coche.textura_carroceria_predeterminada);
}

void PintarHalo(Material& material, const Coche& coche) {
  PintarLibrea(material, coche.textura_halo, coche.indice_color_halo,
               coche.textura_halo == coche.textura_halo_predeterminada);
}

void PintarCasco(Material& material, const Piloto& piloto, std::string_view propiedad) {
  // Odd driver indices swap the two colours, which tells apart helmets that share a team and a
  // design.
  const bool segundo_piloto = piloto.indice_piloto % 2 == 1;
  material.Set(propiedad, piloto.textura_casco);
  PonerColoresEquipo(material, piloto.indice_equipo, piloto.textura_casco == piloto.textura_casco_predeterminada,
                     segundo_piloto);
}

void PintarRopa(Material& material, const Piloto& piloto) {
  material.Set(property::kMainTex, piloto.textura_ropa);
  PonerColoresEquipo(material, piloto.indice_equipo, piloto.textura_ropa == piloto.textura_ropa_predeterminada);
}

}  // namespace pelvanto
