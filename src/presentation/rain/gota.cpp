/*
 * Animates drops on the screen by moving and fading them in coarse steps, each on its own timer,
 * instead of on each frame. When the fade reaches zero, the same object is moved, turned, resized
 * and given another picture, so no drop is created or destroyed after the start. The spawner makes
 * a fixed number of them once.
 */
#include "presentation/rain/gota.hpp"

#include "platform/core/random.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"

namespace pelvanto {
namespace {

constexpr int kGotas = 10;

float Sortear(float minimo, float maximo) { return Random::Cosmetic().Range(minimo, maximo); }

}  // namespace

void Gota::OnStart() {
  imagen_gota_ = Get<Image>();
  rect_ = Get<Rect>();
  // The first life starts fainter than later ones, at 0.2 to 0.5 against 0.6 to 1.
  SortearOpacidad(0.2f, 0.5f);
  SortearVelocidad();
}

void Gota::OnLateFrame() {
  tiempo_actualizacion_movimiento_ += Time::delta();
  tiempo_actualizacion_color_ += Time::delta();
  if (tiempo_actualizacion_movimiento_ >= intervalo_actualizacion_movimiento) Resbalar();
  if (tiempo_actualizacion_color_ >= intervalo_actualizacion_color) Desvanecer();
}

void Gota::Resbalar() {
  tiempo_actualizacion_movimiento_ = 0;
  // At 50 pixels a second and steps of 0.05 s, the drop moves 2.5 pixels a step.
  rect_->SetScreenPosition(rect_->screen_position() - Vec2(0, velocidad_ * intervalo_actualizacion_movimiento));
  tiempo_cambio_velocidad_ += intervalo_actualizacion_movimiento;
  if (tiempo_cambio_velocidad_ >= retardo_cambio_velocidad_) SortearVelocidad();
}

void Gota::Desvanecer() {
  tiempo_actualizacion_color_ = 0;
  float& alfa = imagen_gota_->color.a;
  // The clamp ends on exactly zero, which the test below needs. From 0.6, losing 0.1 a second,
  // each step takes 0.02 and the drop lasts about 6 s.
  alfa = std::max(0.0f, alfa - intervalo_actualizacion_color * disminucion_alfa_);
  if (alfa == 0) ReiniciarGota();
}

void Gota::ReiniciarGota() {
  const float margen = porcentaje_margen / 100;
  object().SetLocalScale(Vec3(Sortear(size_min, size_max)));
  // A margin of 20 on a screen 1920 wide puts x between 384 and 1536.
  rect_->SetScreenPosition(Vec2{Sortear(margen, 1 - margen), Sortear(margen, 1 - margen)} * Vec2(Screen::size));
  object().SetLocalRotation(FromEuler(0, 0, Sortear(0, 360)));
  imagen_gota_->texture = Random::Cosmetic().Pick(texturas_gota);
  SortearOpacidad(0.6f, 1);
}

void Gota::SortearVelocidad() {
  tiempo_cambio_velocidad_ = 0;
  retardo_cambio_velocidad_ = Sortear(1, 3);
  velocidad_ = Sortear(velocidad_min, velocidad_max);
}

void Gota::SortearOpacidad(float minima, float maxima) {
  imagen_gota_->color.a = Sortear(minima, maxima);
  disminucion_alfa_ = Sortear(0.1f, 0.2f);
}

void GotasLluviaCamara::OnStart() { SpawnRandomImages(kGotas); }

void GotasLluviaCamara::SpawnRandomImages(int cantidad) {
  for (int i = 0; i < cantidad; ++i) world().Instantiate(imagePrefab, {}, transform_canvas);
}

}  // namespace pelvanto
