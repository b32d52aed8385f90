#pragma once

#include <array>
#include <optional>

#include "driving/componente_coche_local.hpp"
#include "platform/render/material.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// Shows the compound on the player's tyres, and their shine on a dry or wet track. It leaves the stock car alone.
class MaterialNeumaticosPlayer : public ComponenteCocheLocal {
 public:
  MaterialPtr material_neumatico;
  std::array<TexturePtr, 5> array_texturas_originales;  ///< By TipoNeumatico.
  std::array<TexturePtr, 3> array_texturas_normal_map;  ///< Slick, intermediate, wet.

  void EstablecerTexturaNeumaticos(TipoNeumatico neumaticos_montados);

 private:
  void OnFrame() override;
  void ModificarBrilloNeumaticosPistaMojada(bool pista_seca);

  std::optional<bool> estado_actual_pista_;  // Empty until the first frame.
};

}  // namespace pelvanto
