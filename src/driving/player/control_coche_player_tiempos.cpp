// The player's laps and sectors.

#include "driving/player/control_coche_player.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/game_logic.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

/// The HUD's colours for a sector.
enum NotaSector { kSinMejora, kMejorPersonal, kRecord };

}  // namespace

void ControlCochePlayer::ObtenerTiemposSectoresIAEnClasificacion() {
  auto& objetivos = array_mejores_tiempos_sector_ia_clasificacion_;
  // The best qualifying time of the driver at index 1 is shared out evenly: 90 s over three
  // sectors would give 30 s each. at() throws if the list has fewer than two drivers.
  objetivos.fill(VariablesGlobales::array_pilotos.at(1).mejor_tiempo_clasificacion_piloto / float(objetivos.size()));
}

void ControlCochePlayer::CalcularTiempoVuelta() {
  if (Cronometrar()) Referencias::script_gamelogic->ActualizarContadorVuelta(contador_vuelta);
}

bool ControlCochePlayer::EsRecordSector(int sector) const {
  if (VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion) {
    // A tie counts as a record here and below. Qualifying compares with the even targets, other
    // modes with the best sector time of every driver in the list.
    return tiempo_sector <= array_mejores_tiempos_sector_ia_clasificacion_[sector];
  }
  return std::ranges::all_of(VariablesGlobales::array_pilotos,
                             [&](const Piloto& otro) { return tiempo_sector <= otro.GetMejorTiempoSector(sector); });
}

void ControlCochePlayer::ActualizarDatosSector(int sector) {
  const bool record = EsRecordSector(sector);
  // MejorarTiempoSector is called even when the sector is a record, though its result decides the
  // colour only when there is none.
  const bool mejora = MejorarTiempoSector(sector);
  Referencias::script_gui_carrera->EstablecerDatosSectores(sector, record   ? GUICarrera::kSectorMejorAbsoluto
                                                                   : mejora ? GUICarrera::kSectorMejorPersonal
                                                                            : GUICarrera::kSectorLento);
}

void ControlCochePlayer::VueltaCompletada() {
  Referencias::script_gamelogic->SetTiempoFinalVuelta(tiempo_crono);
  Referencias::script_gamelogic->ActualizarVuelta();
}

}  // namespace pelvanto
