#pragma once

#include <string>
#include <vector>

#include "platform/render/mesh_renderer.hpp"
#include "presentation/cockpit/componente_cabina.hpp"

namespace pelvanto {

/// Slides the reflected sky over the player's bodywork as the car moves.
class CubemapScroller : public ComponenteCabina {
 public:
  std::vector<Handle<MeshRenderer>> partes_carroceria;
  std::string materialPropertyName{property::kReflectionScroll};
  float scrollSpeedFactor = 0.003f;  ///< For each metre.
  float maxSpeedForEffect = 30;      ///< m/s

 private:
  void OnFrame() override;

  float scrollValue_ = 0;
};

}  // namespace pelvanto
