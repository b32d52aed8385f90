/*
 * Keeps one mutable map of interface texts and answers lookups in it by game mode, tyre, number or
 * key. The map starts as a copy of language 0; EstablecerIdioma overwrites its strings in place,
 * so references handed out earlier show the new language. Lookups without a text return a shared
 * empty string.
 */
#include "localisation/texto_juego.hpp"

#include <fmt/core.h>

namespace pelvanto {
namespace {

const std::string kVacio;

/// A function, because the members of ClavesTexto bind to it before main.
StringMap<std::string>& TextosActuales() {
  // A copy, because EstablecerIdioma writes to it and the cached table has to keep its own texts.
  static StringMap<std::string> textos = TablaTextos::De(0).interfaz;
  return textos;
}

}  // namespace

// A key that the new language lacks keeps the text it had before.
void TextoJuego::EstablecerIdioma(int indice_idioma) {
  // One by one: assigning the map would move the strings that the members refer to.
  for (const auto& [clave, texto] : TablaTextos::De(indice_idioma).interfaz) TextosActuales()[clave] = texto;
}

const std::string& TextoJuego::GetTituloTipoCarrera(TipoModoJuego modo_juego) {
  switch (modo_juego) {
    case TipoModoJuego::CampeonatoDelMundo: return carrera;
    case TipoModoJuego::Entrenamiento: return boton_entrenamiento;
    case TipoModoJuego::Clasificacion: return carrera_de_clasificacion;
    case TipoModoJuego::CarreraRapida: return titulo_carrera_rapida;
    case TipoModoJuego::Torneo: return titulo_torneo;
    // Multiplayer has no title here and leaves the switch for the empty text.
    case TipoModoJuego::Multijugador: break;
  }
  return kVacio;
}

const std::string& TextoJuego::GetNombreNeumaticoSeleccionado(TipoNeumatico neumatico) {
  switch (neumatico) {
    case TipoNeumatico::blandos: return nombre_neumaticos_blandos;
    case TipoNeumatico::medios: return nombre_neumaticos_medios;
    case TipoNeumatico::duros: return nombre_neumaticos_duros;
    case TipoNeumatico::lluvia_intermedios: return nombre_neumaticos_lluvia_intermedios;
    case TipoNeumatico::lluvia_extrema: return nombre_neumaticos_lluvia_extrema;
    case TipoNeumatico::nascar: return nombre_neumaticos_nascar;
  }
  return kVacio;
}

// Achievement 3 is looked up as titulo_logro_3.
const std::string& TextoJuego::GetTituloLogro(int logro) { return Buscar(fmt::format("titulo_logro_{}", logro)); }

const std::string& TextoJuego::GetTituloRango(int rango) { return Buscar(fmt::format("titulo_rango_{}", rango)); }

const std::string& TextoJuego::Buscar(std::string_view clave) {
  const auto entrada = TextosActuales().find(clave);
  return entrada == TextosActuales().end() ? kVacio : entrada->second;
}

}  // namespace pelvanto
