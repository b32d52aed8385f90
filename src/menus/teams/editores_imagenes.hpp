#pragma once

#include <array>
#include <string>

#include "menus/shell/componente_menu.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

class LogicaEscenaEquipos;
class Piloto;

/// The base of the team editor's two takers of pictures from the gallery.
class EditorImagenes : public ComponenteMenu {
 public:
  Handle<Object> panel_aviso_textura_incorrecta;
  /// Hidden while the warning shows.
  Handle<Object> gui_escena;

  void AbrirPanelAvisos() { MostrarAviso(true); }
  void BotonCerrarPanelAvisos();

 protected:
  /// Puts the picture picked in `destino`, a field of a record, or else warns. The player can browse on meanwhile.
  void ElegirImagen(TexturePtr& destino, std::string archivo, bool es_icono, int indice_equipo);
  /// Shows the records' pictures again.
  virtual void Refrescar() = 0;

 private:
  void MostrarAviso(bool visible);
};

/// The icons of the current team and its drivers.
class LogicaEdicionIconosEquipos : public EditorImagenes {
 public:
  Handle<Image> icono_equipo;
  std::array<Handle<Image>, 2> array_iconos_pilotos;
  Handle<LogicaEscenaEquipos> script_logica_escena_equipos;

  void EstablecerIconosEquipoActual(int indice_equipo);
  void BotonCargarIconoEquipo();
  void BotonCargarIconoPiloto(int indice_pareja);
  void ResetearIconosEquipo(int indice_equipo);

 private:
  void Refrescar() override;
};

/// One driver's suit and helmet.
class LogicaPanelEdicionRopaPiloto : public EditorImagenes {
 public:
  Handle<Image> icono_piloto_seleccionado;
  Handle<Label> nombre_piloto_seleccionado;
  MaterialPtr material_ropa_piloto_actual_menu, material_casco_piloto_actual_menu;

  void EstablecerPilotoSeleccionado(int indice_pareja, int indice_equipo);
  void ActualizarMaterialesModeloMenu();
  void BotonCargarTexturaRopa();
  void BotonCargarTexturaCasco();
  void ResetearTexturaRopa();
  void ResetearTexturaCasco();
  void BotonDiscord();

 private:
  void OnCreate() override;
  void Refrescar() override { ActualizarMaterialesModeloMenu(); }
  Piloto& piloto() const;

  int indice_real_piloto_ = 0;
};

}  // namespace pelvanto
