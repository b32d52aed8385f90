/*
 * Keeps a single music object alive across the menu scenes, with its audio source added and
 * removed on demand.
 */
#include "menus/shell/musica_fondo.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

constexpr float kVolumen = 0.5f;

}  // namespace

void MusicaFondo::OnCreate() {
  // Returns before ActivarAudio, so a duplicate never gets a source of its own.
  if (instance) return object().SetActive(false).Destroy();
  instance = this;
  object().KeepAcrossScenes();
  ActivarAudio();
}

void MusicaFondo::ActivarAudio() {
  if (sound_source) return;
  sound_source = object().Add<AudioSource>(Resources::Load<AudioClip>(kRecurso));
  sound_source->volume = kVolumen;
  sound_source->loop = true;
  sound_source->play_on_enable = true;
}

void MusicaFondo::EliminarAudio() {
  // The handle is emptied first, so that ActivarAudio can start the music again.
  if (AudioSource* fuente = std::exchange(sound_source, nullptr)) fuente->Destroy();
}

}  // namespace pelvanto
