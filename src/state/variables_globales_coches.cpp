/*
 * Answers the garage's questions from fixed tables and saved keys, loads the default liveries, and
 * works out downforce, steering limit, tyre wear and pit-stop times. Upgrade levels and ownership
 * go straight to the preferences store, while the selected car goes to a static field during a
 * multiplayer session. The texture and wear methods fill static members that hold null or 0 until
 * then, so they must run before those members are used.
 */
#include "state/variables_globales_coches.hpp"

#include <fmt/core.h>

#include "platform/core/random.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/resources.hpp"
#include "state/clave_guardada.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr ClaveEntera kSeleccionado = ClaveIndice("CocheSeleccionado", kNumeroModelos, 11);
constexpr ClaveEntera kComprado{"CocheComprado_{}"};
// Levels run from 0 to kNivelMaximoMejora inclusive, hence the extra value. The first placeholder
// is the upgrade, the second the car.
constexpr ClaveEntera kNivelMejora = ClaveIndice("NivelMejora_{}_Coche_{}", kNivelMaximoMejora + 1);

// By model. Models 6, 10 and 11 cost 0, which is also the answer for a model out of range, so a
// price of 0 does not prove that the model exists.
constexpr std::array<int, kNumeroModelos> kCostesCoches{
    4'000'000, 5'000'000, 7'000'000, 10'000'000, 15'000'000, 20'000'000, 0, 24'000'000, 22'000'000, 23'500'000, 0, 0};
// Indexed by the level the car has now: 25'000 takes it from 0 to 1. At the top level the index is
// one past the end and the price reads 0.
constexpr std::array<int, kNivelMaximoMejora> kCostesMejoras{25'000,  55'000,  95'000,  155'000,   240'000,
                                                             350'000, 500'000, 800'000, 1'400'000, 2'380'000};
// One row for each `parametro`, one column for each model: row 0, column 9 is 364.
constexpr std::array<std::array<float, kNumeroModelos>, 4> kPrestaciones{{
    {350, 355, 348, 357, 360, 356, 328, 362, 356, 364, 335, 328},
    {2.5f, 2.6f, 2.4f, 2.45f, 2.38f, 2.4f, 2.42f, 2.42f, 2.45f, 2.41f, 1.7f, 2.42f},
    {3.0f, 2.9f, 2.8f, 2.8f, 2.69f, 2.79f, 2.69f, 2.65f, 2.7f, 2.65f, 2.65f, 2.69f},
    {80, 82, 79, 77, 74, 80, 76, 72, 77, 72, 52, 76},
}};

constexpr float kVelocidadInicioCarga = 150;  // km/h
constexpr float kVelocidadPlenaCarga = 300;
constexpr float kMargenGiroCompleto = 10;  // Full lock lasts this far beyond the onset speed.
constexpr float kInputGiroMinimo = 0.1f;
constexpr float kVariacionDesgaste = 0.0001f;

template <class T, std::size_t N>
T EntradaOCero(const std::array<T, N>& tabla, int indice) {
  // T may itself be a row of a table, in which case T{} is a row of zeros and a second lookup in
  // it still gives 0.
  return IndiceValido(indice, N) ? tabla[indice] : T{};
}

float DesgasteBase(int circuito) {
  constexpr std::array kAbrasivos{0, 1, 4, 6, 12, 16, 18};
  constexpr std::array kSuaves{11, 15, 17};
  if (std::ranges::count(kAbrasivos, circuito)) return 0.0016f;
  // A circuit in neither list gets the middle value.
  return std::ranges::count(kSuaves, circuito) ? 0.0014f : 0.0015f;
}

std::shared_ptr<Texture> HaloPredeterminado(int modelo) {
  // Null tells EstablecerTexturas that the model has no default halo to offer.
  if (!ModeloTieneHalo(modelo)) return nullptr;
  return modelo == 11 ? VariablesGlobalesCoches::textura_halo_predeterminada_coche_11
                      : VariablesGlobalesCoches::textura_halo_predeterminada_coche_3_6;
}

}  // namespace

int VariablesGlobalesCoches::GetCocheSeleccionado() {
  return VariablesGlobales::EsMultijugador() ? coche_seleccionado_multijugador : kSeleccionado.Leer();
}

void VariablesGlobalesCoches::SetCocheSeleccionado(int indice_coche) {
  if (VariablesGlobales::EsMultijugador()) {
    // This branch does not reach Escribir, so the key's range is applied here by Validar.
    coche_seleccionado_multijugador = kSeleccionado.Validar(indice_coche);  // It comes from the other machine.
  } else {
    kSeleccionado.Escribir(indice_coche);
  }
}

