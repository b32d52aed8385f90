#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class Camera;

/// Sets its camera's field of view: fixed by the options, or widening with speed and throttle.
class GestionFOV : public Component {
 public:
  float fov_base = 60;                     ///< Degrees.
  float incremento_fov_max = 15;           ///< Degrees more at velocidad_maxima.
  float extra_fov_aceleracion = 5;         ///< Degrees more under throttle.
  float velocidad_maxima = 100;            ///< m/s
  float velocidad_minima_para_fov = 1.5f;  ///< m/s
  float tiempo_suavizado_fov = 0.35f;      ///< s
  float tiempo_suavizado_input = 0.45f;    ///< s

 private:
  void OnStart() override;
  void OnFrame() override;

  Handle<Camera> camara_;
  bool fov_dinamico_activado_ = false;
  float input_motor_suavizado_ = 0;
  float velocidad_suavizado_fov_ = 0;
  float velocidad_suavizado_input_ = 0;
};

}  // namespace pelvanto
