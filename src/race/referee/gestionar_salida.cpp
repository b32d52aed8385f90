/*
 * Runs the start sequence from one timestamp: scheduling stores inicio_, and OnFrame compares it
 * with Now() to light the lamps and finally release the cars. An online duel waits for a call to
 * ProgramarSemaforoAbsoluto and a championship race for the end of its intro, while the other
 * modes schedule themselves on start.
 */
#include "race/referee/gestionar_salida.hpp"

#include "platform/core/time.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"
#include "presentation/sound/gestion_sonidos_escena.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

// Seconds.
constexpr double kEsperaTrasMensaje = 2;
constexpr double kEsperaExtraClasificacion = 3;
constexpr float kDuracionAgarreSalidaIA = 10;

}  // namespace

double GestionarSalida::Now() const {
  const Network& red = world().Use<Network>();
  return red.listening() ? red.server_time() : Time::now();
}

void GestionarSalida::OnStart() {
  if (VariablesGlobales::EsMultijugador()) {
    Referencias::script_gui_carrera->MostarEsperandoJugadores(true);
  } else if (VariablesGlobales::modo_juego != TipoModoJuego::CampeonatoDelMundo) {
    LanzarMensajeSalida();
  }
}

void GestionarSalida::FinalizarIntroCarrera() {
  if (VariablesGlobales::modo_juego == TipoModoJuego::CampeonatoDelMundo) LanzarMensajeSalida();
}

void GestionarSalida::LanzarMensajeSalida() {
  AvisarPorRadio("mensaje_salida");
  ProgramarSemaforoEn(kEsperaTrasMensaje);
}

void GestionarSalida::ProgramarSemaforoAbsoluto(double startAt) {
  if (VariablesGlobales::EsMultijugador()) Referencias::script_gui_carrera->MostarEsperandoJugadores(false);
  // With Now() at 100, ProgramarSemaforoEn(2) passes 102: by the default offsets the lamps light
  // from 104 to 108 and go out at 109, or three seconds later in qualifying.
  inicio_ = startAt + (VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion ? kEsperaExtraClasificacion : 0);
  SetAll(false);
  ResetFlags();
}

void GestionarSalida::SetAll(bool encendidos) {
  for (Object* semaforo : semaforos) Activar({semaforo}, encendidos);
}

void GestionarSalida::ResetFlags() {
  // A routine left from an earlier start would otherwise raise ajustar_parametros_carrera_ia
  // during the new sequence.
  StopAllRoutines();
  semaforoIniciado = salidaPermitida = ajustar_parametros_carrera_ia = false;
}

void GestionarSalida::OnFrame() {
  if (!inicio_ || salidaPermitida) return;
  const double transcurrido = Now() - *inicio_;
  if (transcurrido < offsets.front()) return;
  if (!semaforoIniciado && VariablesGlobales::EsMultijugador())
    Referencias::script_gui_carrera->MostarEsperandoJugadores(false);
  semaforoIniciado = true;

  // Each lamp is worked out afresh from the elapsed time, so a slow frame that skips past several
  // offsets still lights them all.
  for (int i = 0; i < kNumeroSemaforos; ++i) Activar({semaforos[i]}, transcurrido >= offsets[i]);
  if (transcurrido >= offsetSalida) DarSalida();
}

void GestionarSalida::DarSalida() {
  // Keeps OnFrame from going further until the next scheduling, so the release happens once.
  salidaPermitida = true;
  SetAll(false);
  if (script_sonidos_escena) {
    script_sonidos_escena->DesactivarSonidoParrillaSalida();
    script_sonidos_escena->ActivarSonidosEscena();
  }
  if (!VariablesGlobales::EsMultijugador()) Start(AjustarParametrosCarreraIA(kDuracionAgarreSalidaIA));
}

Routine GestionarSalida::AjustarParametrosCarreraIA(float segundos) {
  co_await Seconds(segundos);
  ajustar_parametros_carrera_ia = true;
}

}  // namespace pelvanto