int VariablesGlobalesCoches::GetCocheComprado(int indice_coche) { return kComprado.Leer(indice_coche); }
void VariablesGlobalesCoches::SetCocheComprado(int indice_coche) { kComprado.Escribir(1, indice_coche); }

int VariablesGlobalesCoches::GetNivelMejoraCoche(int indice_coche, int indice_mejora) {
  // The key takes the upgrade before the car, the reverse of this method's parameters: car 5,
  // upgrade 2 is NivelMejora_2_Coche_5.
  return kNivelMejora.Leer(indice_mejora, indice_coche);
}

void VariablesGlobalesCoches::SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora) {
  kNivelMejora.Escribir(nivel_mejora, indice_mejora, indice_coche);
}

int VariablesGlobalesCoches::GetResistenciaCoche() { return VariablesGlobalesOpciones::GetResistenciaCoche(); }

int VariablesGlobalesCoches::GetCosteDesbloqueoCoche(int indice_coche) {
  return EntradaOCero(kCostesCoches, indice_coche);
}

int VariablesGlobalesCoches::GetCosteMejora(int nivel_mejora) { return EntradaOCero(kCostesMejoras, nivel_mejora); }

float VariablesGlobalesCoches::ModificadoresParametrosCoche(int parametro, int coche) {
  return EntradaOCero(EntradaOCero(kPrestaciones, parametro), coche);
}

std::span<Coche> VariablesGlobalesCoches::ObtenerArrayModeloCoches(int indice_coche) {
  if (!IndiceValido(indice_coche, kNumeroModelos)) return {};
  // The span views the model's vector without owning it, so adding or removing records there can
  // leave it dangling.
  return array_coches_modelo[indice_coche];
}

void VariablesGlobalesCoches::InicializarTexturasPredeterminadas() {
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    array_texturas_carrocerias_predeterminadas[modelo] =
        Resources::Load<Texture>(fmt::format("TexturasCochesLibreas/TexturaCoche_{}", modelo));
  }
  // One picture serves the halo models other than 11.
  textura_halo_predeterminada_coche_3_6 = Resources::Load<Texture>("TexturasHalos/TexturaHaloCoche_6");
  textura_halo_predeterminada_coche_11 = Resources::Load<Texture>("TexturasHalos/TexturaHaloCoche_11");
}

void VariablesGlobalesCoches::ReestablecerTexturasCoches() {
  // Loading comes first because the loop hands out the static pointers as they stand.
  InicializarTexturasPredeterminadas();
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    for (Coche& coche : array_coches_modelo[modelo]) {
      coche.EstablecerTexturas(array_texturas_carrocerias_predeterminadas[modelo], HaloPredeterminado(modelo));
    }
  }
}

float VariablesGlobalesCoches::DownForce(float velocidad_km_h, float factor_aleron_trasero) {
  const float x = InverseLerp(kVelocidadInicioCarga, kVelocidadPlenaCarga, velocidad_km_h);
  // The power of 1.5 makes the load build slowly at first. At 225 km/h x is 0.5 and its weight
  // about 0.354, so a factor of 0.6 becomes about 0.74.
  return Lerp(factor_aleron_trasero, 1.0f, x * std::sqrt(x));
}

float VariablesGlobalesCoches::GetInputGiroMaximo(float velocidad, float velocidad_comienzo_reduccion) {
  const float exceso = velocidad - velocidad_comienzo_reduccion;
  // The limit falls as 10 / excess, which is exactly 1 at the margin, so there is no jump: 25 over
  // gives 0.4, and from 100 over it stays at 0.1. The test also keeps zero and negative excess out
  // of the division.
  return exceso > kMargenGiroCompleto ? std::max(kMargenGiroCompleto / exceso, kInputGiroMinimo) : 1;
}

void VariablesGlobalesCoches::CalcularFactorAjustesDesgasteNeumatico() {
  // The draw adds at most 0.0001, the gap between neighbouring base values, so a milder circuit
  // cannot end up harsher than a more abrasive one.
  factor_desgaste =
      DesgasteBase(VariablesGlobales::ObtenerIndiceCircuito()) + Random::Rules().Range(0, kVariacionDesgaste);
}

float VariablesGlobalesCoches::GetTiempoParada(int dificultad) {
  // Higher difficulties draw from shorter ranges; anything above 2 shares the shortest.
  if (dificultad <= 1) return Random::Rules().Range(3, 5);
  return dificultad == 2 ? Random::Rules().Range(2, 3) : Random::Rules().Range(1.5f, 2.5f);
}

}  // namespace pelvanto
