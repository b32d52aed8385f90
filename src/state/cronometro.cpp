/*
 * Turns seconds into clock text. ConstruirCronometro must run first, because the formatters that
 * return references only look entries up in its two tables; until then those entries are empty.
 * The total race time has no upper table limit, so it is formatted afresh on each call.
 */
#include "state/cronometro.hpp"

#include <cmath>

#include <fmt/core.h>

#include "state/cache_textos.hpp"
#include "state/constantes.hpp"

namespace pelvanto {
namespace {

constexpr int kSegundosTabla = 180;
/// Far beyond any race, and small enough that its hundredths fit an int.
constexpr float kTiempoMaximo = 1e7f;

CacheTextos<kSegundosTabla> array_tiempos;
// One entry for each hundredth: 65.5 seconds is entry 6550, "01:05.50".
CacheTextos<kSegundosTabla * 100> array_tiempos_exacto;

// NaN and the infinities must be caught before the clamp, since converting them to int later would
// be undefined.
float Sanear(float t) { return std::isfinite(t) ? std::clamp(t, 0.0f, kTiempoMaximo) : 0; }

std::string ConCentesimas(int segundos, int centesimas) {
  return fmt::format("{:02}:{:02}.{:02}", segundos / 60, segundos % 60, centesimas);
}

}  // namespace

const std::string Cronometro::texto_no_time = "No Time";
const std::string Cronometro::texto_mas_3_min = "> 03:00";

void Cronometro::ConstruirCronometro() {
  array_tiempos.Rellenar([](int segundos) { return fmt::format("{:02}:{:02}", segundos / 60, segundos % 60); });
  array_tiempos_exacto.Rellenar([](int centesimas) { return ConCentesimas(centesimas / 100, centesimas % 100); });
}

const std::string& Cronometro::TiempoCronoTexto(float tiempo_crono) {
  const float t = Sanear(tiempo_crono);
  return t >= kSegundosTabla ? texto_mas_3_min : array_tiempos[int(t)];
}

const std::string& Cronometro::TiempoCronoTextoExacto(float tiempo_crono) {
  const float t = Sanear(tiempo_crono);
  return t >= kSegundosTabla ? texto_mas_3_min : array_tiempos_exacto[int(t * 100)];
}

const std::string& Cronometro::FormatearTiempo(float t) {
  // Negative and non-finite times also come out of Sanear as 0, so they read "No Time" too.
  return Sanear(t) == 0 || t == kSinTiempo ? texto_no_time : TiempoCronoTextoExacto(t);
}

std::string Cronometro::FormatearTiempoTotalCarrera(float t) {
  // Both halves come from one number: the product can round up into the next second.
  const int centesimas = int(Sanear(t) * 100);
  return ConCentesimas(centesimas / 100, centesimas % 100);
}

}  // namespace pelvanto
