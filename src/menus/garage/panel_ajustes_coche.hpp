#pragma once

#include "menus/garage/panel_con_selectores.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"

namespace pelvanto {

/// The base of the two set-up panels, in the garage and in a race. Moving a slider is a preview; closing always saves.
class PanelAjustesCoche : public PanelConSelectores {
 public:
  /// The model whose set-up it edits.
  int coche_seleccionado = 0;
  bool escena_carrera = false;

  void EstablecerDatosCocheActual(int indice_coche);
  /// From the store to the sliders.
  virtual void CargarAjustesCoche(int indice_coche) = 0;
  /// From the sliders to the store, the set-up in force and, in a race, the running car.
  virtual void GuardarAjustesCoche(int indice_coche) = 0;

  void ActivarPanelAjuste(int indice_ajuste) { Seleccionar(indice_ajuste); }
  void BotonActivarPanelCentralAjuste(int indice_boton);
  void BotonCerrarYGuardarConfiguracion();

 protected:
  virtual void PrepararSliders() = 0;
  /// In a duel the panel can be closed before this machine's car has spawned; that car then starts on what was saved.
  bool HayCocheEnPista() const;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
