#pragma once

#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// How the championship stands, on the main menu.
class LogicaDatosMenuPrincipal : public Component {
 public:
  Handle<Label> creditos_barra_superior;
  Handle<Label> guitext_titulo_siguiente_carrera;
  Handle<Label> guitext_titulo_nombre_circuito;
  /// By round.
  std::vector<TexturePtr> array_banderas;
  Handle<Image> icono_bandera;
  Handle<Label> guitext_puntos_piloto, guitext_posicion_piloto;
  Handle<Label> guitext_puntos_constructores, guitext_posicion_constructores;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
