#include "menus/shell/componente_menu.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "state/herramientas.hpp"

namespace pelvanto {

void ComponenteMenu::Pulsar() {
  if (!sonido_boton) sonido_boton = world().Find<AudioSource>("SonidoPulsacion");
  Herramientas::ActivarSonido(*sonido_boton);
}

void ComponenteMenu::IrA(std::string_view escena) {
  Pulsar();
  // The sound's object carries the wait: this one may be on a panel that another button hides meanwhile.
  sonido_boton->Start(Herramientas::CargarEscena(world(), std::string(escena), sonido_boton->clip->length()));
}

}  // namespace pelvanto
