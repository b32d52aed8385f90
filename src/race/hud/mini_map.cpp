/*
 * Fits the overhead camera's viewport to the window and moves markers over the map after their
 * cars. Markers find their car by tag at the start and are switched off if there is none, or in
 * multiplayer.
 */
#include "race/hud/mini_map.hpp"

#include "platform/core/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void MiniMap::OnCreate() {
  camara->orthographic_size = kAlcance;
  camara->near_plane = 0.2f;
  camara->far_plane = 500;
  OnFrame();
}

// In every frame, because a window can change its size.
void MiniMap::OnFrame() {
  constexpr float alto = 0.12f;
  // Viewport sizes are fractions of the window, so the width is corrected by its aspect. At 1920
  // by 1080 it is 0.081, about 156 by 130 pixels, which keeps the ratio of 1.2.
  const float ancho = kProporcion * alto * float(Screen::size.y) / float(Screen::size.x);
  camara->viewport = {0.5f - ancho / 2, 1 - (1 + margen_superior) * alto, ancho, alto};
}

void ObjetoMiniMap::OnStart() {
  if (VariablesGlobales::EsMultijugador()) return SetEnabled(false);
  es_player_ = TagObjetivo == "Player";
  target_ = world().FindWithTag(TagObjetivo);
  if (!target_) return void(object().SetActive(false));  // Practice and qualifying have no computer cars.
  Orientar();
  OnFrame();
}

void ObjetoMiniMap::OnFrame() {
  if (!target_) return;
  if (es_player_) Orientar();
  const Vec3 coche = target_->position();
  // The marker keeps its own height, so hills do not move it relative to the camera.
  object().SetPosition({coche.x, object().position().y, coche.z});
}

// Only the heading is copied; pitch and roll would tilt the flat marker.
void ObjetoMiniMap::Orientar() { object().SetRotation(FromEuler(0, ToEuler(target_->rotation()).y, 0)); }

}  // namespace pelvanto
