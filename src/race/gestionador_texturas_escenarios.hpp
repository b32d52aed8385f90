#pragma once

#include <vector>

#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {

/// Dresses the scenery for the circuit, the weather and the hour, once.
class GestionadorTexturasEscenarios : public Component {
 public:
  std::vector<TexturePtr> array_texturas_asfalto_pista;
  MaterialPtr material_pista, material_pista_mojada;
  std::vector<TexturePtr> array_texturas_gradas;
  MaterialPtr material_grada;
  std::vector<TexturePtr> array_texturas_tribunas;
  MaterialPtr material_tribuna;
  std::vector<TexturePtr> array_texturas_publicidad;
  MaterialPtr material_publicidad;
  std::vector<TexturePtr> array_texturas_edificios;  ///< By day, then in the dark.
  MaterialPtr material_edificios;
  std::vector<MaterialPtr> materiales_arboles;
  std::vector<TexturePtr> texturas_bases_focos;
  MaterialPtr material_base_focos;

  void EstablecerTexturasArboles();
  void EstablecerTexturasEdificios();
  void EstablecerTexturaPistaSegunCircuito();
  void EstablecerTexturasLluvia();

 private:
  void OnStart() override;
};

}  // namespace pelvanto
