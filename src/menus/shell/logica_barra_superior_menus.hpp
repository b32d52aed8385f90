#pragma once

#include "menus/shell/componente_menu.hpp"

namespace pelvanto {

class Button;

/// The back and home buttons of the top bar.
class LogicaBarraSuperiorMenus : public ComponenteMenu {
 public:
  Handle<Button> boton_atras;

  void CodigoBotonAtras();
  void CodigoBotonMenuPrincipal();

 private:
  void OnStart() override;
};

}  // namespace pelvanto
