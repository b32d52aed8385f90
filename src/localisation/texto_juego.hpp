#pragma once

#include <string>
#include <string_view>

#include "localisation/claves_texto.hpp"
#include "localisation/tabla_textos.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// The interface texts in the current language, Spanish at first. Every key under "interface" in assets/texts/es.json
/// is a `const std::string&` member, as in `TextoJuego::titulo_torneo`; the build declares them in ClavesTexto.
class TextoJuego : public ClavesTexto {
 public:
  /// Labels already filled keep their text. Throws std::out_of_range, and changes nothing, outside 0..6.
  static void EstablecerIdioma(int indice_idioma);

  // These give an empty text for a value that has none.

  static const std::string& GetTituloTipoCarrera(TipoModoJuego modo_juego);
  static const std::string& GetNombreNeumaticoSeleccionado(TipoNeumatico neumatico);
  static const std::string& GetTituloLogro(int logro);
  static const std::string& GetTituloRango(int rango);

  /// By key. The reference stays valid and follows the language.
  static const std::string& Buscar(std::string_view clave);
};

}  // namespace pelvanto
