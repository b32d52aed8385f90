#pragma once

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

class AudioSource;
class ReferenciasPlayer;

/// One of the three voices of the player's engine. Its pitch follows the revs.
class SonidoMotor : public ComponenteCocheLocal {
 public:
  Handle<AudioSource> audio_comp;
  float min_pitch = 0.3f;
  float max_pitch = 1.2f;
  float divisor_pitch = 20000;  ///< Revs for each unit of pitch.
  float volumen = 1;

  float GetVolumenOriginalMotor() const { return volumen; }
  /// Sets what is heard; `volumen` stays as it is.
  void SetVolumenOriginalMotor(float v);

 private:
  void Iniciar() override;
  void OnEnable() override;
  void OnFrame() override;
  Routine ActivarAudioMotor(float t);

  Handle<ReferenciasPlayer> referencias_;
};

}  // namespace pelvanto
