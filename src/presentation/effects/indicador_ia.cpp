/*
 * Writes the driver's name on the tag once and the race position when it changes, and keeps the
 * tag turned to the current camera. EnPantalla separately projects the plate for whichever camera
 * the caller passes.
 */
#include "presentation/effects/indicador_ia.hpp"

#include "platform/core/screen.hpp"
#include "platform/core/utf8.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/world_text.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void IndicadorIA::OnCreate() {
  piloto_ = VariablesGlobales::GetPilotoSegunTag(coche->tag());
  nombre_piloto->SetText(utf8::ToUpper(piloto_->nombre_piloto));
}

void IndicadorIA::OnLateFrame() {
  // The starting -1 lets a first position of 0 through.
  if (piloto_->posicion_carrera != ultima_posicion_) {
    ultima_posicion_ = piloto_->posicion_carrera;
    posicion_piloto->SetText(VariablesGlobales::array_enteros_string[ultima_posicion_ + 1]);
  }
  const Object& camara = Referencias::script_cambio_camara->CamaraActual().object();
  object().SetRotation(LookRotation(object().position() - camara.position()));
}

std::optional<std::pair<Area, float>> IndicadorIA::EnPantalla(const Camera& camara) const {
  const Bounds& caja = placa->mesh->bounds();
  const Object& objeto = placa->object();
  // Inside out, so that the first corner replaces every limit.
  Area area{Vec2(kInfinity), Vec2(-kInfinity)};
  float cercania = kInfinity;
  for (int esquina = 0; esquina < 8; ++esquina) {
    // The bits of esquina pick the sides: corner 5 takes max x, min y and max z.
    const Vec3 local{esquina & 1 ? caja.max.x : caja.min.x, esquina & 2 ? caja.max.y : caja.min.y,
                     esquina & 4 ? caja.max.z : caja.min.z};
    const Vec3 visto = camara.WorldToViewport(objeto.ToWorldPoint(local));
    // A point behind the camera has no usable projection, so one such corner discards the whole
    // plate.
    if (visto.z < camara.near_plane) return std::nullopt;
    // The viewport is a share of the screen: with origin 0.5, width 0.5 and 1000 pixels, a corner
    // at 0.5 falls on 750.
    const Vec2 pixel =
        (Vec2(camara.viewport) + Vec2(visto) * Vec2(camara.viewport.z, camara.viewport.w)) * Vec2(Screen::size);
    area.min = glm::min(area.min, pixel);
    area.max = glm::max(area.max, pixel);
    cercania = std::min(cercania, visto.z);
  }
  return std::pair{area, cercania};
}

}  // namespace pelvanto
