/*
 * Writes the player's balance in the top bar, silently at the start and with the till's sound
 * after a change.
 */
#include "menus/shell/hud_dinero_barra_superior.hpp"

#include "localisation/formato_numeros.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/label.hpp"
#include "state/herramientas.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void HUDDineroBarraSuperior::OnCreate() { sonido_cajero = world().Find<AudioSource>("SonidoCajero"); }

void HUDDineroBarraSuperior::EstablecerTextoCreditos() {
  // A negative balance is shown as 0, while the stored one stays as it is.
  texto_creditos->SetText(ConMiles(std::max(VariablesGlobales::GetCreditos(), 0)));
}

void HUDDineroBarraSuperior::ActualizarHUDCreditos() {
  // A scene without the sound still gets its text updated.
  if (sonido_cajero) Herramientas::ActivarSonido(*sonido_cajero);
  EstablecerTextoCreditos();
}

}  // namespace pelvanto
