#pragma once

#include <array>

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

/// Paints the showroom materials of all twelve models in the player's liveries.
class MaterialesCoche : public Component {
 public:
  std::array<MaterialPtr, kNumeroModelos> array_materiales_carrocerias;
  /// Null for a model without one.
  std::array<MaterialPtr, kNumeroModelos> array_materiales_halos;

  void EstablecerMateriales();

 private:
  void OnStart() override { EstablecerMateriales(); }
};

}  // namespace pelvanto
