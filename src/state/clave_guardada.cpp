/*
 * Builds a key's text by putting integers in the {} places of a pattern, left to right.
 */
#include "state/clave_guardada.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace pelvanto {

// The check reserves 11 characters for each index, as many as -2147483648 takes, so the copies
// cannot overrun the buffer. "a{}_{}" with 3 and 12 gives "a3_12"; surplus indices are ignored.
void NombreClave::Rellenar(std::string_view patron, std::initializer_list<int> indices) {
  constexpr std::size_t kCifrasIndice = 11;
  if (patron.size() + indices.size() * kCifrasIndice > texto_.size()) throw std::length_error("a key is too long");
  char* fin = texto_.data();
  for (const int indice : indices) {
    const std::size_t hueco = patron.find("{}");
    if (hueco == patron.npos) break;
    fin = std::ranges::copy(patron.substr(0, hueco), fin).out;
    fin = std::to_chars(fin, fin + kCifrasIndice, indice).ptr;
    patron.remove_prefix(hueco + 2);
  }
  longitud_ = std::size_t(std::ranges::copy(patron, fin).out - texto_.data());
}

}  // namespace pelvanto
