#pragma once

#include <memory>

namespace pelvanto {

class Texture;

/// The suit and the helmet that every driver wears until the player gives them a picture.
class VariablesGlobalesPilotos {
 public:
  static inline std::shared_ptr<Texture> textura_ropa_predeterminada;
  static inline std::shared_ptr<Texture> textura_casco_predeterminada;

  static void InicializarTexturasPredeterminadas();
  /// Dresses the whole roster again: the rivals' suits are dropped before each circuit loads.
  static void ReestablecerTexturasPilotos();
};

}  // namespace pelvanto
