/*
 * Turns the player's track limit infringements into messages on the HUD. When the detector's flag
 * is up for the frame, its count is copied; then time trial modes invalidate the lap, while other
 * modes show the count, with the added seconds at each multiple of three. The component disables
 * itself when penalties are not in force.
 */
#include "driving/track/gestion_penalizacion.hpp"

#include <fmt/core.h>

#include "driving/track/detector_limite_pista.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr int kInfraccionesPorSancion = 3;
constexpr int kSegundosPorSancion = 5;

}  // namespace

bool GestionPenalizacion::EnVigor() {
  return Referencias::opcion_penalizaciones == 1 && !VariablesGlobales::es_circuito_nascar;
}

int GestionPenalizacion::SegundosPenalizacion(int infracciones) {
  // Integer division comes first, so only complete threes count: 7 / 3 * 5 = 10.
  return infracciones / kInfraccionesPorSancion * kSegundosPorSancion;
}

std::string GestionPenalizacion::CrearMensajeLimitePista(int numero) {
  // 3 reads "3 (+5s)" and 4 reads "4"; 0 also divides evenly and reads "0 (+0s)".
  if (numero % kInfraccionesPorSancion != 0) return std::to_string(numero);
  return fmt::format("{} (+{}s)", numero, SegundosPenalizacion(numero));
}

void GestionPenalizacion::ResetearInvalidarVuelta() {
  invalidar_vuelta = false;
  Referencias::script_gui_carrera->DesactivarMensajePenalizacionClasificacion();
}

void GestionPenalizacion::OnStart() {
  if (!EnVigor()) return SetEnabled(false);
  if (!EsModoContrarreloj())
    Referencias::script_gui_carrera->MostrarMensajePenalizacionCarrera(CrearMensajeLimitePista(0), false);
}

void GestionPenalizacion::OnFrame() {
  const DetectorLimitePista* detector = Referencias::script_limites_pista_player;
  if (!detector || !detector->GetAplicarPenalizacion()) return;
  limites_de_pista_superados = detector->GetLimitesPistaSuperados();

  if (!EsModoContrarreloj()) {
    Referencias::script_gui_carrera->MostrarMensajePenalizacionCarrera(
        CrearMensajeLimitePista(limites_de_pista_superados), true);
  } else if (!invalidar_vuelta) {
    // The message goes up once; ResetearInvalidarVuelta must clear the flag before it can appear
    // again.
    invalidar_vuelta = true;
    Referencias::script_gui_carrera->MostrarMensajePenalizacionClasificacion();
  }
}

}  // namespace pelvanto
