#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/constantes.hpp"

namespace pelvanto {

/// What a career has earned, as it travels to the cloud and back. The members are named and ordered as in its JSON.
struct Progreso {
  using PorDificultad = std::array<int, kNumeroDificultades>;

  int credit = 0;
  std::array<int, kNumeroModelos> c_compr{};
  /// By model, then by part.
  std::array<int, kNumeroModelos * kNumeroMejoras> m_coches{};
  int punt_j = 0;
  std::array<int, kNumeroLogros> logros_des{};
  PorDificultad carreras_disp{}, podios_conseg{}, carreras_gan{};
  int aband = 0;
  int punt_t = 0;
  int camp_g = 0;

  static Progreso Capturar();
  std::string ComoJson() const;
  /// Empty unless the text is a whole snapshot with every value in its range.
  static std::optional<Progreso> DesdeJson(std::string_view texto);

  /// Never takes a car or an achievement away. Does not save the store.
  void AplicarProgresoGuardado() const;
};

}  // namespace pelvanto
