#pragma once

#include <array>
#include <string_view>

#include "menus/garage/panel_con_selectores.hpp"
#include "platform/ui/label.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

class BarrasEstadoCoche;
class HUDDineroBarraSuperior;

/// Sells the ten levels of each of the shown model's five parts.
class LogicaPanelMejorasCoche : public PanelConSelectores {
 public:
  template <class T>
  using PorPieza = std::array<T, kNumeroMejoras>;

  Handle<Label> icono_partes_mejora;
  /// Names in the icon font.
  PorPieza<std::string_view> texturas_partes_mejora;
  /// The price of the next level.
  PorPieza<Handle<Label>> array_textos_botones_mejora;
  PorPieza<Handle<Image>> array_barras_nivel;
  PorPieza<Handle<Object>> array_botones_comprar_mejora;
  Handle<Label> texto_nivel_mejora_panel_central, texto_creditos_disponibles;
  Handle<HUDDineroBarraSuperior> script_hud_barra_superior;
  Handle<BarrasEstadoCoche> script_barras_estado_coche_principal;

  void ActivarPanelMejora(int indice_mejora);
  void EstablecerTextoNivelMejoraPanelCentral(int indice_mejora);
  void EstablecerTextosBotonesMejoras();

  void BotonActivarMejoraPanelCentral(int indice_boton);
  /// Does nothing with too few credits, or at the top level.
  void BotonComprarMejora(int indice_boton);

 private:
  void BloqueAplicarMejora(int indice_mejora);
  int Nivel(int indice_mejora) const;
};

}  // namespace pelvanto
