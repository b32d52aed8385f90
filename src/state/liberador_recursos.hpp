#pragma once

#include <vector>

#include "platform/core/signal.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Frees the liveries and suits that the coming race will not show, before its circuit loads. The records stay; the
/// garage, the suit editor and the podium give them their textures back.
class LiberadorRecursos : public Component {
 public:
  std::vector<MaterialPtr> array_materiales_ia;
  std::vector<MaterialPtr> array_materiales_halo_ia;
  /// By car model.
  std::vector<MaterialPtr> array_materiales_player;
  /// Raised about three seconds after Liberar.
  Signal<> onLiberacionCompleta;

  void Liberar() { Start(LiberarRecursosAsync()); }

 private:
  void OnCreate() override;
  Routine LiberarRecursosAsync();
  void LiberarCoches() const;
  void LiberarMateriales() const;

  int coche_seleccionado_ = 0;
};

}  // namespace pelvanto
