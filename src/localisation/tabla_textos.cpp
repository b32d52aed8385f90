/*
 * Parses the built-in JSON of a language into a TablaTextos on first request and keeps it for the
 * rest of the run, so references into a table stay valid.
 */
#include "localisation/tabla_textos.hpp"

#include <optional>

#include <nlohmann/json.hpp>

namespace pelvanto {
namespace {

TablaTextos Leer(std::string_view archivo) {
  const nlohmann::json json = nlohmann::json::parse(archivo);
  TablaTextos tabla;
  json.at("interface").get_to(tabla.interfaz);
  json.at("round_intros").get_to(tabla.intro_ronda);
  json.at("condition_intros").get_to(tabla.intro_condiciones);
  json.at("radio").get_to(tabla.radio);
  return tabla;
}

}  // namespace

const TablaTextos& TablaTextos::De(int indice_idioma) {
  static std::array<std::optional<TablaTextos>, kNumeroIdiomas> tablas;
  std::optional<TablaTextos>& tabla = tablas.at(indice_idioma);
  // A failed parse throws before the assignment, so the slot stays empty and the next call tries
  // again.
  if (!tabla) tabla = Leer(kArchivosTextos[indice_idioma]);
  return *tabla;
}

}  // namespace pelvanto
