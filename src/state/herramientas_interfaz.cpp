/*
 * Shows or hides canvas groups and converts world points to canvas positions.
 */
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "state/herramientas.hpp"

namespace pelvanto {

void Herramientas::OcultarCanvas(CanvasGroup& canvas, bool estado) {
  canvas.alpha = estado ? 0 : 1;
  canvas.interactable = canvas.blocks_pointers = !estado;
}

Vec2 Herramientas::PosicionarUIRelativoObjeto3D(const Camera& camara, const Vec3& posicion_objeto_3D,
                                                const Rect& rect_transform_canvas, const Rect& rect_transform_ui,
                                                bool fijar_x, bool fijar_y) {
  // Viewport coordinates run from 0 to 1, so subtracting 0.5 moves the origin to the centre: 0.75
  // across a canvas 1920 wide gives (0.75 - 0.5) * 1920 = 480.
  Vec2 posicion = (Vec2(camara.WorldToViewport(posicion_objeto_3D)) - 0.5f) * rect_transform_canvas.size();
  if (fijar_x) {
    posicion.x = rect_transform_ui.local_position().x;
  } else if (fijar_y) {
    posicion.y = rect_transform_ui.local_position().y;
  }
  return posicion;
}

}  // namespace pelvanto
