#pragma once

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Paints the player's car and dresses its driver when a race starts.
class MaterialCocheEscenaJuego : public Component {
 public:
  MaterialPtr material_carroceria;
  MaterialPtr material_halo;  ///< Null on a model without one.
  MaterialPtr material_casco;
  MaterialPtr material_ropa;

  void IniciarMaterialCoche();
  /// A duel's livery: the model's default one in the colour chosen for it.
  void EstablecerMaterialesMultijugador(int indice_color);

 private:
  // On every car, since a duel's opponent is painted too.
  void OnCreate() override { IniciarMaterialCoche(); }
  void EstablecerMateriales();
  void VestirPiloto();
};

}  // namespace pelvanto
