/*
 * Runs the garage around contador_coche_, the model on show. CambiarCoche changes it and brings
 * the price, purchase state, model, bars and setup panels into line, while GestionarGUIActivos
 * chooses the view. Browsing leaves the stored choice of car alone until BotonGuardarConfiguracion
 * writes it and leaves the scene.
 */
#include "menus/garage/logica_escena_seleccion_coche.hpp"

#include "localisation/formato_numeros.hpp"
#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "menus/garage/barras_estado_coche.hpp"
#include "menus/garage/ficha_coche.hpp"
#include "menus/garage/logica_panel_edicion_coche.hpp"
#include "menus/garage/logica_panel_mejoras_coche.hpp"
#include "menus/garage/panel_ajustes_coche.hpp"
#include "menus/shell/escenas.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "platform/core/log.hpp"
#include "presentation/cars/libreas.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

using Coches = VariablesGlobalesCoches;

void LogicaEscenaSeleccionCoche::OnCreate() {
  contador_coche_ = Coches::GetCocheSeleccionado();
  // A race releases the liveries of every model but its own, so one of any two tells.
  if (Coches::ObtenerArrayModeloCoches(0)[0].textura_carroceria &&
      Coches::ObtenerArrayModeloCoches(1)[0].textura_carroceria)
    return;
  // After a race in model 0, that model still has its texture but model 1 does not, so the test of
  // both fails and the liveries are restored before OnStart paints with them.
  Coches::ReestablecerTexturasCoches();
  Log::Info("REESTABLECIENDO");
}

void LogicaEscenaSeleccionCoche::OnStart() {
  // The model comes first: enabling the bars with the main view makes them read the upgrades of
  // the index set here.
  CambiarCoche(contador_coche_);
  GestionarGUIActivos(Vista::principal);
}

int LogicaEscenaSeleccionCoche::GetIndiceCocheIndividual(int indice_equipo, int indice_pareja) const {
  // kModeloNascar has a record for each car, two to a team, so team 3 with pair index 1 gives 1 +
  // 2 * 3 = 7. Other models have one record for the team, which gives 3 whatever the pair.
  return contador_coche_ == kModeloNascar ? indice_pareja + 2 * indice_equipo : indice_equipo;
}

void LogicaEscenaSeleccionCoche::CambiarCoche(int indice_coche) {
  // Must change before the calls below, since the painting methods read this member and not the
  // argument.
  contador_coche_ = indice_coche;
  EstablecerIndicadorIndice(indice_coche);
  EstablecerTextoDesbloqueo(indice_coche);
  ComprobarCocheDesbloqueado(indice_coche);
  MostrarModeloCoche(indice_coche);
  // Set before ReescalarBarras, which reads the upgrade levels through it.
  script_barras_estado_coche_principal->SetIndiceCoche(indice_coche);
  script_barras_estado_coche_principal->ReescalarBarras();
  script_panel_ajustes_coche_standard->EstablecerDatosCocheActual(indice_coche);
  script_panel_ajustes_coche_simulacion->EstablecerDatosCocheActual(indice_coche);
}

void LogicaEscenaSeleccionCoche::EstablecerIndicadorIndice(int indice_coche) {
  indicador_indice_coche->SetText(std::to_string(indice_coche + 1));
}

void LogicaEscenaSeleccionCoche::EstablecerTextoDesbloqueo(int indice_coche) {
  texto_coste_creditos->SetText(ConMiles(Coches::GetCosteDesbloqueoCoche(indice_coche)));
}

void LogicaEscenaSeleccionCoche::ComprobarCocheDesbloqueado(int indice_coche) {
  // Kept for AbrirSiEstaComprado, so this method must run after each purchase as well as each
  // change of model.
  coche_desbloqueado_ = Coches::GetCocheComprado(indice_coche) == 1;
  HUD_comprar->SetActive(!coche_desbloqueado_);
  HUD_jugar->SetActive(coche_desbloqueado_);
  for (Button* boton : {boton_upgrade_car, botones_abrir_menu_ajustes[0], botones_abrir_menu_ajustes[1]})
    boton->interactable = coche_desbloqueado_;
  script_ficha_coche->Mostrar(indice_coche);
}

void LogicaEscenaSeleccionCoche::MostrarModeloCoche(int numero_coche) {
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo)
    array_modelos_coches[modelo]->SetActive(modelo == numero_coche);
  // A model newly on show wears the livery of team 0, and of its first car where the cars have
  // their own.
  EstablecerMateriales(0, 0);
  EstablecerMaterialesHalo(0);
}

