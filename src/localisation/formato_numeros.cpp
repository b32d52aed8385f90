/*
 * Writes an integer as text and inserts the selected language's separator every three digits, from
 * the right.
 */
#include "localisation/formato_numeros.hpp"

#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr int kIngles = 1;
constexpr int kFrances = 4;

}  // namespace

std::string ConMiles(std::int64_t cantidad) {
  const int idioma = VariablesGlobalesOpciones::GetIdiomaSeleccionadoGuardado();
  const char* separador = idioma == kIngles ? "," : idioma == kFrances ? "\u00A0" : ".";
  std::string texto = std::to_string(cantidad);
  // Going from the right keeps the earlier positions valid: 1250000 is cut at 4, then at 1. For
  // negatives the bound is 1, so -250000 becomes -250.000 with no separator after the sign.
  for (int corte = int(texto.size()) - 3; corte > (cantidad < 0); corte -= 3) texto.insert(corte, separador);
  return texto;
}

}  // namespace pelvanto
