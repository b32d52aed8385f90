#pragma once

#include <functional>

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Checkpoints in a lap. The first is the start line, so lap k is complete at pass 10k + 1.
inline constexpr int kNumeroPosicionadores = 10;

/// Gives every car a chain of checkpoints of its own. Its object's children are the points, in lap order, each with a
/// marker child whose scale is the checkpoint's size in metres.
class CreadorPosicionadores : public Component {
 public:
  /// A Posicionador with a disabled trigger of unit size.
  std::function<void(Object&)> prefab_posicionador;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
