/*
 * Turns mouse clicks into linked points and draws helper lines for whoever builds a track. A click
 * is cast as a ray from the camera; a valid hit creates a numbered object there, and the creator
 * then links the previous point to it. The camera moves above each new point, so the next click
 * starts from there. The other components redraw their lines each frame or toggle objects by key.
 */
#include "presentation/tools/autoria.hpp"

#include "driving/etiquetas.hpp"
#include "platform/core/log.hpp"
#include "platform/render/debug_lines.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {
namespace {

template <class Punto>
void Encadenar(Handle<Punto>& ultimo, const Object* nuevo) {
  // A click that made no point leaves the newest as it was, so the chain goes on from there at the
  // next valid click.
  if (!nuevo) return;
  // Only the previous point is linked forward; the newest has no successor set here, so the chain
  // stays open.
  if (ultimo) ultimo->SetNext(nuevo->Get<Punto>());
  ultimo = nuevo->Get<Punto>();
}

}  // namespace

Object* CreadorPuntos::CrearPunto(const Template& prefab, Object* contenedor, const Estilo& estilo) {
  constexpr float kAlcance = 10000;  // m
  Object& ojo = camara->object();
  const auto toque =
      world().Use<Physics>().Raycast(ojo.position(), camara->DirectionThrough(Input::mouse_position()), kAlcance);
  // Waypoints must land on an object with the road's tag, while wall points pass a null tag and
  // accept whatever is hit.
  if (!toque || (estilo.tag && toque->collider->object().tag() != estilo.tag)) return nullptr;
  if (contador >= kMaximoPuntos) {
    Log::Warning("No more than {} points can be placed", kMaximoPuntos);
    return nullptr;
  }

  Object& punto = world().Instantiate(prefab, Pose{toque->point}, contenedor);
  // Counting from 0, the last point allowed is number 999.
  punto.SetName(fmt::format("{}{}", estilo.nombre, contador++));
  // The height is a world coordinate, not one above the point. Looking straight down, the usual up
  // vector would be parallel to the view, so forward serves instead.
  ojo.SetPosition({toque->point.x, estilo.altura_camara, toque->point.z}).LookAt(punto.position(), kForward);
  return &punto;
}

void CreadorWaypoints::CrearWP() {
  Encadenar(script_waypoint_, CrearPunto(prefab_waypoint, contenedor_waypoints, {"Waypoint_", kTagCarretera, 50}));
}

void CreadorWaypoints::OnFrame() {
  if (Input::Pressed(Key::kMouseLeft)) CrearWP();
}

void CreadorPuntosMuros::CrearPM() {
  Encadenar(script_punto_muro_, CrearPunto(prefab_punto_muro, contenedor_puntos_muros, {"PuntoMuro_", nullptr, 100}));
}

void CreadorPuntosMuros::OnFrame() {
  if (Input::Pressed(Key::kMouseLeft)) CrearPM();
}

void VerNormales::OnLateFrame() {
  const MeshRenderer* renderer = Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  for (const Vertex& vertice : renderer->mesh->data().vertices) {
    // Both ends go through the object's transform, so its scale stretches the line as well.
    world().Use<DebugLines>().Add(object().ToWorldPoint(vertice.position),
                                  object().ToWorldPoint(vertice.position + vertice.normal * length), color);
  }
}

void GizmoFlecha::OnLateFrame() {
  constexpr float kRadioAUnMetro = 0.03f;
  const Vec3 centro = object().position() + kUp;  // Clear of the ground.
  // The radius grows with distance to cancel perspective: 0.3 at 10 m, 0.6 at 20 m.
  const float radio = kRadioAUnMetro * glm::distance(centro, camara->position());
  const auto esquina = [&](int i) { return centro + AngleAxis(90 * float(i), kUp) * kForward * radio; };
  // Corner 4 is turned by 360 degrees and falls on corner 0, which closes the shape.
  for (int i = 0; i < 4; ++i) world().Use<DebugLines>().Add(esquina(i), esquina(i + 1), color);
}

void AtajosAutoria::OnFrame() {
  for (const auto& [tecla, objeto] : atajos) {
    if (Input::Pressed(tecla)) objeto->SetActive(!objeto->active_self());
  }
}

}  // namespace pelvanto
