#pragma once

#include <array>
#include <optional>

#include "platform/render/mesh_renderer.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class ReferenciasIA;

/// Shows the compound on a computer car's tyres, and their shine on a wet track. It leaves the stock car alone.
class MaterialNeumaticosIA : public Component {
 public:
  MaterialPtr material_neumatico_ia;
  // By TipoNeumatico.
  std::array<TexturePtr, 5> array_texturas_originales_ia;
  std::array<TexturePtr, 6> array_sprites_neumaticos_hud_ia;

  const TexturePtr& GetSpritesNeumaticosMontadosIA(TipoNeumatico neumaticos_montados) const {
    return array_sprites_neumaticos_hud_ia.at(int(neumaticos_montados));
  }
  void EstablecerTexturaNeumaticosIA(TipoNeumatico neumaticos_montados);

 private:
  void OnFrame() override;
  void ModificarBrilloNeumaticosPistaMojada(bool pista_seca);

  std::optional<bool> estado_actual_pista_;  // Empty until the first frame.
};

/// Gives a computer car a tyre material of its own, so that it can show its own compound.
class AsignadorMaterialNeumaticosIA : public Component {
 public:
  std::vector<Handle<MeshRenderer>> array_renderer_neumaticos;
  Handle<ReferenciasIA> referencias;

  /// 0..20
  void AsignarMaterialNeumaticos(int indice_coche_ia);
};

}  // namespace pelvanto
