/*
 * Shows one panel of the guide at a time and keeps the button, marker and title of its tab in
 * step. The tab buttons and the enabling of the panel all go through SeleccionarPestana, which
 * rewrites every tab and so needs no memory of the previous one.
 */
#pragma once

#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// The four tabs of the game's guide.
class LogicaPanelInformacionJuego : public Component {
 public:
  std::vector<Handle<Object>> paneles_informacion;
  std::vector<Handle<Button>> botones_pestanas;
  std::vector<Handle<Image>> indicadores_pestanas;
  std::vector<Handle<Label>> textos_pestanas;
  Color color_activado = Color::Hex(0xC83232);
  Color color_desactivado = Color::Hex(0x787878);

  void BotonCampeonato() { SeleccionarPestana(0); }
  void BotonConduccion() { SeleccionarPestana(1); }
  void BotonRebufo() { SeleccionarPestana(2); }
  void BotonAsistencias() { SeleccionarPestana(3); }

  void SeleccionarPestana(int indice) {
    // The panels set the count, and at() throws if another list is shorter. The chosen tab's
    // button is disabled, so it cannot be pressed again.
    for (int pestana = 0; pestana < int(paneles_informacion.size()); ++pestana) {
      const bool elegida = pestana == indice;
      paneles_informacion[pestana]->SetActive(elegida);
      botones_pestanas.at(pestana)->interactable = !elegida;
      indicadores_pestanas.at(pestana)->color = elegida ? color_activado : color_desactivado;
      textos_pestanas.at(pestana)->color = elegida ? kWhite : color_desactivado;
    }
  }

 private:
  void OnEnable() override { BotonConduccion(); }
};

}  // namespace pelvanto
