#pragma once

#include <array>
#include <string>

#include "menus/shell/componente_menu.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class LogicaEscenaOpciones;
class TextoEscenaOpciones;

/// One row of the options screen. Its arrows step through the values, and each step is stored at once.
class LogicaOpcion : public ComponenteMenu {
 public:
  using Flechas = std::array<Handle<Button>, 2>;

  TipoOpcionMenu tipo_opcion_menu{};
  int opcion_seleccionada = 0;
  int numero_opciones = 2;
  Handle<Label> texto_opcion_seleccionada;
  Handle<LogicaEscenaOpciones> script_logica_escena_opciones;
  Handle<TextoEscenaOpciones> script_texto_escena_opciones;

  // The two rows that can be locked, and the colours of their titles.
  Color color_desactivado, color_activado;
  Flechas botones_seleccion_dificultad_campeonato;
  Handle<Label> titulo_opcion_dificultad_campeonato;
  Flechas botones_seleccion_ajustes_FOV;
  Handle<Label> titulo_opcion_ajustes_FOV;

  void BotonDerecha() { Elegir(opcion_seleccionada + 1 >= numero_opciones ? 0 : opcion_seleccionada + 1); }
  void BotonIzquierda() { Elegir(opcion_seleccionada <= 0 ? numero_opciones - 1 : opcion_seleccionada - 1); }

  int ObtenerOpcionGuardada();
  /// Empty for a value that the row does not have.
  std::string ObtenerTextoOpcion(int opcion) const;
  void GuardarOpcionSeleccionada(int opcion);

 private:
  void OnStart() override;
  void Elegir(int opcion);
  void AplicarIdioma(int idioma);
  void Bloquear(const Flechas& flechas, Label& titulo, bool bloqueada) const;
  void DesactivacionDeDificultadCampeonato();
  void DesactivacionDeAjustesFOV(int value);
};

}  // namespace pelvanto
