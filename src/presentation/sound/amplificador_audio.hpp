#pragma once

#include "platform/audio/audio_source.hpp"

namespace pelvanto {

/// Makes its object's sound louder than a source's volume can.
class AmplificadorAudio : public Component {
 public:
  float ganancia = 1.5f;  ///< Read when it is created.

 private:
  void OnCreate() override {
    Get<AudioSource>()->SetFilter([factor = ganancia](std::span<float> muestras, int) {
      for (float& muestra : muestras) muestra *= factor;
    });
  }
};

}  // namespace pelvanto
