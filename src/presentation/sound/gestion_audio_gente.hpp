#pragma once

#include "platform/audio/audio_source.hpp"

namespace pelvanto {

/// Starts its object's sound late, so that the stands do not all cheer in step.
class GestionAudioGente : public Component {
 public:
  float retardo_inicio = 0;  ///< s

 private:
  void OnCreate() override { Start(Reproducir()); }

  Routine Reproducir() {
    co_await Seconds(retardo_inicio);
    Get<AudioSource>()->Play();
  }
};

}  // namespace pelvanto
