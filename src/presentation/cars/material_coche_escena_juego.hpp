#pragma once

#include "driving/componente_coche_local.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {

/// Paints the player's car and dresses its driver when a race starts.
class MaterialCocheEscenaJuego : public ComponenteCocheLocal {
 public:
  MaterialPtr material_carroceria;
  MaterialPtr material_halo;  ///< Null on a model without one.
  MaterialPtr material_casco;
  MaterialPtr material_ropa;

  void IniciarMaterialCoche();
  /// A duel's livery: the model's default one in the colour chosen for it.
  void EstablecerMaterialesMultijugador(int indice_color);

 private:
  void Iniciar() override { IniciarMaterialCoche(); }
  void EstablecerMateriales();
  void VestirPiloto();
};

}  // namespace pelvanto
