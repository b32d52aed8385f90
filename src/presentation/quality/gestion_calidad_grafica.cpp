/*
 * Applies the saved graphics level to a scene. GestionCalidadGrafica reads the level and gathers
 * the post-processing layers in OnCreate, and its OnStart relies on both to set shadows and
 * effects. The smaller components act once, on their own objects or on the world's Environment,
 * whose quality settings are shared, so the last writer wins.
 */
#include "presentation/quality/gestion_calidad_grafica.hpp"

#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/environment.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr int kCalidadBaja = 0, kCalidadAlta = 2, kCalidadMuyAlta = 3;
constexpr float kAlcanceDetalleBajo = 0.5f;
constexpr int kResolucionSombras = 2048;
constexpr float kDistanciaSombras = 40;  // m

}  // namespace

// Asks the stored option and no component, so it needs no GestionCalidadGrafica in the scene.
bool SavedLevelIsLowest() { return VariablesGlobalesOpciones::GetGraficosSeleccionadoGuardado() == kCalidadBaja; }

void GestionCalidadGrafica::OnCreate() {
  calidad_grafica_ = VariablesGlobalesOpciones::GetGraficosSeleccionadoGuardado();
  // "ObjetoCamaraCabina", "ObjetoCamaraExterior" and "ObjetoCamaraRetrovisor", whichever of them is switched on.
  for (PostProcessLayer* capa : world().FindComponents<PostProcessLayer>(true)) {
    array_script_processing_layer_camaras_.emplace_back(capa);
  }
  EstablecerShadersSegunCalidad(calidad_grafica_);
  Quality& calidad = world().Use<Environment>().quality;
  calidad.anti_aliasing = calidad_grafica_ != kCalidadBaja;
  calidad.detail_reach = calidad_grafica_ == kCalidadBaja ? kAlcanceDetalleBajo : 1;
  // Option 0 means 30 frames a second, any other value 60.
  Time::target_frame_rate = VariablesGlobalesOpciones::GetFPSSeleccionadoGuardado() == 0 ? 30 : 60;
}

void GestionCalidadGrafica::OnStart() {
  // Both branches below need the scene to hold a light called "Luz_1".
  luz_escena_ = world().Find<Light>("Luz_1");
  if (calidad_grafica_ >= kCalidadAlta) {
    ActivarSombras();
  } else {
    world().Use<Environment>().quality.shadows = luz_escena_->shadows = Shadows::kNone;
  }
  // Level 2 thus has shadows but no post-processing; only from level 3 are both on.
  if (calidad_grafica_ < kCalidadMuyAlta) DesactivarEfectosPostProcessing();
}

void GestionCalidadGrafica::EstablecerParametrosMotionBlur(int estado_camara) {
  // A scene without a volume or without motion blur is left as it is.
  if (!volume || !volume->motion_blur) return;
  const bool exterior = estado_camara == 0 || estado_camara == 1;
  const bool sobre_el_coche = estado_camara == 2 || estado_camara == 3;
  // A wider shutter angle blurs more: states 0 and 1 get the most, and any state outside 0 to 3
  // the least.
  volume->motion_blur->shutter_angle = exterior ? 25 : sobre_el_coche ? 15 : 10;
}

void GestionCalidadGrafica::EstablecerShadersSegunCalidad(int calidad) {
  int& detalle = world().Use<Environment>().quality.shader_detail;
  switch (calidad) {
    case 0: detalle = Quality::kLowDetail; break;
    case 1:
    case 2: detalle = Quality::kMediumDetail; break;
    // Level 3 comes here, and so does any value outside 0 to 2.
    default: detalle = Quality::kHighDetail;
  }
}

void GestionCalidadGrafica::ActivarSombras() { ActivarSombrasSuaves(*luz_escena_, kDistanciaSombras); }

void GestionCalidadGrafica::DesactivarEfectosPostProcessing() {
  volume->object().SetActive(false);
  for (const Handle<PostProcessLayer>& capa : array_script_processing_layer_camaras_) {
    if (capa) capa->SetEnabled(false);
  }
}

void ModificarElementosCalidadGrafica::OnStart() {
  const auto* script_calidad_grafica = world().Find<GestionCalidadGrafica>("OpcionesGraficas");
  // Without "OpcionesGraficas" the elements stay on, as they do at every level but the lowest.
  if (!script_calidad_grafica || script_calidad_grafica->GetCalidadGrafica() != kCalidadBaja) return;
  for (const Handle<Object>& elemento : elementos_a_desactivar) {
    if (elemento) elemento->SetActive(false);
  }
}

void GestionCalidadGraficaMenus::OnStart() {
  // Menus take medium detail whatever level is saved.
  world().Use<Environment>().quality.shader_detail = Quality::kMediumDetail;
}

void DesactivarSombrasRenderer::OnStart() {
  // Covers the renderers present at the start; those added later keep their shadows.
  for (MeshRenderer* renderer : object().GetAllInChildren<MeshRenderer>()) {
    renderer->casts_shadows = renderer->receives_shadows = false;
  }
}

void AspectRatioCamara::OnCreate() {
  const float proporcion = float(Screen::size.x) / float(Screen::size.y) / (16.0f / 9);
  // Fits a 16:9 picture on the screen, centred. 1600x1200 gives a proporcion of 0.75: full width,
  // three quarters of the height, and a bar of an eighth above and below. A wider screen gets its
  // bars at the sides.
  const Vec2 ocupado = proporcion < 1 ? Vec2(1, proporcion) : Vec2(1 / proporcion, 1);
  Get<Camera>()->viewport = Vec4((1.0f - ocupado) / 2.0f, ocupado);
}

// Resolution and distance belong to the whole world, so a call for one light changes them for the
// others too.
void ActivarSombrasSuaves(Light& luz, float distancia) {
  Quality& calidad = luz.world().Use<Environment>().quality;
  calidad.shadows = luz.shadows = Shadows::kSoft;
  calidad.shadow_resolution = kResolucionSombras;
  calidad.shadow_distance = distancia;
  // The normal bias alone keeps surfaces from shadowing themselves; a depth bias can part a shadow
  // from the foot of its caster.
  luz.shadow_bias = 0;
  luz.shadow_normal_bias = 1;
}

}  // namespace pelvanto
