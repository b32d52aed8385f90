#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

class AudioSource;
class Rect;

/// A row of bars that move with the team radio's voice, in real time.
class VisualizadorBarrasRadio : public Component {
 public:
  std::vector<Handle<Rect>> barras;
  float alturaMinima = 1;
  float alturaMaxima = 10;
  float sensibilidad = 15;
  float suavizado = 12;                ///< Per second.
  float frecuenciaActualizacion = 30;  ///< Level readings a second.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void LeerNiveles();

  Handle<AudioSource> radioAudioSource_;
  double tiempoSiguienteActualizacion_ = 0;
  std::vector<float> alturasObjetivo_;
};

}  // namespace pelvanto
