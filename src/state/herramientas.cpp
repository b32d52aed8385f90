/*
 * Plays click sounds and changes scene after a delay. The flag cargando_escena admits one pending
 * load at a time, and a guard object in the waiting routine clears it.
 */
#include "state/herramientas.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

/// Holds Herramientas::cargando_escena until the scene changes or the loader ends, however that comes about.
class CargaPendiente : public Tracked {
 public:
  explicit CargaPendiente(World& world) {
    Herramientas::cargando_escena = true;
    world.on_scene_unloaded.Subscribe(this, &CargaPendiente::Soltar);
  }
  ~CargaPendiente() override { Soltar(); }

 private:
  void Soltar() {
    // Runs on the scene event and again on destruction; the exchange makes the second call
    // harmless to a newer load's flag.
    if (std::exchange(vigente_, false)) Herramientas::cargando_escena = false;
  }

  bool vigente_ = true;
};

}  // namespace

void Herramientas::ActivarSonido(AudioSource& sonido) { sonido.PlayOneShot(sonido.clip); }

Routine Herramientas::CargarEscena(World& world, std::string escena, float retardo) {
  if (cargando_escena) co_return;
  // It lives in the coroutine's frame, so stopping the routine during the wait also releases the
  // flag.
  CargaPendiente pendiente(world);
  co_await Seconds(retardo);
  world.LoadScene(escena);
}

}  // namespace pelvanto
