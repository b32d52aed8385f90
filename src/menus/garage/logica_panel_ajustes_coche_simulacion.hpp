#pragma once

#include <array>

#include "menus/garage/panel_ajustes_coche.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// The Simulacion set-up: ten sliders over the physical values, each shown as a figure that a player can read.
class LogicaPanelAjustesCocheSimulacion : public PanelAjustesCoche {
 public:
  static constexpr int kNumeroAjustes = 10;

  struct Mando {
    Handle<Slider> slider;
    Handle<Label> texto_valor;
  };
  /// By AjusteSimulacion.
  std::array<Mando, kNumeroAjustes> mandos;

  void CargarAjustesCoche(int indice_coche) override;
  void GuardarAjustesCoche(int indice_coche) override;
  void OnSliderSimulacionModificado(float valor, AjusteSimulacion ajuste);

 private:
  void PrepararSliders() override;
};

}  // namespace pelvanto
