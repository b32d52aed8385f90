/*
 * Applies the stored sound option on creation, then runs a routine that sets the language, waits
 * out the splash and loads the main menu.
 */
#include "state/startup/presentacion.hpp"

#include "localisation/texto_juego.hpp"
#include "localisation/texto_voces.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/links.hpp"
#include "state/images/texture_manager.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void Presentacion::BotonMasInformacion() { OpenLink(Link::kPrivacyPolicy); }

void Presentacion::OnCreate() {
  VariablesGlobalesOpciones::estado_sonido_juego = VariablesGlobalesOpciones::GetEstadoEfectosSonido();
  AudioListener::volume = float(VariablesGlobalesOpciones::estado_sonido_juego);
  TextureManager::RequestPermissionAsynchronously();
}

Routine Presentacion::Iniciar() {
  const int idioma = VariablesGlobalesOpciones::GetIdiomaSeleccionadoGuardado();
  // Both languages are set ahead of the wait because PantallaPresentacion reads its texts only
  // once, in OnStart; moved below co_await, this would come too late for the splash.
  TextoJuego::EstablecerIdioma(idioma);
  TextoVoces::EstablecerIdioma(idioma);
  co_await Seconds(kDuracion);
  world().LoadScene("MENU_PRINCIPAL");
}

}  // namespace pelvanto
