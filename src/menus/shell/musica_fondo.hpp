#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class AudioSource;

/// The menus' music. The first one outlives its scene; later ones destroy themselves.
class MusicaFondo : public Component {
 public:
  static constexpr char kTag[] = "ObjetoMusicaFondo";
  static constexpr char kRecurso[] = "Sonidos/MusicaFondoMenus";

  static inline Handle<MusicaFondo> instance;
  /// Empty while the music is stopped.
  Handle<AudioSource> sound_source;

  /// Starts it, unless it is playing.
  void ActivarAudio();
  void EliminarAudio();

 private:
  void OnCreate() override;
};

}  // namespace pelvanto
