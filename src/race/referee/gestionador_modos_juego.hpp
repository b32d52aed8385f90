#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Switches off the parts of a circuit scene that the game mode has no use for.
class GestionadorModosJuego : public Component {
 public:
  Handle<Object> minimap;
  Handle<Object> listado_tiempos;
  Handle<Object> boton_listado_tiempos;
  Handle<Object> HUD_multijugador;
  Handle<Object> hud_drs;
  Handle<Object> hud_ers;

  // These serve the computer cars, and run only in a race.
  Handle<Component> script_gestionador_sonidos_ia;
  Handle<Component> script_control_luces_traseras;
  Handle<Component> script_indicador_vehiculos_ia;

 private:
  void OnCreate() override;
  void OnStart() override;

  Handle<Object> objeto_multijugador_;
};

}  // namespace pelvanto
