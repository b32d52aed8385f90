/*
 * Serves commentary and radio subtitles from the cached table of the selected language. The
 * language index is separate from TextoJuego's map, so both have to be set; a reference obtained
 * before a change still shows the old language.
 */
#include "localisation/texto_voces.hpp"

#include <algorithm>

#include "localisation/tabla_textos.hpp"

namespace pelvanto {
namespace {

const std::string kVacio;

const std::string& Entrada(const std::vector<std::string>& textos, int indice, const std::string& si_falta) {
  return indice >= 0 && indice < std::ssize(textos) ? textos[indice] : si_falta;
}

}  // namespace

void TextoVoces::EstablecerIdioma(int nuevo_indice_idioma) {
  indice_idioma_ = std::clamp(nuevo_indice_idioma, 0, kNumeroIdiomas - 1);
}

const std::string& TextoVoces::GetIntroRonda(int indice_ronda) {
  return Entrada(TablaTextos::De(indice_idioma_).intro_ronda, indice_ronda, kVacio);
}

const std::string& TextoVoces::GetIntroCondiciones(int indice_condiciones) {
  return Entrada(TablaTextos::De(indice_idioma_).intro_condiciones, indice_condiciones, kVacio);
}

const std::string& TextoVoces::GetTextoRadio(std::string_view message_id, int variante) {
  const auto& radio = TablaTextos::De(indice_idioma_).radio;
  const auto llamada = radio.find(message_id);
  // front() is evaluated even when the variant exists, so each radio call needs at least one text.
  // With three variants, 5 and -1 both give the first.
  return llamada == radio.end() ? kVacio : Entrada(llamada->second, variante, llamada->second.front());
}

}  // namespace pelvanto
