/*
 * Declares the label handles of the career screens. Labels that repeat by difficulty, rank or
 * achievement sit in arrays sized by the game's own constants, so the loops in EstablecerTexto and
 * the number of handles change together.
 */
#pragma once

#include <array>

#include "localisation/texto_escena.hpp"
#include "state/constantes.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {

// The binders of the screens that show the player's career.

class TextoMenuClasificacion : public TextoEscena {
 public:
  Rotulo guitext_titulo_clasificacion, guitext_titulo_piloto;

  void EstablecerTexto() override;
};

class TextoMenuClasificacionConstructores : public TextoEscena {
 public:
  Rotulo guitext_titulo_clasificacion_constructores, guitext_titulo_equipos;

  void EstablecerTexto() override;
};

class TextoEscenaTrofeos : public TextoEscena {
 public:
  Rotulo guitext_campeonatos_ganados;

  void EstablecerTexto() override;
};

class TextoEscenaEstadisticasJugador : public TextoEscena {
 public:
  Rotulo guitext_titulo_estadisticas_0, guitext_boton_trofeos, guitext_boton_logros, guitext_boton_informacion_puntos;
  // Indexed by difficulty, and written in step by one loop.
  std::array<Rotulo, kNumeroDificultades> guitext_carreras_disputadas, guitext_podios_conseguidos,
      guitext_carreras_ganadas;
  Rotulo guitext_campeonatos_ganados, guitext_abandonos, guitext_total_puntos_conseguidos,
      guitext_carreras_totales_disputadas;
  std::vector<Rotulo> guitext_puntos_de_prestigio_panel_info;
  Rotulo titulo_panel_informacion_puntos;
  // One title for each entry of array_puntos_rango. Adding a rank there adds a handle to bind here
  // and a titulo_rango_N text to supply, where N is the 0-based rank.
  std::array<Rotulo, VariablesGlobalesEstadisticas::array_puntos_rango.size()> guitext_titulo_rango;

  void EstablecerTexto() override;
};

class TextoPanelLogros : public TextoEscena {
 public:
  Rotulo titulo_panel_logros;
  std::array<Rotulo, kNumeroLogros> array_titulos_logros;
  /// The general page, then one for each difficulty.
  std::array<Rotulo, 1 + kNumeroDificultades> array_texto_botones;

  void EstablecerTexto() override;
};

}  // namespace pelvanto