void LogicaEscenaSeleccionCoche::EstablecerMateriales(int indice_equipo, int indice_pareja) {
  const int indice = GetIndiceCocheIndividual(indice_equipo, indice_pareja);
  PintarCarroceria(*array_materiales_carrocerias[contador_coche_],
                   Coches::ObtenerArrayModeloCoches(contador_coche_)[indice]);
}

void LogicaEscenaSeleccionCoche::EstablecerMaterialesHalo(int indice_equipo) {
  // The material is null on a model without a halo, so this return must come before it is
  // dereferenced.
  if (!ModeloTieneHalo(contador_coche_)) return;
  PintarHalo(*array_materiales_halos[contador_coche_],
             Coches::ObtenerArrayModeloCoches(contador_coche_)[indice_equipo]);
}

// Sets each part on or off from the view alone, so the view shown before does not matter. The bars
// are the one part shared by two views.
void LogicaEscenaSeleccionCoche::GestionarGUIActivos(Vista vista) {
  menu_principal->SetActive(vista == Vista::principal);
  barra_superior->SetActive(vista == Vista::principal);
  menu_ajustes_standard->SetActive(vista == Vista::ajustes_standard);
  menu_ajustes_simulacion->SetActive(vista == Vista::ajustes_simulacion);
  menu_mejoras->SetActive(vista == Vista::mejoras);
  menu_edicion_coches->SetActive(vista == Vista::edicion_coches);
  script_barras_estado_coche_principal->object().SetActive(vista == Vista::principal || vista == Vista::mejoras);
  // The parts below belong to the editor and depend on the model, so they are worked out each time
  // it opens.
  if (vista != Vista::edicion_coches) return;

  const bool individual = contador_coche_ == kModeloNascar;
  panel_halo->SetActive(ModeloTieneHalo(contador_coche_));
  boton_cargar_librea_carroceria->SetActive(individual || ModeloTieneHalo(contador_coche_));
  panel_equipo->SetActive(!individual);
  panel_individual->SetActive(individual);
}

void LogicaEscenaSeleccionCoche::BotonCoche(int indice_coche) {
  Pulsar();
  CambiarCoche(indice_coche);
}

void LogicaEscenaSeleccionCoche::BotonComprarConCreditos() {
  const int precio = Coches::GetCosteDesbloqueoCoche(contador_coche_);
  // A balance equal to the price is enough: 5000 credits buy a car that costs 5000 and leave 0.
  if (VariablesGlobales::GetCreditos() < precio) return;
  Coches::SetCocheComprado(contador_coche_);
  VariablesGlobales::SumarCreditos(-precio);
  script_barra_superior->ActualizarHUDCreditos();
  // Last, because it redraws the card and the buttons from the purchase and the balance changed
  // above.
  ComprobarCocheDesbloqueado(contador_coche_);
}

// The way into the upgrades and the two setup views. For a car not yet bought it gives no press
// response and leaves the view as it is.
void LogicaEscenaSeleccionCoche::AbrirSiEstaComprado(Vista vista) {
  if (!coche_desbloqueado_) return;
  Pulsar();
  GestionarGUIActivos(vista);
}

void LogicaEscenaSeleccionCoche::BotonMejorasCoche() {
  script_logica_panel_mejora->ActivarPanelMejora(0);
  AbrirSiEstaComprado(Vista::mejoras);
}

// Does not pass through AbrirSiEstaComprado, so liveries can be edited on a car that has not been
// bought.
void LogicaEscenaSeleccionCoche::BotonMenuEdicionCoches() {
  Pulsar();
  GestionarGUIActivos(Vista::edicion_coches);
  script_logica_panel_edicion_coche->EstablecerPanelEquipo(0, 0);
  script_logica_panel_edicion_coche->ResetearContadores();
}

void LogicaEscenaSeleccionCoche::BotonCerrarPaneles() {
  Pulsar();
  GestionarGUIActivos(Vista::principal);
  // The editor can leave another team's livery on the model, so the main view goes back to team 0.
  EstablecerMateriales(0, 0);
  EstablecerMaterialesHalo(0);
}

// Makes the model on show the selected car and applies its settings before changing scene. The
// achievements for buying and upgrading are tested here, not in BotonComprarConCreditos.
void LogicaEscenaSeleccionCoche::BotonGuardarConfiguracion() {
  VariablesGlobales::venimos_de_configuracion_monoplaza = true;
  Coches::SetCocheSeleccionado(contador_coche_);
  Configuracion::AsignacionValoresAjustesCoche(contador_coche_);
  GestionadorLogrosDesbloqueados::ComprobarLogros_5_6_7();
  IrA(escenas::kIntermedia);
}

}  // namespace pelvanto
