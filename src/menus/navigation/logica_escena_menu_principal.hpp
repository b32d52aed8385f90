/*
 * Declares the main menu as a set of button handlers over the race modes it inherits. Most
 * handlers only open a scene, while those defined in the source file also change global state
 * first. The guide and the menu proper replace each other through one private switch.
 */
#pragma once

#include "menus/navigation/logica_escena_otras_carreras.hpp"
#include "menus/shell/escenas.hpp"
#include "platform/services/links.hpp"

namespace pelvanto {

class Label;

/// The main menu. The buttons of the other race modes come with its base.
class LogicaEscenaMenuPrincipal : public LogicaEscenaOtrasCarreras {
 public:
  Handle<Object> gui_principal;
  // Shown in place of gui_principal and barra_superior: MostrarGuia turns those two off when this
  // goes on, and the reverse.
  Handle<Object> panel_informacion_juego;
  Handle<Object> barra_superior;
  // Written once, when the menu is created, so it shows the driving mode chosen by then.
  Handle<Label> texto_modo_conduccion_activado;

  void BotonContinuarCampeonatoDelMundo();
  void BotonOpciones();
  void BotonListadoClasificacion() { IrA(escenas::kClasificacion); }
  void BotonListadoConstructores() { IrA(escenas::kConstructores); }
  void BotonEquipos() { IrA(escenas::kEquipos); }
  void BotonConfiguracionMonoplaza() { IrA(escenas::kGaraje); }
  void BotonGuardadoNube() { IrA(escenas::kGuardadoNube); }
  void BotonRecordsOnline() { IrA(escenas::kRecordsOnline); }
  void BotonLogros() { IrA(escenas::kLogros); }
  void BotonEstadisticasJugador() { IrA(escenas::kEstadisticas); }

  void BotonInformacionJuego() { MostrarGuia(true); }
  void BotonCerrarPanelInformacionJuego() { MostrarGuia(false); }

  void BotonDiscord() { AbrirEnlace(Link::kDiscord); }
  void BotonInstagram() { AbrirEnlace(Link::kInstagram); }
  void BotonFacebook() { AbrirEnlace(Link::kFacebook); }
  void BotonYouTube() { AbrirEnlace(Link::kYouTube); }
  void BotonInstagramDeveloper() { AbrirEnlace(Link::kInstagramDeveloper); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void EstablecerTextoModoConduccionActual();
  void MostrarGuia(bool visible);
  void AbrirEnlace(Link enlace);
};

}  // namespace pelvanto
