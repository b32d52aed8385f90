#pragma once

#include <vector>

#include "platform/render/light.hpp"
#include "platform/render/post_processing.hpp"

namespace pelvanto {

/// Whether the saved graphics level is the lowest, at which a race's scenery and cars are built plainer as they load.
bool SavedLevelIsLowest();

/// Turns the saved graphics options into a circuit's frame rate, shader detail, shadows and post-processing. It is on
/// the object "OpcionesGraficas".
class GestionCalidadGrafica : public Component {
 public:
  Handle<PostProcessVolume> volume;

  int GetCalidadGrafica() const { return calidad_grafica_; }
  void EstablecerParametrosMotionBlur(int estado_camara);
  void EstablecerShadersSegunCalidad(int calidad);
  void ActivarSombras();
  void DesactivarEfectosPostProcessing();

 private:
  void OnCreate() override;
  void OnStart() override;

  int calidad_grafica_ = 0;
  Handle<Light> luz_escena_;
  std::vector<Handle<PostProcessLayer>> array_script_processing_layer_camaras_;
};

/// Hides what the lowest graphics level does without.
class ModificarElementosCalidadGrafica : public Component {
 public:
  std::vector<Handle<Object>> elementos_a_desactivar;

 private:
  void OnStart() override;
};

/// The menus have one shader detail, whatever the option.
class GestionCalidadGraficaMenus : public Component {
  void OnStart() override;
};

/// Takes its object and the active ones beneath it out of the shadows, cast and received.
class DesactivarSombrasRenderer : public Component {
  void OnStart() override;
};

/// Keeps the Camera beside it at 16:9, with bands where the screen has another shape.
class AspectRatioCamara : public Component {
  void OnCreate() override;
};

/// Soft shadows of the highest resolution, up to `distancia` metres.
void ActivarSombrasSuaves(Light& luz, float distancia);

}  // namespace pelvanto
