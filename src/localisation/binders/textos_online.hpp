/*
 * Declares the label handles of three online screens, each a TextoEscena whose EstablecerTexto
 * writes to its own labels when the component starts. The handles are public so that they can be
 * bound from outside, and that has to happen before OnStart.
 */
#pragma once

#include <array>

#include "localisation/texto_escena.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

class TextoEscenaMultijugador : public TextoEscena {
 public:
  Rotulo titulo, info_multijugador, guitext_boton_crear_carrera, guitext_boton_unirse_carrera;
  Rotulo guitext_boton_crear, guitext_boton_unirse, guitext_titulo_introduce_codigo, guitex_boton_iniciar_carrera;

  void EstablecerTexto() override;
};

class TextoEscenaGuardadoNube : public TextoEscena {
 public:
  Rotulo titulo_guardado_progreso, informacion_guardar_datos, informacion_restaurar_datos;
  Rotulo boton_sincronizar, boton_aceptar, boton_cancelar, texto_tutorial_youtube;

  void EstablecerTexto() override;
};

// The circuit labels are a fixed array, indexed in the order of the global circuit names.
class TextoEscenaListadoRecordsOnline : public TextoEscena {
 public:
  Rotulo guitext_titulo_panel_principal, texto_tutorial_youtube;
  Rotulo guitext_titulo_nombre, guitext_titulo_id_usuario, guitext_titulo_tiempo, guitext_titulo_fecha;
  Rotulo guitext_boton_penalizaciones_activadas, guitext_boton_penalizaciones_desactivadas, guitext_sin_records;
  /// Only the calendar's circuits have qualifying.
  std::array<Rotulo, kRondasCampeonato> array_textos_circuitos;

  void EstablecerTexto() override;
};

}  // namespace pelvanto
