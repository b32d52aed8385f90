#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"
#include "platform/scene/routine.hpp"

namespace pelvanto {

class AudioSource;
class Camera;
class CanvasGroup;
class Rect;
class World;

/// Small operations that the whole game shares.
class Herramientas {
 public:
  /// A load asked of CargarEscena is waiting.
  static inline bool cargando_escena = false;

  /// The button click: the source's own clip, once, over whatever it is playing.
  static void ActivarSonido(AudioSource& sonido);
  /// Changes scene after `retardo` seconds of game time, so that a click is heard out. A request made while another
  /// waits is dropped. Start it on a component: `Start(Herramientas::CargarEscena(world(), "MENU_PRINCIPAL", 0.2f))`.
  static Routine CargarEscena(World& world, std::string escena, float retardo);

  /// True hides the group and lets pointers through; false shows it.
  static void OcultarCanvas(CanvasGroup& canvas, bool estado);
  /// The position, from the canvas's centre, that lies over a point in the world. A fixed axis keeps the element's
  /// present position; x wins when both are fixed.
  static Vec2 PosicionarUIRelativoObjeto3D(const Camera& camara, const Vec3& posicion_objeto_3D,
                                           const Rect& rect_transform_canvas, const Rect& rect_transform_ui,
                                           bool fijar_x, bool fijar_y);

  static bool DistanciaDentroRango(const Vec3& punto_a, const Vec3& punto_b, float rango) {
    return SquaredLength(punto_a - punto_b) <= rango * rango;
  }
  /// Linear, and clamped to the output range; an empty input range gives `salida_min`.
  static float Remapear(float valor_entrada, float entrada_min, float entrada_max, float salida_min, float salida_max) {
    return Lerp(salida_min, salida_max, InverseLerp(entrada_min, entrada_max, valor_entrada));
  }
};

}  // namespace pelvanto
