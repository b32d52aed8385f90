#pragma once

#include <vector>

#include "platform/core/color.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class Dropdown;
class Image;

/// Makes the dropdown on its object a choice of body colour: the closed one and each item show their colour.
class DropdownColoresCarroceria : public Component {
 public:
  /// Left empty, the dropdown's own face.
  Handle<Image> captionBackground;
  bool mostrarTexto = false;
  float factorLuminosidad = 1.5f;

 private:
  void OnStart() override;
  void RellenarOpciones();
  void AplicarColorCaption(int index);
  void ColorizarOpciones();
  Color AjustarLuminosidad(const Color& color) const;

  Handle<Dropdown> dropdown_;
  std::vector<Color> colores_;
};

}  // namespace pelvanto
