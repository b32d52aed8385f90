/*
 * Declares one label holder per screen before a race, with arrays where a screen repeats a label.
 */
#pragma once

#include <array>

#include "localisation/texto_escena.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

// The binders of the screens on the way to a race.

class TextoEscenaMenuSeleccionTipoCircuitos : public TextoEscena {
 public:
  Rotulo guitext_titulo_seleccion_circuito, guitext_boton_circuitos_del_campeonato, guitext_boton_otros_circuitos;

  void EstablecerTexto() override;
};

// The array needs a label for each circuit, in the order of the circuits' names; EstablecerTexto
// writes to all of them.
class TextoEscenaMenuSeleccionCircuitos : public TextoEscena {
 public:
  std::array<Rotulo, kNumeroCircuitos> array_textos_circuitos;
  Rotulo guitext_titulo_circuitos_del_campeonato, guitext_titulo_circuitos_libres, guitext_panel_aviso_rango_necesario;

  void EstablecerTexto() override;
};

// array_titulos_carreras follows the order of the races, since its positions supply their numbers.
class TextoEscenaTorneos : public TextoEscena {
 public:
  std::array<Rotulo, kCarrerasTorneo> array_titulos_carreras;
  Rotulo guitext_titulo_panel_principal, guitex_boton_clasificacion_torneo, guitex_boton_continuar;
  Rotulo guitext_titulo_panel_clasificacion_torneo, guitext_titulo_piloto;

  void EstablecerTexto() override;
};

// guitext_boton_continuar receives the text for starting the race.
class TextoMenuCarrera : public TextoEscena {
 public:
  Rotulo guitext_boton_seleccion_neumaticos, guitext_info_condiciones_climaticas_actuales;
  Rotulo guitext_boton_opciones, guitext_boton_continuar;

  void EstablecerTexto() override;
};

// The three arrays run in parallel: one position stands for the same compound in the names, the
// wear captions and the grip captions.
class TextoMenuEstrategia : public TextoEscena {
 public:
  Rotulo guitext_titulo_panel;
  /// Soft to full wet.
  std::array<Rotulo, 5> array_guitext_nombre_neumaticos, array_guitext_desgaste, array_guitext_agarre;

  void EstablecerTexto() override;
};

// The loading screen has a single label, which must be set before EstablecerTexto runs.
class TextoEscenaPrecarga : public TextoEscena {
 public:
  Rotulo guitext_cargando;

  void EstablecerTexto() override;
};

}  // namespace pelvanto
