/*
 * Dresses the scenery for the circuit, the weather and the time of day, once at start. Most
 * changes are written into the materials themselves, while the road mesh is given a different
 * material in rain. Rain and night both count as dark; dusk affects just the trees. Circuit
 * choices come from AspectoDe, and an empty one leaves the texture as it was.
 */
#include "race/gestionador_texturas_escenarios.hpp"

#include "platform/core/random.hpp"
#include "platform/scene/world.hpp"
#include "race/aspecto_circuito.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr int kAtardecer = 3, kNoche = 4;

bool Lluvioso() { return VariablesGlobales::clima == Clima::lluvioso; }
bool Oscuro() { return Lluvioso() || VariablesGlobales::hora_dia == kNoche; }

void PonerAlAzar(Material& material, const std::vector<TexturePtr>& texturas) {
  material.Set(property::kMainTex, Random::Cosmetic().Pick(texturas));
}

}  // namespace

void GestionadorTexturasEscenarios::OnStart() {
  EstablecerTexturasArboles();
  EstablecerTexturasEdificios();
  if (const std::optional<int> base = AspectoDe(world().scene_name()).base_focos) {
    // at() throws past the end; the highest base in the table is 5, so the list needs six
    // textures.
    material_base_focos->Set(property::kMainTex, texturas_bases_focos.at(*base));
  }
  PonerAlAzar(*material_grada, array_texturas_gradas);
  PonerAlAzar(*material_publicidad, array_texturas_publicidad);
  PonerAlAzar(*material_tribuna, array_texturas_tribunas);
  EstablecerTexturaPistaSegunCircuito();
  EstablecerTexturasLluvia();
}

void GestionadorTexturasEscenarios::EstablecerTexturasArboles() {
  // Dark is tested first, so rain at dusk gives 0.5, not 0.75.
  const float brillo = Oscuro() ? 0.5f : VariablesGlobales::hora_dia == kAtardecer ? 0.75f : 1;
  // Written in full daylight too, so a material that held a darker value goes back to 1.
  for (const MaterialPtr& material : materiales_arboles) material->Set(property::kBrightness, brillo);
}

void GestionadorTexturasEscenarios::EstablecerTexturasEdificios() {
  material_edificios->Set(property::kMainTex, array_texturas_edificios.at(Oscuro() ? 1 : 0));
  // The dark texture is dim walls and lit windows, so it can shine as a whole.
  material_edificios->Set(property::kEmission, Oscuro() ? kWhite.Scaled(0.85f) : kBlack);
}

void GestionadorTexturasEscenarios::EstablecerTexturaPistaSegunCircuito() {
  if (const std::optional<int> asfalto = AspectoDe(world().scene_name()).asfalto) {
    material_pista->Set(property::kMainTex, array_texturas_asfalto_pista.at(*asfalto));
  }
}

void GestionadorTexturasEscenarios::EstablecerTexturasLluvia() {
  if (MeshRenderer* mesh_carretera = world().Find<MeshRenderer>("MeshCarretera")) {
    // The wet material keeps its own texture, as the circuit's asphalt goes only into
    // material_pista.
    mesh_carretera->material = Lluvioso() ? material_pista_mojada : material_pista;
  }
}

}  // namespace pelvanto
