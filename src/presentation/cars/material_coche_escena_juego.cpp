/*
 * When the car is created, this paints its body and halo in one of two ways and then dresses its
 * driver. Outside multiplayer it uses the first livery stored for the selected model; in
 * multiplayer it uses a default texture tinted by a colour index. Both ways read shared global
 * state, so the selected model and that index must be set before the component exists.
 */
#include "presentation/cars/material_coche_escena_juego.hpp"

#include <fmt/core.h>

#include "platform/scene/resources.hpp"
#include "presentation/cars/libreas.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

void MaterialCocheEscenaJuego::IniciarMaterialCoche() {
  if (VariablesGlobales::EsMultijugador())
    return EstablecerMaterialesMultijugador(VariablesGlobalesCoches::indice_color_coche_multijugador);
  EstablecerMateriales();
}

void MaterialCocheEscenaJuego::EstablecerMateriales() {
  const Coche& librea = VariablesGlobalesCoches::array_coches_modelo.at(Referencias::coche_seleccionado).at(0);
  PintarCarroceria(*material_carroceria, librea);
  if (material_halo) PintarHalo(*material_halo, librea);
  VestirPiloto();
}

void MaterialCocheEscenaJuego::EstablecerMaterialesMultijugador(int indice_color) {
  const auto pintar = [&](Material& material, std::string_view ruta) {
    // The last argument marks the livery as a default one, so the index picks the accent as well
    // as the body colour.
    PintarLibrea(material, Resources::Load<Texture>(ruta), indice_color, true);
  };
  pintar(*material_carroceria, fmt::format("TexturasCochesLibreas/TexturaCoche_{}", Referencias::coche_seleccionado));
  if (material_halo) pintar(*material_halo, "TexturasHalos/TexturaHaloCoche_6");
  VestirPiloto();
}

void MaterialCocheEscenaJuego::VestirPiloto() {
  const Piloto& jugador = Jugador();
  PintarCasco(*material_casco, jugador, property::kLiveryTex);
  PintarRopa(*material_ropa, jugador);
}

}  // namespace pelvanto
