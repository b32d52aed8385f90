/*
 * Frees the textures that the selected car does not need. LiberarRecursosAsync first drops the
 * references held by the global tables and the materials, then has the unused resources unloaded,
 * and repeats the unload after a pause. Listeners of onLiberacionCompleta hear of it after the
 * second pass. The model selected when the component was created decides what is kept.
 */
#include "state/liberador_recursos.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/resources.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

constexpr float kPausa = 1.5f;
/// The default car keeps its liveries whichever model races.
constexpr int kModeloResidente = 11;

std::string NombreLibreaNascar() {
  const std::span<Coche> coches = VariablesGlobalesCoches::ObtenerArrayModeloCoches(kModeloNascar);
  return !coches.empty() && coches[0].textura_carroceria ? coches[0].textura_carroceria->name() : "";
}

void LiberarPredeterminadas() {
  VariablesGlobalesCoches::array_texturas_carrocerias_predeterminadas.fill(nullptr);
  VariablesGlobalesCoches::textura_halo_predeterminada_coche_3_6 = nullptr;
  VariablesGlobalesCoches::textura_halo_predeterminada_coche_11 = nullptr;
}

void LiberarRopaRivales() {
  std::vector<Piloto>& pilotos = VariablesGlobales::array_pilotos;
  // Starts at 1, so the first driver keeps its clothing textures.
  for (std::size_t rival = 1; rival < pilotos.size(); ++rival) pilotos[rival].LiberarTexturasRopa();
}

// The material itself stays usable; only its reference to the livery goes, since that alone would
// keep the texture loaded.
void QuitarLibrea(const MaterialPtr& material) {
  if (material) material->Set(property::kLiveryTex, TexturePtr());
}

}  // namespace

void LiberadorRecursos::OnCreate() { coche_seleccionado_ = VariablesGlobalesCoches::GetCocheSeleccionado(); }

Routine LiberadorRecursos::LiberarRecursosAsync() {
  Log::Info("Iniciando liberación de recursos...");
  co_await Seconds(kPausa);

  // The order matters at the end: the unload must follow all four releases, or textures still
  // referenced would survive it.
  LiberarPredeterminadas();
  LiberarCoches();
  LiberarRopaRivales();
  LiberarMateriales();
  Resources::UnloadUnused();
  Log::Info("Recursos no utilizados liberados.");
  co_await Seconds(kPausa);

  Resources::UnloadUnused();  // What the last frames drawn were still holding.
  Log::Info("Garbage Collector ejecutado.");
  onLiberacionCompleta.Emit();
}

void LiberadorRecursos::LiberarCoches() const {
  Log::Info("ANTES: {}", NombreLibreaNascar());
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    // Both the selected model and the resident one keep their textures; when they are the same,
    // eleven models are released instead of ten.
    if (modelo == coche_seleccionado_ || modelo == kModeloResidente) continue;
    for (Coche& coche : VariablesGlobalesCoches::ObtenerArrayModeloCoches(modelo)) {
      coche.LiberarTexturasCarroceria();
      coche.LiberarTexturasHalo();
    }
  }
  Log::Info("DESPUES: {}", NombreLibreaNascar());
}

void LiberadorRecursos::LiberarMateriales() const {
  // The stock car has a livery for each driver, so its 22 drivers less one give 21 materials;
  // other models use one for each of the 11 teams. The min below keeps the count within a shorter
  // array.
  const int size_array_materiales_ia = coche_seleccionado_ == kModeloNascar ? kNumeroPilotos - 1 : kNumeroEquipos;
  std::for_each_n(array_materiales_ia.begin(),
                  std::min<std::size_t>(array_materiales_ia.size(), size_array_materiales_ia), QuitarLibrea);
  std::ranges::for_each(array_materiales_halo_ia, QuitarLibrea);
  // The index is the model number. The resident model gets no exception here, so its player
  // material loses the livery unless it is the selected one.
  for (int modelo = 0; modelo < std::ssize(array_materiales_player); ++modelo) {
    if (modelo != coche_seleccionado_) QuitarLibrea(array_materiales_player[modelo]);
  }
}

}  // namespace pelvanto
