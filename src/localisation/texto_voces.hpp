#pragma once

#include <string>
#include <string_view>

namespace pelvanto {

/// The subtitles of the commentary and the team radio. What does not exist gives an empty text.
class TextoVoces {
 public:
  /// Clamped to 0..6.
  static void EstablecerIdioma(int nuevo_indice_idioma);

  /// For a 0-based championship round.
  static const std::string& GetIntroRonda(int indice_ronda);
  /// 0..3 dry from midday to night; 4 rain and 5 heavy rain expected; 6 rain and 7 heavy rain falling.
  static const std::string& GetIntroCondiciones(int indice_condiciones);
  /// A variant that the call lacks gives its first.
  static const std::string& GetTextoRadio(std::string_view message_id, int variante);

 private:
  static inline int indice_idioma_ = 0;
};

}  // namespace pelvanto
