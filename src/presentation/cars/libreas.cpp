#include "presentation/cars/libreas.hpp"

#include <fmt/core.h>

#include "platform/scene/resources.hpp"
#include "state/records/piloto.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

void PonerColoresEquipo(Material& material, int equipo, bool predeterminada, bool invertidos = false) {
  const auto color = [&](bool acento, Color clave) {
    const auto propio =
        Resources::Load<Color>(fmt::format("ColoresEquipos/{}_{}", acento ? "Acento" : "Principal", equipo));
    return predeterminada && propio ? *propio : clave;
  };
  material.Set(property::kMagentaAs, color(!invertidos, kMagentaKey));
  material.Set(property::kGreenAs, color(invertidos, kGreenKey));
}

}  // namespace

void PintarLibrea(Material& material, const TexturePtr& librea, int indice_color, bool predeterminada) {
  material.Set(property::kLiveryTex, librea);
  material.Set(property::kBaseColor, VariablesGlobalesCoches::array_colores_carrocerias.at(indice_color));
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
