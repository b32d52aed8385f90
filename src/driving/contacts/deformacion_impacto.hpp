#pragma once

#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Dents a car's bodywork on request.
class DeformacionImpacto : public Component {
 public:
  Handle<Object> carroceria;  ///< It has the MeshRenderer.

  void DeformarCoche(const Contact& contacto);
  /// Draws the vertices near a point, in the bodywork's own axes, towards it.
  void DeformMesh(const Vec3& punto);
  void ResetDeformation();

 private:
  void OnStart() override;

  MeshPtr original_;  // Shared with other cars, so never written to.
};

}  // namespace pelvanto
