#include "race/hud/indicador_pitlane.hpp"

#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "state/herramientas.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr float kMinimoPorDelante = 10;  // m
constexpr float kAlcance = 300;          // m
// It floats higher the farther away it is.
constexpr float kAlturaPorMetro = 0.1f;
constexpr float kAlturaMinima = 5;
constexpr float kAlturaMaxima = 100;

}  // namespace

void IndicadorPitlane::OnStart() {
  guitexture_fondo_contenedor->object().SetActive(false);
  if (VariablesGlobales::EsMultijugador()) return SetEnabled(false);
  script_cambio_camara_ = Referencias::script_cambio_camara;
  objetivo3D_indicador_ = world().Find("PuntoDestinoPitstopPlayer");
}

void IndicadorPitlane::OnLateFrame() {
  const Object& coche = *Referencias::player;
  const CambioCamara& camaras = *script_cambio_camara_;
  Vec3 punto = objetivo3D_indicador_->position();
  const float distancia_al_player = glm::distance(coche.position(), punto);
  punto.y = std::clamp(coche.position().y + kAlturaPorMetro * distancia_al_player, kAlturaMinima, kAlturaMaxima);

  const bool visible = coche.ToLocalPoint(punto).z >= kMinimoPorDelante && distancia_al_player <= kAlcance &&
                       !camaras.objeto_camara_retrovisor->active() && !camaras.camara_intro->active();
  Rect& marcador = *guitexture_fondo_contenedor;
  marcador.object().SetActive(visible);
  objetivo3D_indicador_->SetActive(visible);
  if (!visible) return;
  marcador.SetLocalPosition(
      Herramientas::PosicionarUIRelativoObjeto3D(camaras.CamaraActual(), punto, *rect_canvas, marcador, false, false));
}

}  // namespace pelvanto
