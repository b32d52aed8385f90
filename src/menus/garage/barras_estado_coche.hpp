#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// A model's top speed, acceleration, grip and brakes: each a base bar, a longer one for its upgrades, and a number.
class BarrasEstadoCoche : public Component {
 public:
  static constexpr int kNumeroBarras = 4;

  std::array<Handle<Label>, kNumeroBarras> array_texto_hud_numerico_barras_estado;
  /// Its width stands for 100%.
  Handle<Rect> fondo_barra_velocidad_maxima_coche;
  /// Both have their pivot at the background's left edge.
  std::array<Handle<Rect>, kNumeroBarras> array_barras_prestaciones, array_barras_mejoras;
  float smooth = 2;  ///< A second.
  int indice_coche = 0;

  void SetIndiceCoche(int indice) { indice_coche = indice; }
  /// Reads the upgrades again, and lets the bars grow from nothing.
  void ReescalarBarras();
  void EstablecerHUDNumericoBarrasEstadoCoche();

 private:
  void OnEnable() override { ReescalarBarras(); }
  void OnFrame() override;

  std::array<float, kNumeroBarras> array_mejora_prestacion_{};
};

}  // namespace pelvanto
