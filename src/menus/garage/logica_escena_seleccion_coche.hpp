#pragma once

#include <array>

#include "menus/shell/componente_menu.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

class BarrasEstadoCoche;
class FichaCoche;
class HUDDineroBarraSuperior;
class LogicaPanelEdicionCoche;
class LogicaPanelMejorasCoche;
class PanelAjustesCoche;

/// The garage: owns the model on show, sells it, and switches between the five views. The panels store their own
/// changes at once; saving stores only the choice of car.
class LogicaEscenaSeleccionCoche : public ComponenteMenu {
 public:
  enum class Vista { principal, ajustes_standard, ajustes_simulacion, mejoras, edicion_coches };

  std::array<Handle<Object>, kNumeroModelos> array_modelos_coches;
  /// By model; a halo's is null on a model without one.
  std::array<MaterialPtr, kNumeroModelos> array_materiales_carrocerias, array_materiales_halos;

  Handle<Label> indicador_indice_coche, texto_coste_creditos;
  Handle<Button> boton_upgrade_car;
  /// Standard, Simulacion.
  std::array<Handle<Button>, 2> botones_abrir_menu_ajustes;
  Handle<Object> HUD_comprar, HUD_jugar;

  Handle<Object> menu_principal, menu_ajustes_standard, menu_ajustes_simulacion, menu_mejoras, menu_edicion_coches;
  Handle<Object> panel_equipo, panel_individual, panel_halo, boton_cargar_librea_carroceria;
  Handle<Object> barra_superior;

  Handle<HUDDineroBarraSuperior> script_barra_superior;
  Handle<FichaCoche> script_ficha_coche;
  /// Seen in the main view and beside the upgrades.
  Handle<BarrasEstadoCoche> script_barras_estado_coche_principal;
  Handle<LogicaPanelMejorasCoche> script_logica_panel_mejora;
  Handle<PanelAjustesCoche> script_panel_ajustes_coche_standard, script_panel_ajustes_coche_simulacion;
  Handle<LogicaPanelEdicionCoche> script_logica_panel_edicion_coche;

  int GetIndiceCocheActual() const { return contador_coche_; }
  /// Of a car's record among those of the model on show.
  int GetIndiceCocheIndividual(int indice_equipo, int indice_pareja) const;

  /// These two put a record's livery on the model on show.
  void EstablecerMateriales(int indice_equipo, int indice_pareja);
  void EstablecerMaterialesHalo(int indice_equipo);

  void BotonCoche(int indice_coche);
  void BotonFlechaDerecha() { BotonCoche((contador_coche_ + 1) % kNumeroModelos); }
  void BotonFlechaIzquierda() { BotonCoche((contador_coche_ + kNumeroModelos - 1) % kNumeroModelos); }
  /// Does nothing with too few credits.
  void BotonComprarConCreditos();
  void BotonMejorasCoche();
  void BotonMenuAjustesStandard() { AbrirSiEstaComprado(Vista::ajustes_standard); }
  void BotonMenuAjustesSimulacion() { AbrirSiEstaComprado(Vista::ajustes_simulacion); }
  void BotonMenuEdicionCoches();
  void BotonCerrarPaneles();
  void BotonGuardarConfiguracion();

 private:
  void OnCreate() override;
  void OnStart() override;

  void CambiarCoche(int indice_coche);
  void EstablecerIndicadorIndice(int indice_coche);
  void EstablecerTextoDesbloqueo(int indice_coche);
  void ComprobarCocheDesbloqueado(int indice_coche);
  void MostrarModeloCoche(int numero_coche);
  void GestionarGUIActivos(Vista vista);
  void AbrirSiEstaComprado(Vista vista);

  int contador_coche_ = 0;
  bool coche_desbloqueado_ = false;
};

}  // namespace pelvanto
