/*
 * Samples the radio's output at a limited rate, turns it into one target height per bar and eases
 * the bars towards those targets every frame. When the radio is silent the targets fall to the
 * minimum.
 */
#include "race/radio/visualizador_barras_radio.hpp"

#include <array>

#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect.hpp"

namespace pelvanto {

void VisualizadorBarrasRadio::OnCreate() {
  radioAudioSource_ = world().Find<AudioSource>("SonidoRadio");
  if (frecuenciaActualizacion <= 0) frecuenciaActualizacion = 30;
  // One target per bar, sized only here, so `barras` must not grow afterwards.
  alturasObjetivo_.assign(barras.size(), alturaMinima);
  for (Rect* barra : barras) barra->size_delta.y = alturaMinima;
}

void VisualizadorBarrasRadio::OnFrame() {
  if (!radioAudioSource_) return;
  if (!radioAudioSource_->playing()) {
    std::ranges::fill(alturasObjetivo_, alturaMinima);
  } else if (Time::real_now() >= tiempoSiguienteActualizacion_) {
    tiempoSiguienteActualizacion_ = Time::real_now() + 1 / frecuenciaActualizacion;
    LeerNiveles();
  }
  for (std::size_t i = 0; i < barras.size(); ++i) {
    float& altura = barras[i]->size_delta.y;
    altura = Lerp(altura, alturasObjetivo_[i], Time::real_delta() * suavizado);
  }
}

void VisualizadorBarrasRadio::LeerNiveles() {
  std::array<float, 64> samples;
  radioAudioSource_->ReadOutput(samples);
  for (std::size_t i = 0; i < barras.size(); ++i) {
    float pico = 0;
    // Integer bounds split the 64 samples without gaps: with 5 bars the first takes 0 to 11 and
    // the second 12 to 24.
    for (std::size_t s = i * samples.size() / barras.size(); s < (i + 1) * samples.size() / barras.size(); ++s) {
      pico = std::max(pico, std::abs(samples[s]));
    }
    const float peso = 0.7f + 0.15f * float(i % 4);  // Unequal, so that the bars do not move as one.
    // The square root lifts quiet speech: a peak of 0.04 with weight 1 and sensitivity 15 gives
    // 0.77 of the range, not 0.6.
    alturasObjetivo_[i] = Lerp(alturaMinima, alturaMaxima, std::sqrt(peso * pico * sensibilidad));
  }
}

}  // namespace pelvanto
