/*
 * Lets the player replace team icons, driver icons, suits and helmets with pictures of their own.
 * Both editors go through ElegirImagen, which loads and stores the picture, puts it in the team's
 * or driver's record and calls Refrescar to redraw. The records are the only source of what is
 * shown: the widgets and materials are repainted from them after every change.
 */
#include "menus/teams/editores_imagenes.hpp"

#include "menus/teams/logica_escena_equipos.hpp"
#include "platform/services/links.hpp"
#include "presentation/cars/libreas.hpp"
#include "state/images/texture_manager.hpp"
#include "state/images/variables_globales_texturas_cargadas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_pilotos.hpp"

namespace pelvanto {

using Archivos = VariablesGlobalesTexturasCargadas;

// The field is bound when the button is pressed and filled when the callback runs. If the player
// picks for team 2 and moves on to team 3, the picture still lands in team 2, while Refrescar
// redraws team 3. The reference must stay valid until then, so pass a field of a lasting record,
// never a local.
void EditorImagenes::ElegirImagen(TexturePtr& destino, std::string archivo, bool es_icono, int indice_equipo) {
  TextureManager::CargarTexturaYGuardar(*this, std::move(archivo), es_icono, false, indice_equipo,
                                        [this, &destino](bool exito, TexturePtr textura) {
                                          // On failure the record keeps its old picture.
                                          if (!exito) return AbrirPanelAvisos();
                                          destino = std::move(textura);
                                          Refrescar();
                                        });
}

void EditorImagenes::BotonCerrarPanelAvisos() {
  Pulsar();
  MostrarAviso(false);
}

// The warning and the rest of the screen are always switched together, so exactly one of them is
// active.
void EditorImagenes::MostrarAviso(bool visible) {
  panel_aviso_textura_incorrecta->SetActive(visible);
  gui_escena->SetActive(!visible);
}

void LogicaEdicionIconosEquipos::Refrescar() {
  EstablecerIconosEquipoActual(script_logica_escena_equipos->GetIndiceEquipo());
}

void LogicaEdicionIconosEquipos::EstablecerIconosEquipoActual(int indice_equipo) {
  const Equipo& equipo = VariablesGlobales::array_equipos.at(indice_equipo);
  icono_equipo->texture = equipo.icono_equipo;
  array_iconos_pilotos[0]->texture = equipo.piloto_1->icono_piloto;
  array_iconos_pilotos[1]->texture = equipo.piloto_2->icono_piloto;
}

void LogicaEdicionIconosEquipos::BotonCargarIconoEquipo() {
  const int equipo = script_logica_escena_equipos->GetIndiceEquipo();
  ElegirImagen(VariablesGlobales::array_equipos.at(equipo).icono_equipo,
               Archivos::GetNombreTexturaCargadaIconoEquipo(equipo), true, equipo);
}

// indice_pareja is the driver's place within the team. The records and the stored file names go by
// the driver's index among all drivers, hence the conversion.
void LogicaEdicionIconosEquipos::BotonCargarIconoPiloto(int indice_pareja) {
  const int equipo = script_logica_escena_equipos->GetIndiceEquipo();
  const int piloto = VariablesGlobales::GetIndiceRealPiloto(indice_pareja, equipo);
  ElegirImagen(VariablesGlobales::array_pilotos.at(piloto).icono_piloto,
               Archivos::GetNombreTexturaCargadaIconoPiloto(piloto), true, equipo);
}

// Each icon is reset in two places, the record in memory and the stored picture. With the stored
// one left behind, the player's old picture would outlast the reset.
void LogicaEdicionIconosEquipos::ResetearIconosEquipo(int indice_equipo) {
  Equipo& equipo = VariablesGlobales::array_equipos.at(indice_equipo);
  equipo.ResetearIconoEquipo();
  TextureManager::EliminarTexturaGuardada(Archivos::GetNombreTexturaCargadaIconoEquipo(indice_equipo));
  for (Piloto* piloto : {equipo.piloto_1, equipo.piloto_2}) {
    piloto->ResetearIconoPiloto();
    TextureManager::EliminarTexturaGuardada(Archivos::GetNombreTexturaCargadaIconoPiloto(piloto->indice_piloto));
  }
  // Comes last, since it copies the icons from the records just reset.
  EstablecerIconosEquipoActual(indice_equipo);
}

// A race releases the rivals' suits.
void LogicaPanelEdicionRopaPiloto::OnCreate() { VariablesGlobalesPilotos::ReestablecerTexturasPilotos(); }

Piloto& LogicaPanelEdicionRopaPiloto::piloto() const {
  return VariablesGlobales::array_pilotos.at(indice_real_piloto_);
}

// Sets the driver that the other buttons of this panel act on, so it must be called before they
// are used; until then they act on driver 0.
void LogicaPanelEdicionRopaPiloto::EstablecerPilotoSeleccionado(int indice_pareja, int indice_equipo) {
  indice_real_piloto_ = VariablesGlobales::GetIndiceRealPiloto(indice_pareja, indice_equipo);
  icono_piloto_seleccionado->texture = piloto().icono_piloto;
  // The name is escaped so that characters in it are shown as they are and not read as markup.
  nombre_piloto_seleccionado->SetText(EscapeMarkup(piloto().nombre_piloto));
  ActualizarMaterialesModeloMenu();
}

// Paints the model's two materials from the current driver's record. It has to follow any change
// of driver, suit or helmet, as the model doesn't track the record by itself.
void LogicaPanelEdicionRopaPiloto::ActualizarMaterialesModeloMenu() {
  PintarRopa(*material_ropa_piloto_actual_menu, piloto());
  PintarCasco(*material_casco_piloto_actual_menu, piloto());
}

void LogicaPanelEdicionRopaPiloto::BotonCargarTexturaRopa() {
  Pulsar();
  // The file name is built from the driver's index, so each driver's suit is stored apart.
  ElegirImagen(piloto().textura_ropa, Archivos::GetNombreTexturaCargadaRopaPiloto(indice_real_piloto_), false, 0);
}

void LogicaPanelEdicionRopaPiloto::BotonCargarTexturaCasco() {
  Pulsar();
  ElegirImagen(piloto().textura_casco, Archivos::GetNombreTexturaCargadaCascoPiloto(indice_real_piloto_), false, 0);
}

void LogicaPanelEdicionRopaPiloto::ResetearTexturaRopa() {
  Pulsar();
  piloto().ResetearTexturaRopa();
  ActualizarMaterialesModeloMenu();
}

void LogicaPanelEdicionRopaPiloto::ResetearTexturaCasco() {
  Pulsar();
  piloto().ResetearTexturaCasco();
  ActualizarMaterialesModeloMenu();
}

void LogicaPanelEdicionRopaPiloto::BotonDiscord() {
  Pulsar();
  OpenLink(Link::kDiscord);
}

}  // namespace pelvanto
