#pragma once

#include <array>

#include "menus/garage/panel_ajustes_coche.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// The Standard set-up: one of three sets for each of five systems.
class LogicaPanelAjustesCocheStandard : public PanelAjustesCoche {
 public:
  static constexpr int kNumeroAjustes = 5;

  struct Mando {
    Handle<Slider> slider;
    Handle<Label> texto_valor;
    /// The set's three effects.
    std::array<Handle<Label>, 3> textos_valores_set;
  };
  /// By AjusteStandard.
  std::array<Mando, kNumeroAjustes> mandos;

  void CargarAjustesCoche(int indice_coche) override;
  void GuardarAjustesCoche(int indice_coche) override;
  void OnSliderModificado(float valor, AjusteStandard ajuste);

 private:
  void PrepararSliders() override;
};

}  // namespace pelvanto
