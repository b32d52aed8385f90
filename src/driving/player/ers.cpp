/*
 * Drains or refills the local player's boost energy, which starts full. Each frame the recharge is
 * worked out from the drop in speed, then either it or the drain is applied. The HUD bar and the
 * check for empty come last, so they see the new value.
 */
#include "driving/player/ers.hpp"

#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "race/hud/gui_carrera.hpp"
#include "state/referencias.hpp"

namespace pelvanto {

void ERS::Iniciar() {
  referencias_ = Get<ReferenciasPlayer>();
  energia_electrica = energia_maxima;
}

void ERS::OnFrame() {
  if (!es_jugador_local) return;
  ActualizarEnergia(CalcularRecargaERS());
  Referencias::script_gui_carrera->ActualizarBarraERS(energia_electrica, energia_maxima);
  ComprobarEnergiaAgotada();
}

/// This frame's rate of recharge.
float ERS::CalcularRecargaERS() {
  const float velocidad = referencias_->script_control_coche_player->velocidad_rigidbody;
  // The stored speed is refreshed before the early return, so a later recharge measures one
  // frame's drop only.
  const float anterior = std::exchange(velocidad_anterior_, velocidad).value_or(velocidad);
  if (!permitir_carga || velocidad <= velocidad_minima_recarga) return 0;
  // At the default factor, slowing from 50 to 49 m/s gives (2500 - 2401) * 0.5 = 49.5 a second;
  // speeding up gives a negative, cut to 0.
  return std::clamp((anterior * anterior - velocidad * velocidad) * factor_recarga_energia, 0.0f,
                    max_recarga_por_segundo);
}

void ERS::ActualizarEnergia(float velocidad_carga) {
  const float ritmo = descargar_energia && energia_electrica > 0 ? -velocidad_descarga : velocidad_carga;
  energia_electrica = std::clamp(energia_electrica + ritmo * Time::delta(), 0.0f, energia_maxima);
}

void ERS::ComprobarEnergiaAgotada() {
  if (energia_electrica <= 0) referencias_->script_control_coche_player->EstablecerBotonERSActivo(false);
}

}  // namespace pelvanto
