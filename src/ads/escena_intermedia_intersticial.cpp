/*
 * Resets time scale and volume on entry, waits two seconds and then loads the main menu or the
 * race summary.
 */
#include "ads/escena_intermedia_intersticial.hpp"

#include "menus/shell/escenas.hpp"
#include "menus/shell/musica_fondo.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr float kEspera = 2;

}  // namespace

void EscenaIntermediaIntersticial::OnCreate() {
  // Coming from the single-seater's configuration, the music is left as it is.
  if (!VariablesGlobales::venimos_de_configuracion_monoplaza) MusicaFondo::instance->ActivarAudio();
  Start(Iniciar());
}

Routine EscenaIntermediaIntersticial::Iniciar() {
  Time::scale = 1;
  AudioListener::volume = float(VariablesGlobalesOpciones::estado_sonido_juego);
  // Decided before the wait, so later changes to these globals do not alter the destination.
  // Multiplayer has no summary.
  const bool sin_resumen = VariablesGlobales::EsMultijugador() || VariablesGlobales::venimos_de_configuracion_monoplaza;
  co_await Seconds(kEspera);
  world().LoadScene(sin_resumen ? escenas::kMenuPrincipal : escenas::kResumen);
}

}  // namespace pelvanto
