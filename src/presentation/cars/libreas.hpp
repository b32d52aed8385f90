#pragma once

// Painting materials from the records. A default texture takes the team's colours; a player's picture shows as it is.

#include "platform/render/material.hpp"

namespace pelvanto {

class Coche;
class Piloto;

/// `indice_color` chooses the body colour and, on a default livery, the accent that goes with it.
void PintarLibrea(Material& material, const TexturePtr& librea, int indice_color, bool predeterminada);
void PintarCarroceria(Material& material, const Coche& coche);
void PintarHalo(Material& material, const Coche& coche);
void PintarCasco(Material& material, const Piloto& piloto, std::string_view propiedad = property::kMainTex);
void PintarRopa(Material& material, const Piloto& piloto);

}  // namespace pelvanto
