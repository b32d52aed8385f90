/*
 * Draws the bars and numbers of a car model. ReescalarBarras stores the upgrade levels, sets the
 * bars to zero and writes the numbers; OnFrame then eases the bars towards their widths. The
 * levels are kept from that moment, so ReescalarBarras must run again after an upgrade or a change
 * of model.
 */
#include "menus/garage/barras_estado_coche.hpp"

#include <fmt/core.h>

#include "platform/core/time.hpp"
#include "platform/ui/rect.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

using Coches = VariablesGlobalesCoches;

/// From a base figure to a percentage of the background.
constexpr std::array array_multiplicadores_prestaciones{0.2f, 4.1f, 22.2f, 0.5f};
/// What one upgrade level does to the number.
constexpr std::array array_multiplicador_prestaciones_texto{1.0f, -0.05f, 0.05f, 0.5f};
// Percentage points for each level: levels adding up to 8 make the upgrade bar 4 points longer
// than the base bar.
constexpr float kPorcentajePorNivel = 0.5f;
/// The two upgrade parts that feed each bar.
constexpr std::pair<int, int> kPiezas[] = {{0, 4}, {0, 1}, {2, 4}, {2, 3}};
constexpr const char* kFormatos[] = {"{:g} Km/h", "{:g} seg", "{:g} t", "+{:g}%"};

}  // namespace

void BarrasEstadoCoche::ReescalarBarras() {
  for (int barra = 0; barra < kNumeroBarras; ++barra) {
    // Both parts weigh the same, so levels 3 and 2 store 5. Parts 0, 2 and 4 feed two bars each.
    array_mejora_prestacion_[barra] = float(Coches::GetNivelMejoraCoche(indice_coche, kPiezas[barra].first) +
                                            Coches::GetNivelMejoraCoche(indice_coche, kPiezas[barra].second));
    array_barras_prestaciones[barra]->size_delta.x = array_barras_mejoras[barra]->size_delta.x = 0;
  }
  EstablecerHUDNumericoBarrasEstadoCoche();
}

void BarrasEstadoCoche::EstablecerHUDNumericoBarrasEstadoCoche() {
  for (int barra = 0; barra < kNumeroBarras; ++barra) {
    // For bar 1, a base of 3 and levels adding up to 6 give 3 - 0.3, shown as 2.7 seg: the time
    // falls while its bar grows.
    const float cifra = Coches::ModificadoresParametrosCoche(barra, indice_coche) +
                        array_mejora_prestacion_[barra] * array_multiplicador_prestaciones_texto[barra];
    array_texto_hud_numerico_barras_estado[barra]->SetText(fmt::format(fmt::runtime(kFormatos[barra]), cifra));
  }
}

void BarrasEstadoCoche::OnFrame() {
  const float factor_conversion = fondo_barra_velocidad_maxima_coche->size().x / 100;
  const auto acercar = [&](Rect& barra, float porcentaje) {
    // Covers a share of the remaining gap, so the bar slows as it arrives. With smooth at 2 and a
    // frame of 0.02 s, that is 4% of the gap.
    barra.size_delta.x = Lerp(barra.size_delta.x, porcentaje * factor_conversion, smooth * Time::delta());
  };
  for (int barra = 0; barra < kNumeroBarras; ++barra) {
    const float base =
        Coches::ModificadoresParametrosCoche(barra, indice_coche) * array_multiplicadores_prestaciones[barra];
    acercar(*array_barras_prestaciones[barra], base);
    acercar(*array_barras_mejoras[barra], base + array_mejora_prestacion_[barra] * kPorcentajePorNivel);
  }
}

}  // namespace pelvanto
