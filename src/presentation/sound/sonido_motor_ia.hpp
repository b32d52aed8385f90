#pragma once

#include "platform/audio/audio_source.hpp"

namespace pelvanto {

class ControlMonoplazaIA;

/// A computer car's engine. Its pitch follows the speed.
class SonidoMotorIA : public Component {
 public:
  Handle<ControlMonoplazaIA> script_control_monoplaza_ia;
  Handle<AudioSource> audio_comp;
  float min_pitch = 0.3f;
  float max_pitch = 1.2f;
  float divisor_pitch = 20000;  ///< cm/s for each unit of pitch.
  float volumen = 1;

  bool EstaReproduciendo() const { return audio_comp && audio_comp->playing(); }
  void ActivarSonido();
  void PararSonido() { audio_comp->Stop(); }
  void DesactivarAudioSource() { audio_comp->SetEnabled(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace pelvanto
