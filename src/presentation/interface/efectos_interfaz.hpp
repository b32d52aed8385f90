#pragma once

#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

// Small effects that run by themselves on an interface object.

class AudioSource;

/// A stripe of light that sweeps across, in real time.
class EfectoShiny : public Component {
 public:
  Handle<Rect> shinyImage;
  float speed = 1000;  ///< Units a second.
  bool loop = false;
  float retardoInicial = 1;  ///< s
  float retardoLoop = 5;     ///< s

  void ActivarEfecto();
  void ResetShiny() { shinyImage->position.x = -endX_; }

 private:
  void OnStart() override;
  void OnFrame() override;

  float endX_ = 0;
  float tiempoLoop_ = 0;
  bool activarEfecto_ = false;
  bool primerEfectoHecho_ = false;
};

/// Spins, pulses, or both.
class EfectosImagenUI : public Component {
 public:
  float velocidad_giro = 0;    ///< Degrees a second.
  float velocidad_escala = 0;  ///< Radians a second.
  float rango_escala = 0;
  bool giro_derecha = false;
  bool giro_izquierda = false;
  bool escalar_activado = false;

 private:
  void OnStart() override { escala_inicial_ = object().local_scale().x; }
  void OnFrame() override;

  float escala_inicial_ = 1;
};

/// Pulses the opacity of an image or, without one, of a label.
class iluminacion_periodica_ui : public Component {
 public:
  float velocidad = 1;  ///< Cycles a second.
  float alpha_min = 0;
  float retardo_actualizacion = 0.06f;  ///< s
  Handle<Label> texto;
  Handle<Image> icono;

 private:
  void OnCreate() override;
  void OnFrame() override;
  Color* Objetivo() const { return icono ? &icono->color : texto ? &texto->color : nullptr; }

  float alpha_max_ = 1;
  float tiempo_actualizacion_ = 0;
};

/// Grows a background of fixed width from nothing, each time it is enabled.
class EfectoFondoMensaje : public Component {
 public:
  Handle<Rect> fondo;
  float smooth = 2400;  ///< Units a second.
  float retardo = 0;    ///< s
  /// Either may be empty.
  Handle<AudioSource> sonido_efecto_impacto_final, sonido_efecto_desplazamiento;

 private:
  void OnCreate() override { ancho_original_ = std::exchange(fondo->size_delta.x, 0); }
  void OnEnable() override { Start(ActivarEfecto(retardo)); }
  Routine ActivarEfecto(float espera);

  float ancho_original_ = 0;
};

/// On a screen at least twice as wide as it is high, moves panels outwards from the middle.
class AjustePanelesLaterales : public Component {
 public:
  Handle<Rect> panel_referencia;
  std::vector<Handle<Rect>> array_paneles_ajuste;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
