/*
 * Projects the player's pit destination into the interface and keeps a marker over it while it is
 * ahead and within range. Each late frame first settles the height and visibility, then the screen
 * position, then the fade. The fade compares the marker's screen area with the computer cars'
 * tags, so the marker must be placed before it is tested. In multiplayer the component hides the
 * marker and disables itself at the start.
 */
#include "race/hud/indicador_pitlane.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/effects/indicador_ia.hpp"
#include "race/grid/gestionador_parrilla.hpp"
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
// Behind a nearer car's tag the marker stays faintly in sight, so that both can be read.
constexpr float kAlfaTrasEtiqueta = 0.25f;
constexpr float kRapidezFundido = 6;  // alpha per second

// The comparisons are strict, so areas that share only an edge do not touch.
bool SeTocan(const Area& a, const Area& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void IndicadorPitlane::OnStart() {
  // Hidden before the multiplayer exit, since no later frame would do it there.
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
  // The distance was taken before the height is replaced. With the car at height 2 and the box 150
  // m away the marker sits at 17; the limits apply to that world height, not to the rise above the
  // car.
  punto.y = std::clamp(coche.position().y + kAlturaPorMetro * distancia_al_player, kAlturaMinima, kAlturaMaxima);

  // The local z is the distance along the car's nose, negative once the box is behind. The marker
  // goes out in the last 10 m, and while the mirror or intro camera is active.
  const bool visible = coche.ToLocalPoint(punto).z >= kMinimoPorDelante && distancia_al_player <= kAlcance &&
                       !camaras.objeto_camara_retrovisor->active() && !camaras.camara_intro->active();
  Rect& marcador = *guitexture_fondo_contenedor;
  marcador.object().SetActive(visible);
  objetivo3D_indicador_->SetActive(visible);
  if (!visible) return;
  const Camera& camara = camaras.CamaraActual();
  marcador.SetLocalPosition(
      Herramientas::PosicionarUIRelativoObjeto3D(camara, punto, *rect_canvas, marcador, false, false));
  const float alfa = EtiquetaDelante(camara, camara.WorldToViewport(punto).z) ? kAlfaTrasEtiqueta : 1;
  // Going from full to faint takes 0.75 / 6, about 0.125 s, which avoids a visible jump.
  velo->alpha = MoveTowards(velo->alpha, alfa, kRapidezFundido * Time::delta());
}

bool IndicadorPitlane::EtiquetaDelante(const Camera& camara, float distancia) const {
  const GestionadorParrilla* parrilla = Referencias::script_gestionador_parrilla.get();
  if (!parrilla) return false;
  for (const auto& coche : parrilla->GetArrayScriptsMonoplazasIA()) {
    // Cars that are absent or whose tag is switched off cannot cover anything.
    if (!coche || !coche->indicador->active()) continue;
    const auto etiqueta = coche->indicador->Get<IndicadorIA>()->EnPantalla(camara);
    if (etiqueta && etiqueta->second < distancia &&
        SeTocan(etiqueta->first, guitexture_fondo_contenedor->screen_area()))
      return true;
  }
  return false;
}

}  // namespace pelvanto
