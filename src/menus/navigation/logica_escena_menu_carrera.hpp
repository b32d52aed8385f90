#pragma once

#include "menus/shell/componente_menu.hpp"

namespace pelvanto {

class Label;
class MenuEstrategia;

/// The menu before a session. It turns a championship round into its qualifying when that is still to be run.
class LogicaEscenaMenuCarrera : public ComponenteMenu {
 public:
  Handle<Object> panel_estrategia;
  Handle<Object> panel_principal;
  Handle<MenuEstrategia> script_menu_estrategia;
  Handle<Object> boton_menu_estrategia;
  Handle<Label> guitext_nombre_circuito_actual;
  Handle<Label> guitext_tipo_carrera;
  Handle<Label> guitext_vueltas;
  Handle<Object> barra_superior;

  void BotonContinuar();
  void BotonOpciones();
  void BotonAbrirPanelEstrategia();
  void BotonCerrarPanel();

 private:
  void OnCreate() override;
  void OnStart() override;
  void CerrarPaneles(bool principal, bool estrategia, bool barra);
  void SetTextoTipoCarrera(std::string_view texto);
};

}  // namespace pelvanto
