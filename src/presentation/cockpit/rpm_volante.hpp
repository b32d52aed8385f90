#pragma once

#include <array>

#include "presentation/cockpit/componente_cabina.hpp"

namespace pelvanto {

class MeshRenderer;

/// The shift lights: they come on one after another as the next change up nears.
class RPMVolante : public ComponenteCabina {
 public:
  std::array<Handle<MeshRenderer>, 3> array_luces;

 private:
  void OnFrame() override;
};

}  // namespace pelvanto
