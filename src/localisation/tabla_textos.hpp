#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/string_map.hpp"

namespace pelvanto {

inline constexpr int kNumeroIdiomas = 7;
inline constexpr int kIdiomaIngles = 1;
/// By language index; also the names of the files in assets/texts/.
inline constexpr std::array<std::string_view, kNumeroIdiomas> kCodigosIdioma{"es", "en", "pt", "id", "fr", "it", "de"};

/// Everything written or spoken in one language. The files in assets/texts/ are compiled in, so none can go missing.
struct TablaTextos {
  StringMap<std::string> interfaz;
  std::vector<std::string> intro_ronda;
  std::vector<std::string> intro_condiciones;
  /// The variants of each team-radio call.
  StringMap<std::vector<std::string>> radio;

  /// Throws std::out_of_range for a language that does not exist.
  static const TablaTextos& De(int indice_idioma);
};

/// The JSON of each language, by index; made by the build.
extern const std::array<std::string_view, kNumeroIdiomas> kArchivosTextos;

}  // namespace pelvanto
