/*
 * Declares the label handles that the garage screens expose and the binders that fill them. The
 * handles are public, to be bound from outside before OnStart runs, since the base class then
 * calls EstablecerTexto and that writes through them without testing them. A plain Rotulo stands
 * for one label, a vector for a text repeated on several. The two set-up panels inherit their
 * shared title and tabs from a common class.
 */
#pragma once

#include <vector>

#include "localisation/texto_escena.hpp"

namespace pelvanto {

/// The garage, with its upgrades and its livery editor.
class TextoEscenaConfiguracionMonoplaza : public TextoEscena {
 public:
  Rotulo guitext_boton_guardar_configuracion, guitext_titulo_panel_mejoras_coche, guitext_titulo_panel_ajustes_coche,
      guitext_boton_reglajes_standard, guitext_boton_reglajes_simulacion, guitext_mejoras_motor,
      guitext_mejoras_transmision, guitext_mejoras_neumaticos, guitext_mejoras_suspension, guitext_mejoras_aerodinamica,
      guitext_boton_guardar_configuracion_personalizacion, guitext_boton_cargar_librea_carroceria,
      guitext_boton_cargar_librea_halo, guitext_boton_discord, guitext_boton_tutorial_youtube, guitext_vel_maxima,
      guitext_aceleracion, guitext_agarre_curva, guitext_frenos;
  // Takes the same text in each element, so its length is free.
  std::vector<Rotulo> guitext_titulo_equipo;

  void EstablecerTexto() override;
};

/// The title and the five tabs that both set-up panels have.
class TextoPestanasAjustes : public TextoEscena {
 public:
  Rotulo guitext_titulo_panel, guitext_boton_motor, guitext_boton_transmision, guitext_boton_suspension,
      guitext_boton_aerodinamica, guitext_boton_frenos;

 protected:
  // Has to be called from the EstablecerTexto of each derived class, as OnStart runs nothing else.
  // This class leaves EstablecerTexto pure, so it cannot be used as a component by itself.
  void EscribirPestanas();
};

class TextoMenuAjustesStandard : public TextoPestanasAjustes {
 public:
  Rotulo guitext_titulo_motor, guitext_titulo_transmision, guitext_titulo_suspension, guitext_titulo_aerodinamica,
      guitext_titulo_frenos;
  // Their sizes need not match: each list is written by its own loop.
  std::vector<Rotulo> guitext_velocidad, guitext_aceleracion, guitext_agarre, guitext_desgaste, guitext_frenos;

  void EstablecerTexto() override;
};

class TextoAjustesSimulacion : public TextoPestanasAjustes {
 public:
  Rotulo guitext_titulo_rendimiento_motor, guitext_titulo_freno_motor, guitext_titulo_relacion_marchas,
      guitext_titulo_altura_suspension_delantera, guitext_titulo_altura_suspension_trasera,
      guitext_titulo_dureza_suspension_delantera, guitext_titulo_dureza_suspension_trasera,
      guitext_titulo_aleron_delantero, guitext_titulo_aleron_trasero, guitext_titulo_frenos,
      guitext_info_motor_simulacion, guitext_info_transmision_simulacion, guitext_info_suspension_simulacion,
      guitext_info_aerodinamica_simulacion, guitext_info_frenos_simulacion;

  void EstablecerTexto() override;
};

class TextoEscenaEquipos : public TextoEscena {
 public:
  Rotulo guitext_titulo_panel_equipos, guitext_boton_rendimiento, guitext_titulo_rendimiento,
      guitext_mensaje_modificacion_rendimiento_equipos, guitext_info_rendimiento, guitext_boton_guardar,
      guitext_boton_discord;

  void EstablecerTexto() override;
};

/// The warning that a picture could not be used.
class TextoPanelAvisoTexturaCargada : public TextoEscena {
 public:
  Rotulo texto_aviso;

  void EstablecerTexto() override;
};

}  // namespace pelvanto
