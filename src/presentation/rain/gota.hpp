#pragma once

#include <vector>

#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"

namespace pelvanto {

/// A drop on the screen, beside its Image and Rect: it runs down, fades, and lands again elsewhere.
class Gota : public Component {
 public:
  std::vector<TexturePtr> texturas_gota;
  float velocidad_min = 5, velocidad_max = 50;       ///< Pixels a second.
  float intervalo_actualizacion_movimiento = 0.05f;  ///< s
  float intervalo_actualizacion_color = 0.2f;        ///< s
  float size_min = 0.4f, size_max = 0.8f;
  float porcentaje_margen = 20;  ///< Of the screen, on each side, where none lands.

  void ReiniciarGota();

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void Resbalar();
  void Desvanecer();
  void SortearVelocidad();
  void SortearOpacidad(float minima, float maxima);

  Handle<Image> imagen_gota_;
  Handle<Rect> rect_;
  float disminucion_alfa_ = 0;  // A second.
  float velocidad_ = 0;
  float tiempo_cambio_velocidad_ = 0, retardo_cambio_velocidad_ = 0;
  float tiempo_actualizacion_movimiento_ = 0, tiempo_actualizacion_color_ = 0;
};

/// Fills its canvas with drops.
class GotasLluviaCamara : public Component {
 public:
  Template imagePrefab;
  Handle<Object> transform_canvas;

  void SpawnRandomImages(int cantidad);

 private:
  void OnStart() override;
};

}  // namespace pelvanto
