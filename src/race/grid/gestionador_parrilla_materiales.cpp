// Dressing the computer cars and their drivers.

#include <fmt/core.h>

#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/resources.hpp"
#include "presentation/cars/libreas.hpp"
#include "presentation/cars/material_neumaticos_ia.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

// The index is appended to the path: a carpeta ending in "MatIA_" with 3 loads "...MatIA_3". The
// result can be null, so callers test it before painting.
MaterialPtr CargarMaterial(std::string_view carpeta, int indice) {
  return Resources::Load<Material>(fmt::format("MaterialesIA/{}{}", carpeta, indice));
}

/// Not every model has every piece.
void Vestir(const Object& coche, std::string_view ruta, const MaterialPtr& material) {
  // A missing piece, material or renderer leaves the car as its template made it.
  const Object* pieza = coche.FindChild(ruta);
  if (MeshRenderer* renderer = pieza && material ? pieza->Get<MeshRenderer>() : nullptr) renderer->material = material;
}

/// Team-mates share a livery, except on the stock car.
void VestirCarroceria(const Object& coche, const Piloto& piloto, int modelo) {
  // The livery and the material are numbered differently on the stock car. Driver 5 there wears
  // livery 5 on material 4, because the materials count rivals from 0; on other models team 3 uses
  // livery 3 on material 3.
  const bool por_piloto = modelo == kModeloNascar;
  const Coche& librea = VariablesGlobalesCoches::ObtenerArrayModeloCoches(
      modelo)[por_piloto ? piloto.indice_piloto : piloto.indice_equipo];
  const int indice = por_piloto ? piloto.indice_piloto - 1 : piloto.indice_equipo;

  const MaterialPtr carroceria = CargarMaterial("MaterialesCarrocerias/MatIA_", indice);
  // Team-mates paint the same material number with the same livery, so the order in which they are
  // dressed does not matter.
  if (carroceria) PintarCarroceria(*carroceria, librea);
  Vestir(coche, "Mesh/Carroceria", carroceria);
  Vestir(coche, "Mesh/CarroceriaLOW", carroceria);
  if (!ModeloTieneHalo(modelo)) return;

  const MaterialPtr halo = CargarMaterial("MaterialesHaloIA/MaterialHaloIA_", indice);
  if (halo) PintarHalo(*halo, librea);
  Vestir(coche, "Mesh/HaloIA", halo);
}

void VestirCasco(const Object& coche, const Piloto& piloto) {
  // Helmets are personal on every model, so they go by driver: roster 1 to 21 becomes material 0
  // to 20.
  const MaterialPtr casco = CargarMaterial("MaterialesCascoIA/MaterialCascoIA_", piloto.indice_piloto - 1);
  if (casco) PintarCasco(*casco, piloto);
  Vestir(coche, "Mesh/Elementos/Casco/F1Helmet_LOD0", casco);
}

}  // namespace

void GestionadorParrilla::CambiarMaterialesIA() {
  // Starts at 1 to skip the player. The same index picks the car and its driver, which holds
  // because CrearCoche files cars by roster index.
  for (int i = 1; i < numero_coches_parrilla; ++i) {
    const Object& coche = *array_coches[i];
    VestirCarroceria(coche, VariablesGlobales::array_pilotos[i], coche_seleccionado_);
    VestirCasco(coche, VariablesGlobales::array_pilotos[i]);
    if (auto* neumaticos = coche.FindChild("Mesh")->Get<AsignadorMaterialNeumaticosIA>())
      neumaticos->AsignarMaterialNeumaticos(i - 1);
  }
}

}  // namespace pelvanto
