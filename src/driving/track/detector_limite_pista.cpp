/*
 * Counts a track limit infringement when the local car comes back onto the track above 100 km/h.
 * Each frame compares the off-track state with the frame before; a hit raises a flag for that one
 * frame and passes the running count to the driver. For the player's car the hits also lead to
 * radio messages. Where penalties are not in force the component disables itself.
 */
#include "driving/track/detector_limite_pista.hpp"

#include "driving/interfaz_informacion_coche.hpp"
#include "driving/track/gestion_penalizacion.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/core/random.hpp"
#include "race/referee/game_logic.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr float kVelocidadInfraccionKmH = 100;
constexpr std::array kInfraccionesEntreAvisos{3, 4};

}  // namespace

void DetectorLimitePista::Iniciar() {
  info_coche_ = Get<InterfazInformacionCoche>();
  piloto_ = VariablesGlobales::GetPilotoSegunTag(object().tag());
  if (!GestionPenalizacion::EnVigor()) SetEnabled(false);
}

void DetectorLimitePista::OnFrame() {
  aplicar_penalizacion = false;
  if (!es_jugador_local || Referencias::script_gamelogic->GetFinalCarrera()) return;
  if (GamelogicMultijugador::final_carrera) return;

  // The state is stored before the speed is tested, so a slow return uses up the excursion without
  // counting.
  const bool estaba_fuera = std::exchange(coche_fuera_de_pista_, info_coche_->GetFueraDePista());
  if (!estaba_fuera || coche_fuera_de_pista_ || info_coche_->GetVelocidadKM_H() <= kVelocidadInfraccionKmH) return;

  aplicar_penalizacion = true;
  piloto_->SetLimitePistaSuperados(++limites_de_pista_superados);
  if (info_coche_->GetTipoCoche() == TipoCoche::player) ComprobarRadio();
}

void DetectorLimitePista::ComprobarRadio() {
  if (++contador_radio_limites_pista_ < siguiente_aviso_radio_limites_pista_) return;
  AvisarPorRadio("limites_pista");
  contador_radio_limites_pista_ = 0;
  // The first message needs three infringements, each later one three or four.
  siguiente_aviso_radio_limites_pista_ = Random::Cosmetic().Pick(kInfraccionesEntreAvisos);
}

}  // namespace pelvanto
