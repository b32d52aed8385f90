#pragma once

#include <array>
#include <string>

#include "platform/ui/image.hpp"
#include "platform/ui/world_text.hpp"

namespace pelvanto {

/// Labels the podium and dresses its three drivers; then waits, fades out and moves on.
class LogicaEscenaPodium : public Component {
 public:
  Handle<WorldText> texto_circuito, texto_tipo_carrera;
  /// The winner's first.
  std::array<MaterialPtr, 3> array_materiales_ropa_pilotos_podium, array_materiales_casco_pilotos_podium;
  Handle<Image> panelTransicion;
  float tiempoEspera = 3;        ///< s
  float duracionTransicion = 2;  ///< s
  std::string escenaACargar;

 private:
  void OnCreate() override;
  void EstablecerTextos();
  void AsignarTexturasPilotosPodium();
  void ComenzarTransicion() { Start(FadeInPanel()); }
  Routine FadeInPanel();
  void CargarEscena();
};

}  // namespace pelvanto
